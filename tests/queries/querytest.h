#pragma once

#include "contexttest.h"

#include <vector>

class QueryTest : public ContextTest
{
protected:
    // The envelope's least favourable RA values (10000 = none).
    void envelope(int singleLeaf, int twoLeaf, int roof = 10000, const QString &roofElement = QString());
};

// Values 1..n of a list, for comparing with a vector.
template<class List>
std::vector<int> elements(const List &list)
{
    return std::vector<int>(list.begin() + 1, list.end());
}
