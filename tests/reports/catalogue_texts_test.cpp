// Catalogue texts on the report pages and form sheets: every field that prints leaves, supports,
// a cladding's fixing or a lining prints a maker's long texts whole.

#include "platform/fonts/fonts.h"
#include "reports/engine/layout.h"
#include "reports/engine/stamp.h"


#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

namespace {

// Leaves, supports and linings as a maker names them.
const QString lining = u"Trasdosado autoportante de placa de yeso laminado de 15 mm con lana mineral de 40 mm"_s;
const QString support = u"Forjado unidireccional de viguetas pretensadas y bovedilla cerámica, canto 25+5 cm"_s;
const QString brick = u"Ladrillo perforado acústico de 11,5 cm con mortero M-7,5"_s;
const QString hollow = u"Ladrillo hueco doble de gran formato, 7 cm"_s;
const QString fixing = u"Anclajes de acero inoxidable regulables en tres direcciones, con rotura de puente"_s;

// Every character of the text printed, in order: the line breaks and the blanks at them aside.
QString characters(QString text)
{
    return text.remove(u"\r\n"_s).remove(u' ');
}

TEST(CatalogueTexts, MakersLongTextsPrintWholeInEveryFieldThatPrintsThem)
{
    const Catalogue catalogue = Catalogue::compiled();
    const QString wall = joinFormula({u"ENL +"_s, brick, u"+ AP +"_s, hollow, u"+ AP +"_s, hollow, u"+ ENL"_s});
    const QString partition = joinFormula({u"ENL +"_s, hollow, u"+ ENL"_s});
    const QString facade = joinFormula({u"RC +"_s, brick, u"+ AT + C +"_s, hollow, u"+ RI"_s});
    const QString roof = joinFormula({u"SF + MA + (CS) + I + (CS) + CR + TC + C + AT +"_s, support, u"+ RF"_s});
    const QString slab = joinFormula({u"SF + AR +"_s, support, u"+ T"_s});
    struct Case
    {
        const char *picture;
        const char *field;
        QString text;
    };
    const Case cases[] = {
        {"01 Edificios en altura/Pag 02.jpg", "formula", facade},
        {"01 Edificios en altura/Pag 03.jpg", "fijacion", fixing},
        {"01 Edificios en altura/Pag 04.jpg", "formula", roof},
        {"01 Edificios en altura/Pag 05.jpg", "formula", joinFormula({brick, u"+ AT + C +"_s, hollow, u"+ RI"_s})},
        {"01 Edificios en altura/Pag 06.jpg", "formula", joinFormula({u"CF + CD + I +"_s, brick, u"+ EH"_s})},
        {"01 Edificios en altura/Pag 07.jpg", "formula", slab},
        {"01 Edificios en altura/Pag 08.jpg", "formula", wall},
        {"01 Edificios en altura/Pag 08.jpg", "formula_si", wall},
        {"03 Adosados independientes/Pag 08.jpg", "formula", wall},
        {"01 Edificios en altura/Pag 16.jpg", "formula", partition},
        {"01 Edificios en altura/Pag 17.jpg", "formula", slab},
        {"01 Edificios en altura/Pag 22.jpg", "formula", wall},
        {"01 Edificios en altura/Pag 22.jpg", "c5", lining},
        {"01 Edificios en altura/Pag 22.jpg", "c10", lining},
        {"00 DBHR/DBHR001.jpg", "muro1", wall},
        {"00 DBHR/DBHR001.jpg", "zc1", wall},
        {"00 DBHR/DBHR001.jpg", "ri1", wall},
        {"00 DBHR/DBHR005.jpg", "losa1", slab},
        {"00 DBHR/DBHR011.jpg", "alto1", slab},
        {"00 DBHR/DBHR011.jpg", "otro2", slab},
        {"00 DBHR/DBHR007.jpg", "a_instalaciones", slab},
        {"00 DBHR/DBHR013.jpg", "b_actividad", slab},
        {"00 DBHR/DBHR015.jpg", "formula", joinFormula({brick, u"+ AT + C +"_s, hollow})},
        {"00 DBHR/DBHR016.jpg", "formula", facade},
        {"00 DBHR/DBHR017.jpg", "formula", roof},
        {"00 DBHR/DBHR018.jpg", "formula", slab},
    };
    for (const Case &c : cases) {
        const Layout *layout = catalogue.forPicture(QString::fromUtf8(c.picture));
        ASSERT_TRUE(layout) << c.picture;
        const Field *field = layout->field(QString::fromUtf8(c.field));
        ASSERT_TRUE(field) << c.picture << " " << c.field;
        for (const char16_t *kind : {kindArcx, kindDbh}) {
            const std::string where = std::string(c.picture) + " " + c.field + " " + QString::fromUtf16(kind).toStdString();
            const QString printed = stampText(c.text, QString::fromUtf16(kind));
            const QRect room = fieldRoom(*field);
            const FittedText fitted = fitText(printed, field->font, field->points, room.size());
            EXPECT_FALSE(fitted.text.contains(u'…')) << where << ": " << fitted.text.toStdString();
            EXPECT_EQ(characters(fitted.text), characters(printed)) << where;
            const QSize extent = textExtent(fonts::font(field->font, fitted.points), fitted.text);
            EXPECT_LE(extent.width(), room.width()) << where;
            EXPECT_LE(extent.height(), room.height()) << where;
            EXPECT_GE(fitted.points, smallestPoints) << where;
        }
    }
}

} // namespace
