// Where a notice says a page of a building-type report prints holds in the reports the composers
// print, for projects of one facade and of three.

#include "reporttest.h"

#include "reports/engine/layout.h"
#include "cataloguecheck/pageplaces.h"
#include "cataloguecheck/words.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;
using namespace reports;
using namespace cataloguecheck;

namespace {

class ReportPlaces : public TypeReportTest
{
public:
    ReportPlaces()
        : TypeReportTest(u"01 Edificios en altura"_s)
    {
    }
};

// Every page of the four reports: at its number in every project (a facade's page again every two
// pages for each further facade), or right after the pages of the part it follows, with only pages
// of its own part between.
TEST_F(ReportPlaces, EveryPagePrintsWhereItsPlaceSays)
{
    const Catalogue catalogue = Catalogue::compiled();
    const QStringList folders = {u"01 Edificios en altura/"_s, u"02 Adosados/"_s, u"03 Adosados independientes/"_s,
                                 u"04 Vivienda aislada/"_s};
    int moving = 0;
    for (int type = 0; type < 4; ++type) {
        for (const int facades : {1, 3}) {
            SCOPED_TRACE(folders[type].toStdString() + " with " + std::to_string(facades) + " facades");
            const QStringList printed = sequence(everyPart(type, facades));
            const auto placeOf = [&](const QString &picture) { return pagePlace(catalogue, picture); };
            for (const QString &picture : catalogue.pictures()) {
                if (!picture.startsWith(folders[type]))
                    continue;
                SCOPED_TRACE(picture.toStdString());
                const std::optional<PagePlace> place = placeOf(picture);
                ASSERT_TRUE(place);
                EXPECT_FALSE(placeInWords(*place).isEmpty());
                std::vector<int> at; // its page numbers
                for (qsizetype i = 0; i < printed.size(); ++i)
                    if (printed[i] == picture)
                        at.push_back(int(i) + 1);
                ASSERT_FALSE(at.empty()) << "the project does not print it";
                if (place->number) {
                    std::vector<int> every{place->number};
                    for (int k = 1; place->everyTab && k < facades; ++k)
                        every.push_back(place->number + k * place->everyTab);
                    EXPECT_EQ(at, every);
                    continue;
                }
                ++moving;
                EXPECT_TRUE(placeInWords(*place).startsWith(u"tras "_s)) << placeInWords(*place).toStdString();
                EXPECT_FALSE(placeInWords(*place).contains(QRegularExpression(u"\\d"_s))) << placeInWords(*place).toStdString();
                int last = 0; // the last page of the part it follows
                for (qsizetype i = 0; i < printed.size(); ++i)
                    if (place->after.contains(catalogue.forPicture(printed[i])->name))
                        last = int(i) + 1;
                ASSERT_GT(last, 0) << "the part it follows prints nothing";
                EXPECT_LT(last, at.front());
                for (int n = last + 1; n < at.front(); ++n)
                    EXPECT_EQ(placeOf(printed[n - 1]), place) << printed[n - 1].toStdString();
            }
        }
    }
    EXPECT_GT(moving, 0);
    EXPECT_FALSE(pagePlace(catalogue, u"00 DBHR/DBHR016.jpg"_s));
    EXPECT_FALSE(pagePlace(catalogue, u"Detalles Calmuro/Pag 01.jpg"_s));
}

} // namespace
