// Catalogue texts on the report pages and form sheets: every field that prints leaves, supports,
// a cladding's fixing or a lining prints a maker's long texts whole, and the texts no field could
// print whole are named, before any input, with the field and how much of them it holds.

#include "cutastold.h"
#include "databasefile.h"

#include "platform/db/database.h"
#include "platform/fonts/fonts.h"
#include "cataloguecheck/printedtexts.h"
#include "cataloguecheck/words.h"
#include "reports/engine/layout.h"
#include "reports/engine/stamp.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace reports;
using namespace cataloguecheck;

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
            EXPECT_GE(fitted.points, std::min(field->points, smallestPoints)) << where;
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

// A text too long for every box is named with its table, column and row, the boxes that cannot
// print it in a user's words, and how many of its characters fit: cut to that, it starts.
TEST_F(CutCatalogueTexts, ATextNoBoxHoldsIsNamedWithHowMuchOfItFits)
{
    const QString endless = QString(u"Trasdosado de placa de yeso laminado con lana mineral "_s).repeated(8).trimmed();
    struct Case
    {
        const char *what;
        QString sql;
        QString table;
        QStringList columns;
        std::vector<QStringList> rows; // of each text, in order
    };
    const Case cases[] = {
        {"a lining of the rooms not under the roof", u"UPDATE RI_PL_Hori SET c5 = '%1' WHERE rowid = 3;"_s.arg(endless),
         u"RI_PL_Hori"_s, {u"c5"_s}, {{u"nº 3"_s}}},
        {"two linings of the protected room, each named", u"UPDATE RI_BC_Hori SET c10 = '%1' WHERE rowid = 2; "
                                                          "UPDATE RI_BC_Hori SET c10 = '%2' WHERE rowid = 7;"_s
                                                              .arg(endless.left(300), endless),
         u"RI_BC_Hori"_s, {u"c10"_s}, {{u"nº 2"_s}, {u"nº 7"_s}}},
        {"a wall's leaves, joined as its formula joins them, one text in three columns",
         u"UPDATE Descripciones_Part_vert SET H1 = '%1', H2 = '%1', H3 = '%1' WHERE Codigo_subtipos = 'PV05.3';"_s.arg(
             endless.left(150)),
         u"Descripciones_Part_vert"_s, {u"H1"_s, u"H2"_s, u"H3"_s}, {{u"PV05.3"_s}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<CutText> cut = cutCatalogueTexts(sampleChangedBy(c.sql), catalogue);
        ASSERT_EQ(cut.size(), c.rows.size());
        for (size_t i = 0; i < cut.size(); ++i) {
            const CutText &entry = cut[i];
            EXPECT_EQ(entry.table, c.table);
            EXPECT_EQ(entry.columns, c.columns);
            EXPECT_EQ(rowNames(cnn, entry), c.rows[i]);
            EXPECT_FALSE(entry.places.empty());
            for (const QString &place : placesInWords(entry.places)) {
                // As a user reads the pages: the box by its label, the page by its title.
                EXPECT_TRUE(place.startsWith(u"la casilla «"_s)) << place.toStdString();
                EXPECT_FALSE(place.contains(u".jpg"_s) || place.contains(u'_')) << place.toStdString();
            }
            EXPECT_GT(entry.fits, 40);
            EXPECT_FALSE(entry.text.left(entry.fits).endsWith(u' '));
            // The field prints that much of it whole, and not a character more.
            const Field *field = catalogue.forPicture(entry.picture)->field(entry.field);
            ASSERT_TRUE(field);
            if (entry.columns.size() == 1) {
                const QSize room = fieldRoom(*field).size();
                const QString &text = entry.text;
                ASSERT_LT(entry.fits, text.size());
                EXPECT_TRUE(printsWhole(text.left(entry.fits), field->font, field->points, room));
                qsizetype more = entry.fits + 1;
                while (more < text.size() && text.at(more - 1) == u' ')
                    ++more;
                EXPECT_FALSE(printsWhole(text.left(more), field->font, field->points, room));
            }
        }
        // Cut as told, every text starts.
        EXPECT_TRUE(cutCatalogueTexts(sampleChangedBy(c.sql + cutAsTold(cut)), catalogue).empty());
        // Left out where its table lacks something.
        EXPECT_TRUE(cutCatalogueTexts(cnn, catalogue, {c.table.toLower()}).empty());
    }
}

// A text is named once however many boxes and rows print it, with every row that holds it; each
// text of a row too long is named.
TEST_F(CutCatalogueTexts, EachTextTooLongIsNamedOnceWithItsRowsAndBoxes)
{
    const QString leaf = u"Fábrica de ladrillo perforado acústico de ½ pie (24x11,5x10 cm) recibida con mortero de "
                         "cemento M-7,5 y enlucida de yeso de 15 mm por ambas caras, según ensayo nº 12,5/2023"_s;
    QString sql;
    for (int n = 1; n <= 3; ++n)
        sql += u"UPDATE Descripciones_Part_vert SET H1 = '%1 (%2)', H2 = '%1', H3 = '%1' WHERE Codigo_subtipos = 'PV05.%2';"_s
                   .arg(leaf)
                   .arg(n);
    const std::vector<CutText> cut = cutCatalogueTexts(sampleChangedBy(sql), catalogue);
    ASSERT_EQ(cut.size(), 4u);
    // In the order of the rows and their columns: the first row's own leaf, the leaf the three
    // rows share in two columns, then the others' own.
    const QString own = u"%1 (%2)"_s.arg(leaf);
    EXPECT_EQ(cut[0].text, own.arg(1));
    EXPECT_EQ(cut[1].text, leaf);
    EXPECT_EQ(cut[2].text, own.arg(2));
    EXPECT_EQ(cut[3].text, own.arg(3));
    EXPECT_EQ(rowNames(cnn, cut[0]), QStringList{u"PV05.1"_s});
    EXPECT_EQ(rowNames(cnn, cut[1]), (QStringList{u"PV05.1"_s, u"PV05.2"_s, u"PV05.3"_s}));
    EXPECT_EQ(cut[0].columns, QStringList{u"H1"_s});
    EXPECT_EQ(cut[1].columns, (QStringList{u"H2"_s, u"H3"_s}));
    for (const CutText &c : cut) {
        // The wall prints on the report's separating-wall pages and on the form's sheets, its
        // list of installation-room walls among them.
        const QString places = placesInWords(c.places).join(u'\n');
        for (const QString &place :
             {u"la casilla «Composición» de las páginas «Separadoras entre viviendas», «Separadoras con zonas comunes», "
              "«Separadoras entre viviendas bajo cubierta» y «Separadoras con zonas comunes bajo cubierta» (tras la página "
              "del suelo en contacto con el aire exterior) y «Recintos de instalaciones: configuración A» (tras las "
              "páginas de los recubrimientos de suelo y techo en edificios en altura y adosados; tras la página de los "
              "forjados en adosados independientes y vivienda aislada) del informe"_s,
              u"la casilla «Elemento de separación» de las fichas DB HR «Elementos de separación verticales · plantas "
              "intermedias» y «Elementos de separación verticales · planta bajo cubierta»"_s,
              u"la casilla «Separadoras de los recintos de instalaciones y de actividad no situados bajo cubierta» de la "
              "ficha DB HR «Elementos de separación verticales · plantas intermedias»"_s})
            EXPECT_TRUE(places.contains(place)) << places.toStdString();
    }
    EXPECT_TRUE(cutCatalogueTexts(sampleChangedBy(sql + cutAsTold(cut)), catalogue).empty());
}

// Partitions whose leaves are what makers write, and a facade of a maker's test-report wording
// cut to what the check says fits, start.
TEST_F(CutCatalogueTexts, LeavesAsMakersWriteThemStart)
{
    const QString hollow = u"Ladrillo hueco doble de 7 cm con enlucido"_s;
    const QString perforated = u"Ladrillo perforado de ½ pie, 24x11,5x10"_s;
    const QString large = u"Ladrillo hueco gran formato de 5 cm"_s;
    QString sql;
    for (const QString &column : {u"H1"_s, u"H2"_s, u"H3"_s})
        sql += u"UPDATE Descripciones_Part_vert SET %1 = CASE %1 WHEN 'LH(7-9)' THEN '%2' WHEN 'LP(11,5-13)' THEN '%3' "
               "WHEN 'LM(11,5-13)' THEN '%3' WHEN 'LHGF(5-6)' THEN '%4' ELSE %1 END;"_s.arg(column, hollow, perforated, large);
    const std::vector<CutText> cut = cutCatalogueTexts(sampleChangedBy(sql), catalogue);
    for (const CutText &c : cut)
        ADD_FAILURE() << rowNames(cnn, c).join(u", "_s).toStdString() << ": " << placesInWords(c.places).join(u"; "_s).toStdString();
}

} // namespace

namespace {

// Solution types as a reader takes them in: runs of three or more as "FC11 to FC24".
QString typesInWords(const QStringList &codes)
{
    static const QRegularExpression code(u"^(\\D+)(\\d+)$"_s);
    QStringList words;
    for (qsizetype i = 0; i < codes.size();) {
        const auto first = code.match(codes[i]);
        qsizetype j = i;
        while (j + 1 < codes.size()) {
            const auto next = code.match(codes[j + 1]);
            const auto here = code.match(codes[j]);
            if (next.captured(1) != first.captured(1) || next.captured(2).toInt() != here.captured(2).toInt() + 1)
                break;
            ++j;
        }
        if (j - i >= 2) {
            words << codes[i] + u" to "_s + codes[j];
        } else {
            for (qsizetype k = i; k <= j; ++k)
                words << codes[k];
        }
        i = j + 1;
    }
    return words.join(u", "_s);
}

// How long the texts of a catalogue row may be and print whole in every box that prints them: the
// most characters each text of `columns` may have, all of them that long, for the solution types
// `types` (their codes; none for a table without types).
struct TextRoom
{
    QString table;
    QStringList columns;
    QStringList types;
    qsizetype characters = 0;
};

// The room of every row, measured with makers' wordings wherever the lines of a box break.
std::vector<TextRoom> measureTextRoom(const Catalogue &catalogue)
{
    // Makers' wordings of a leaf, a slab, a lining and an insulation, each longer than any box holds.
    // Where a box's lines break changes how much of a text it holds, so each is read from every one
    // of its words on, and a row's room is the least any of them leaves.
    const QStringList wordings = {
        u"Fábrica de ladrillo perforado acústico de ½ pie (24x11,5x10 cm) recibida con mortero de cemento M-7,5, con "
        u"enlucido de yeso de 15 mm por la cara interior y bandas elásticas perimetrales de 10 mm, según ensayo de "
        u"laboratorio acreditado nº 12,5/2023; tabiquería de ladrillo hueco doble de gran formato de 7 cm con guarnecido "
        u"y enlucido de yeso"_s,
        u"Forjado unidireccional de viguetas pretensadas de hormigón y bovedillas cerámicas aligeradas, con capa de "
        u"compresión de hormigón armado de 5 cm, mallazo electrosoldado ME 15x15 Ø5-5 B500T y recrecido de mortero, canto "
        u"total 25+5 cm, según ensayo acústico nº 1234/2023 del laboratorio acreditado"_s,
        u"Trasdosado autoportante de placa de yeso laminado de 15 mm sobre perfilería metálica de 48 mm con lana mineral "
        u"de 40 mm en la cámara, anclado al forjado con bandas elásticas perimetrales, según ensayo acústico nº 5678/2022 "
        u"del laboratorio acreditado de la empresa"_s,
        u"Aislamiento de poliestireno extruido XPS de 60 mm (λ = 0,034 W/mK) bajo mortero de cemento M-5, con lámina "
        u"impermeable de PVC-P de 1,2 mm y geotextil de 150 g/m², sistema SATE según DITE 08/0271 y norma UNE-EN 13163"_s,
    };
    QStringList texts; // every wording from each of its words, each longer than any box holds
    for (const QString &wording : wordings)
        for (qsizetype from = 0; from >= 0; from = wording.indexOf(u' ', from + 1))
            texts << wording.mid(from).trimmed() + u' ' + wording + u' ' + wording;
    TextBoxes boxes(catalogue);
    std::vector<TextRoom> room;
    for (const formulas::Element e : formulas::elements()) {
        for (const int type : formulas::types(e)) {
            const QStringList columns = formulas::columns(e, type);
            qsizetype most = texts.front().size();
            for (size_t box = 0; box < boxes.size(); ++box) {
                if (boxes.element(box) != e)
                    continue;
                for (const QString &text : texts) {
                    QHash<QString, QString> values;
                    for (const QString &c : columns)
                        values.insert(c, text);
                    // Most hold as much as another wording left: measured further only where not.
                    if (boxes.holds(box, type, values, most))
                        continue;
                    qsizetype low = 0, high = most;
                    while (low < high) {
                        const qsizetype mid = (low + high + 1) / 2;
                        if (boxes.holds(box, type, values, mid))
                            low = mid;
                        else
                            high = mid - 1;
                    }
                    most = low;
                }
            }
            const QString code = formulas::typeCode(e, type);
            for (const QString &table : formulas::tables(e)) {
                auto same = std::find_if(room.begin(), room.end(),
                                         [&](const TextRoom &r) { return r.table == table && r.columns == columns; });
                if (same == room.end())
                    same = room.insert(room.end(), {table, columns, {}, most});
                same->characters = std::min(same->characters, most);
                if (!code.isEmpty() && !same->types.contains(code))
                    same->types << code;
            }
        }
    }
    return room;
}

// How long a row's texts may be, measured once for the tests that read it.
const std::vector<TextRoom> &textRoom()
{
    static const std::vector<TextRoom> room = measureTextRoom(Catalogue::compiled());
    return room;
}

// README's table of how long a row's texts may be is the measurement's, row for row; and every box
// holds a maker's texts of 80 characters each, but the three leaves of a PV05 wall, which the form's
// rows of vertical separating elements hold to fewer.
TEST(CatalogueTexts, TheReadmeTellsHowLongTheTextsMayBe)
{
    const std::vector<TextRoom> &room = textRoom();
    QStringList measured;
    for (size_t i = 0; i < room.size(); ++i) {
        const TextRoom &r = room[i];
        QStringList tables{u"`%1`"_s.arg(r.table)};
        // The linings are read from both tables of installation rooms alike.
        while (i + 1 < room.size() && room[i + 1].columns == r.columns && room[i + 1].types == r.types
               && room[i + 1].characters == r.characters)
            tables << u"`%1`"_s.arg(room[++i].table);
        QStringList columns;
        for (const QString &c : r.columns)
            columns << u"`%1`"_s.arg(c);
        const QString types = r.types.isEmpty() ? u"—"_s : typesInWords(r.types);
        measured << u"| %1 | %2 | %3 | %4 |"_s.arg(tables.join(u", "_s), columns.join(u", "_s), types)
                        .arg(r.characters);
        if (r.types != QStringList{u"PV05"_s})
            EXPECT_GE(r.characters, 80) << measured.back().toStdString();
        else
            EXPECT_GE(r.characters, 65) << measured.back().toStdString();
    }
    QFile readme(QStringLiteral(ARCILEX_TEST_DATA_DIR "/../README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(u'\n');
    const qsizetype header = lines.indexOf(u"| Table | Columns | Solution types | Characters of each text |"_s);
    ASSERT_GE(header, 0) << "README has no table of the texts' room";
    QStringList written;
    for (qsizetype i = header + 2; i < lines.size() && lines[i].startsWith(u'|'); ++i)
        written << lines[i];
    EXPECT_EQ(written.join(u'\n').toStdString(), measured.join(u'\n').toStdString());
}

// A text as long as the table allows prints whole, in every row and column of it at once, written as
// makers write other texts than those the table was measured with: a slab, a lining, a block wall,
// a sandwich panel. Each the catalogue would refuse with the lengths the table gave before.
TEST_F(CutCatalogueTexts, TextsAsLongAsTheTableAllowsPrintWhole)
{
    const QStringList wordings = {
        u"Losa maciza de hormigón armado HA-25/B/20/IIa de 25 cm de canto, con armadura inferior y superior de acero "
        "B500S, acabado fratasado y lámina anti-impacto de polietileno reticulado de 10 mm bajo el solado cerámico"_s,
        u"Trasdosado directo de placa de yeso laminado tipo A de 12,5 mm adherida con pasta de agarre, con aislamiento "
        "de lana de roca de 50 mm y densidad 70 kg/m³, juntas tratadas con cinta y pasta de juntas"_s,
        u"Bloque de hormigón aligerado de 20 cm, con juntas horizontales y verticales de mortero M-7,5 y revestimiento "
        "continuo de mortero de cal por ambas caras, según ensayo de laboratorio"_s,
        u"Panel sándwich de chapa de acero prelacado con núcleo de lana mineral de 80 mm, fijado mecánicamente a correas "
        "metálicas, con remates de chapa plegada y juntas selladas con masilla"_s,
    };
    for (const QString &wording : wordings) {
        SCOPED_TRACE(wording.toStdString());
        const QString text = QStringList{wording, wording, wording}.join(u' ');
        QString sql;
        for (const TextRoom &r : textRoom()) {
            QStringList set;
            for (const QString &column : r.columns)
                set << u"\"%1\" = '%2'"_s.arg(column, db::sqlText(text.left(r.characters)));
            QStringList types;
            for (const QString &type : r.types)
                types << u"'%1'"_s.arg(type);
            sql += u"UPDATE \"%1\" SET %2%3;\n"_s.arg(
                r.table, set.join(u", "_s), types.isEmpty() ? QString() : u" WHERE Codigo_solucion_tipo IN (%1)"_s.arg(types.join(u", "_s)));
        }
        for (const CutText &c : cutCatalogueTexts(sampleChangedBy(sql), catalogue))
            ADD_FAILURE() << c.table.toStdString() << " " << c.columns.join(u", "_s).toStdString() << ": "
                          << c.text.size() << " characters, " << c.fits << " fit";
    }
}

} // namespace
