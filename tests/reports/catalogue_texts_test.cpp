// Catalogue texts on the report pages and form sheets: every field that prints leaves, supports,
// a cladding's fixing or a lining prints a maker's long texts whole, and the texts no field could
// print whole are named, before any input, with the field and how much of them it holds.

#include "databasefile.h"

#include "platform/db/database.h"
#include "platform/fonts/fonts.h"
#include "reports/engine/cataloguetexts.h"
#include "reports/engine/layout.h"
#include "reports/engine/stamp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

class CutCatalogueTexts : public ::testing::Test
{
protected:
    // The sample catalogue changed by the statements, open.
    db::Connection &sampleChangedBy(const QString &sql)
    {
        cnn.close();
        const QString path = dir.filePath(u"BaseDatos.sqlite"_s);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QDir(QStringLiteral(ARCILEX_TEST_PROGRAM_DIR)).filePath(u"BaseDatos.sqlite"_s), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        if (!sql.isEmpty())
            writeDatabase(path, sql);
        cnn.open(path);
        return cnn;
    }

    QTemporaryDir dir;
    db::Connection cnn;
    const Catalogue catalogue = Catalogue::compiled();
};

TEST_F(CutCatalogueTexts, TheSampleAndAMakersLongTextsPrintWhole)
{
    EXPECT_TRUE(cutCatalogueTexts(sampleChangedBy({}), catalogue).empty());
    const std::vector<CutText> cut = cutCatalogueTexts(
        sampleChangedBy(u"UPDATE RI_BC_Hori SET c5 = '%1', c10 = '%1'; UPDATE RI_PL_Hori SET c5 = '%1', c10 = '%1'; "
                        "UPDATE Descripciones_Part_hori SET Soportes_resistentes = '%2' WHERE Codigo_subtipos = 'PH01.1'; "
                        "UPDATE Descripciones_Cubiertas SET Soportes_resistentes = '%2';"_s.arg(lining, support)),
        catalogue);
    for (const CutText &c : cut)
        ADD_FAILURE() << c.picture.toStdString() << " " << c.field.toStdString() << " " << c.text.toStdString();
}

// A text too long for every box is named with its table, columns and row, the first page and
// field that cannot print it, and the most of its characters the field prints whole.
TEST_F(CutCatalogueTexts, ATextNoBoxHoldsIsNamedWithHowMuchOfItFits)
{
    const QString endless = QString(u"Trasdosado de placa de yeso laminado con lana mineral "_s).repeated(8).trimmed();
    struct Case
    {
        const char *what;
        QString sql;
        QString table, columns, row, picture, field;
        QString text; // as the field prints it
    };
    const Case cases[] = {
        {"a lining of the rooms not under the roof",
         u"UPDATE RI_PL_Hori SET c5 = '%1' WHERE rowid = 3;"_s.arg(endless), u"RI_PL_Hori"_s, u"c5"_s, u"nº 3"_s,
         u"01 Edificios en altura/Pag 22.jpg"_s, u"c5"_s, endless},
        {"the longest of two, in the protected room's column", u"UPDATE RI_BC_Hori SET c10 = '%1' WHERE rowid = 2; "
                                                              "UPDATE RI_BC_Hori SET c10 = '%2' WHERE rowid = 7;"_s
                                                                  .arg(endless.left(300), endless),
         u"RI_BC_Hori"_s, u"c10"_s, u"nº 7"_s, u"01 Edificios en altura/Pag 22.jpg"_s, u"c10"_s, endless},
        {"a wall's leaves, joined as its formula joins them",
         u"UPDATE Descripciones_Part_vert SET H1 = '%1', H2 = '%1', H3 = '%1' WHERE Codigo_subtipos = 'PV05.3';"_s.arg(
             endless.left(150)),
         u"Descripciones_Part_vert"_s, u"H1, H2, H3"_s, u"PV05.3"_s, u"00 DBHR/DBHR001.jpg"_s, u"muro1"_s, joinFormula({endless.left(150), endless.left(150), endless.left(150)})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<CutText> cut = cutCatalogueTexts(sampleChangedBy(c.sql), catalogue);
        ASSERT_FALSE(cut.empty());
        const CutText &first = cut.front();
        EXPECT_EQ(first.table, c.table);
        EXPECT_EQ(first.columns, c.columns);
        EXPECT_EQ(first.row, c.row);
        EXPECT_EQ(first.picture, c.picture);
        EXPECT_EQ(first.field, c.field);
        EXPECT_EQ(first.text.toStdString(), c.text.toStdString());
        // The field prints that much of it whole, and not a character more.
        const Field *field = catalogue.forPicture(first.picture)->field(first.field);
        ASSERT_TRUE(field);
        const QSize room = fieldRoom(*field).size();
        EXPECT_GT(first.fits, 40);
        ASSERT_LT(first.fits, first.text.size());
        EXPECT_TRUE(printsWhole(first.text.left(first.fits), field->font, field->points, room));
        EXPECT_FALSE(printsWhole(first.text.left(first.fits + 1), field->font, field->points, room));
        for (const CutText &other : cut)
            EXPECT_EQ(other.table, c.table) << "only the table changed";
        // Left out where its table lacks something.
        EXPECT_TRUE(cutCatalogueTexts(cnn, catalogue, {c.table.toLower()}).empty());
    }
}

// The notice names each such text.
TEST_F(CutCatalogueTexts, TheNoticeNamesEachTextAndItsField)
{
    const QString endless = QString(u"Trasdosado de placa de yeso laminado con lana mineral "_s).repeated(8).trimmed();
    const std::vector<CutText> cut = cutCatalogueTexts(
        sampleChangedBy(u"UPDATE RI_PL_Hori SET c5 = '%1' WHERE rowid = 3;"_s.arg(endless)), catalogue);
    ASSERT_EQ(cut.size(), 1u);
    const QString one = u"la fila nº 3 de la tabla RI_PL_Hori (c5) da el texto «%1», de %2 caracteres, que la casilla c5 "
                        "de la página 01 Edificios en altura/Pag 22.jpg del informe no imprime entero: caben %3"_s
                            .arg(endless, QString::number(endless.size()), QString::number(cut[0].fits));
    EXPECT_EQ(cutTextsInWords(cut), QStringList{one});
    EXPECT_EQ(cutTextsInWords({}), QStringList());
}

} // namespace
