// The query tails of the partition pages: the subtypes whose levels reach the step's rule.

#include "partition_fixture.h"

#include "chooser/partitionpages.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST_F(PartitionTest, InstallationRoomWallsOfferTipoBOnItsLeafH1AndAnyTriple)
{
    startWith();
    // A TIPO B level reaches 44 on its whole wall and on H1: PV04.3 at its mean level (its minimum
    // wall is 43), PV04.5 at its maximum (H1 43 below); PV04.1 (H1 up to 42) and PV04.4 never.
    EXPECT_EQ(chooser::installationRoomTail(*ctx, 4), u" AND Codigo_subtipos IN ('PV04.2', 'PV04.3', 'PV04.5')"_s);
    // A TRIPLE without its third leaf can never be chosen.
    EXPECT_EQ(chooser::installationRoomTail(*ctx, 5), u" AND Codigo_subtipos IN ('PV05.1', 'PV05.2', 'PV05.3')"_s);
}

TEST(PartitionTail, StoredCombinationNumbersKeepAPlaceForTheSign)
{
    EXPECT_EQ(chooser::signedNumberText(u"52"_s), u" 52"_s);
    EXPECT_EQ(chooser::signedNumberText(u"0"_s), u" 0"_s);
    EXPECT_EQ(chooser::signedNumberText(u"-3"_s), u"-3"_s);
    EXPECT_EQ(chooser::signedNumberText(u"Trasdosado"_s), u"Trasdosado"_s);
}

} // namespace
