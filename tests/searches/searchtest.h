#pragma once

#include "contexttest.h"

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class SearchTest : public ContextTest
{
protected:
    // The wall type 2..5 chosen on step paso (7, 8, 10, 11); 0 for none.
    void wallType(int paso, int type);
};
