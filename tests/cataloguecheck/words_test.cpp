// Rows as the start-up notice names them, whatever kinds of row one sentence names together.

#include "cataloguecheck/words.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using cataloguecheck::RowRef;

// Feeds lists of catalogue rows to rowsInWords and compares the Spanish phrase it builds with the
// expected one, covering an empty list, runs of places, and mixed kinds, where combinations come
// first even when listed last.
TEST(RowNames, RowsOfEveryKindAreNamedTogether)
{
    const struct
    {
        const char *what;
        // A Named row carries its code in the second field, a Placed row only its place in the
        // third, and a Combination both: its number, then its row's place.
        std::vector<RowRef> rows;
        QString words;
    } cases[] = {
        {"no row", {}, QString()},
        {"a row by its code", {{RowRef::Named, u"FC05.1"_s, {}}}, u"fila FC05.1"_s},
        {"rows by their places in a run, and one by its code",
         {{RowRef::Named, u"PV01.1"_s, {}}, {RowRef::Placed, {}, u"5"_s}, {RowRef::Placed, {}, u"6"_s}, {RowRef::Placed, {}, u"7"_s}},
         u"filas PV01.1 y nº 5 a 7"_s},
        {"combinations", {{RowRef::Combination, u"1"_s, u"28"_s}, {RowRef::Combination, u"2"_s, u"27"_s}},
         u"combinaciones 1 y 2, filas nº 28 y 27"_s},
        {"a combination and a row without a number",
         {{RowRef::Combination, u"5"_s, u"3"_s}, {RowRef::Placed, {}, u"7"_s}}, u"combinación 5, fila nº 3, y fila nº 7"_s},
        {"a row without a number and combinations",
         {{RowRef::Placed, {}, u"2"_s}, {RowRef::Combination, u"5"_s, u"3"_s}, {RowRef::Combination, u"6"_s, u"4"_s}},
         u"combinaciones 5 y 6, filas nº 3 y 4, y fila nº 2"_s},
    };
    // Compared as std::string so that a failure prints readable text.
    for (const auto &c : cases)
        EXPECT_EQ(cataloguecheck::rowsInWords(c.rows).toStdString(), c.words.toStdString()) << c.what;
}

} // namespace
