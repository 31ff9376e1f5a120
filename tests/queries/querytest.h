#pragma once

#include "contexttest.h"

#include <vector>

class QueryTest : public ContextTest
{
protected:
    // The envelope's least favourable RA values (10000 = none).
    void envelope(int singleLeaf, int twoLeaf, int roof = 10000, const QString &roofElement = QString());
};

// A partition catalogue (Descripciones_Part_vert) of the rows given, each the values of ID,
// Codigo_solucion_tipo, H1, H2, H3, Codigo_subtipos, the whole wall's masses and RA (minimum, mean,
// maximum) and the RA of leaves H1 and H2 at the three levels: "1, 'PV01', 'BC14', NULL, NULL,
// 'PV01.1', 155, 170, 185, 41, 43, 44, 41, 41, 43, NULL, NULL, NULL".
QString partitionCatalogue(const QStringList &rows);

// Values 1..n of a list, for comparing with a vector.
template<class List>
std::vector<int> elements(const List &list)
{
    return std::vector<int>(list.begin() + 1, list.end());
}
