// The query tails of the partition pages: which requirement list each page reads, and the exact
// text that its leaf queries and code lookups append.

#include "chooser/partitionpages.h"
#include "queries/requirements.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

QString whole(int v)
{
    const QString n = QString::number(v);
    return u"RA_Pared_completa_Minima >= "_s + n + u" OR RA_Pared_completa_Media >= "_s + n
        + u" OR RA_Pared_completa_Maximo >= "_s + n;
}

QString leaf(const QString &h, int v)
{
    const QString n = QString::number(v);
    return u"RA_"_s + h + u"_Minima >= "_s + n + u" OR RA_"_s + h + u"_Media >= "_s + n + u" OR RA_"_s + h
        + u"_Maxima >= "_s + n;
}

const QString exclusion = u" AND (H1 <> 'LP(11,5-13) + LP(11,5-13)' AND H1 <> 'LP(24-28)')"_s;

struct Case
{
    const char *name;
    int paso, family, resp;
    std::function<void(Requirements &)> lists;
    QString expected;
};

TEST(PartitionTail, IsBuiltFromThePagesOwnListAsExactText)
{
    const Case cases[] = {
        {"step 7 PV03, two values", 7, 3, 0, [](Requirements &r) { r.Paso07_Consulta1_PV03_Ra_Pared = {0, 47, 50, 0, 0}; },
         u" AND ("_s + whole(47) + u" OR "_s + whole(50) + u" )"_s},
        {"step 7 PV03, one value", 7, 3, 0, [](Requirements &r) { r.Paso07_Consulta1_PV03_Ra_Pared = {0, 47, 0, 0, 0}; },
         u" AND ("_s + whole(47) + u" )"_s},
        {"a 0 between values is skipped, the later value kept", 7, 3, 0,
         [](Requirements &r) { r.Paso07_Consulta1_PV03_Ra_Pared = {0, 47, 0, 50, 0}; },
         u" AND ("_s + whole(47) + u" OR "_s + whole(50) + u" )"_s},
        {"an empty list still compares with 0", 8, 3, 0, [](Requirements &) {}, u" AND ("_s + whole(0) + u" )"_s},
        {"step 7 PV04 reads four values on leaf H1", 7, 4, 0,
         [](Requirements &r) { r.Paso07_Consulta1_PV04y5_Ra_Pared = {0, 44, 46, 48, 50}; },
         u" AND ("_s + leaf(u"H1"_s, 44) + u" OR "_s + leaf(u"H1"_s, 46) + u" OR "_s + leaf(u"H1"_s, 48) + u" OR "_s
             + leaf(u"H1"_s, 50) + u" )"_s},
        {"step 8 PV04 reads three values", 8, 4, 0,
         [](Requirements &r) { r.Paso08_Consulta1_PV04y5_Ra_Pared = {0, 44, 46, 48}; },
         u" AND ("_s + leaf(u"H1"_s, 44) + u" OR "_s + leaf(u"H1"_s, 46) + u" OR "_s + leaf(u"H1"_s, 48) + u" )"_s},
        {"step 10 PV05 compares leaf H2", 10, 5, 0,
         [](Requirements &r) { r.Paso10_Consulta1_PV04y5_Ra_Pared = {0, 44, 0, 0}; },
         u" AND ("_s + leaf(u"H2"_s, 44) + u" )"_s},
        {"step 11 PV03, no exclusion", 11, 3, 0, [](Requirements &r) { r.Paso11_Consulta1_PV03_Ra_Pared = {0, 54, 0, 0, 0}; },
         u" AND ("_s + whole(54) + u" )"_s},
        {"step 8 PV02: single value, then the two one-foot leaves excluded", 8, 2, 0,
         [](Requirements &r) { r.Paso08_Consulta1_PV02_Ra_Pared = 45; }, u" AND ("_s + whole(45) + u" )"_s + exclusion},
        {"step 11 PV02 likewise", 11, 2, 0, [](Requirements &r) { r.Paso11_Consulta1_PV02_Ra_Pared = 48; },
         u" AND ("_s + whole(48) + u" )"_s + exclusion},
        {"step 7 PV02, answer yes: the shared-wall list", 7, 2, 6,
         [](Requirements &r) {
             r.Paso07_Consulta1_PV02siZC_Ra_Pared = {0, 52, 0};
             r.Paso07_Consulta1_PV02noZC_Ra_Pared = {0, 48, 52};
         },
         u" AND ("_s + whole(52) + u" )"_s},
        {"step 7 PV02, answer no: the other list, two values", 7, 2, 7,
         [](Requirements &r) {
             r.Paso07_Consulta1_PV02siZC_Ra_Pared = {0, 52, 0};
             r.Paso07_Consulta1_PV02noZC_Ra_Pared = {0, 48, 52};
         },
         u" AND ("_s + whole(48) + u" OR "_s + whole(52) + u" )"_s},
        {"step 10 PV02, unanswered reads the no list", 10, 2, 0,
         [](Requirements &r) {
             r.Paso10_Consulta1_PV02siZC_Ra_Pared = {0, 55, 0};
             r.Paso10_Consulta1_PV02noZC_Ra_Pared = {0, 50, 0};
         },
         u" AND ("_s + whole(50) + u" )"_s},
        {"another step's list is never read", 8, 3, 0,
         [](Requirements &r) {
             r.Paso07_Consulta1_PV03_Ra_Pared = {0, 47, 50, 0, 0};
             r.Paso08_Consulta1_PV03_Ra_Pared = {0, 54, 0, 0, 0};
         },
         u" AND ("_s + whole(54) + u" )"_s},
        {"PV01 has no tail", 7, 1, 0, [](Requirements &r) { r.Paso07_Consulta1_PV03_Ra_Pared = {0, 47, 0, 0, 0}; },
         QString()},
    };
    for (const Case &c : cases) {
        Requirements req;
        c.lists(req);
        EXPECT_EQ(chooser::partitionTail(req, c.paso, c.family, c.resp), c.expected) << c.name;
    }
}

TEST(PartitionTail, InstallationRoomWallsFilterTipoBOnLeafH1Only)
{
    EXPECT_EQ(chooser::installationRoomTail(4), u" AND (RA_H1_Minima >= 44 OR RA_H1_Media >= 44 OR RA_H1_Maxima >= 44)"_s);
    EXPECT_EQ(chooser::installationRoomTail(5), QString());
}

TEST(PartitionTail, StoredCombinationNumbersKeepAPlaceForTheSign)
{
    EXPECT_EQ(chooser::signedNumberText(u"52"_s), u" 52"_s);
    EXPECT_EQ(chooser::signedNumberText(u"0"_s), u" 0"_s);
    EXPECT_EQ(chooser::signedNumberText(u"-3"_s), u"-3"_s);
    EXPECT_EQ(chooser::signedNumberText(u"Trasdosado"_s), u"Trasdosado"_s);
}

} // namespace
