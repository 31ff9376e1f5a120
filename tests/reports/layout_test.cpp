// The layout descriptions: the parser's errors, and the layouts the program is built with.

#include "reporttest.h"

#include "platform/fonts/fonts.h"
#include "reports/engine/layout.h"
#include "reports/engine/stamp.h"
#include "steps/steps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include <map>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

TEST(Layout, ParsesFieldsMarksAndRepeatedRows)
{
    const Layout l = parseLayout(u"prueba"_s, uR"(# a comment
footer form
band "Título" "Subtítulo"
label 410 203 "Proyecto:" right size=12
field nombre 427 203 713 grey lines=2 : ctl:Form1.Datos_Text01(0) & " / " & num:Paso02_FC_m(t)
mark si 228.0101 675 word="Sí" when=si,!no
repeat B 383 508
  field desc{i} 373 B+26 400 size=8 : val:desc{i}
end
field formula 125 852 1015 : ctl:Paso06_ST_Label6(1) + ctl:Paso06_ST_Combo01(1) + "RF"
)"_s);
    EXPECT_EQ(l.footer, Layout::FormFooter);
    ASSERT_EQ(l.fields.size(), 4u);
    const Field &f = l.fields[0];
    EXPECT_EQ(f.name, u"nombre"_s);
    EXPECT_EQ(f.x, 427);
    EXPECT_TRUE(f.grey);
    EXPECT_EQ(f.lines, 2);
    ASSERT_EQ(f.source.size(), 3u);
    EXPECT_EQ(f.source[0].kind, SourcePart::Control);
    EXPECT_EQ(f.source[0].text, u"Form1.Datos_Text01"_s);
    EXPECT_EQ(f.source[0].index, 0);
    EXPECT_EQ(f.source[1].text, u" / "_s);
    EXPECT_TRUE(f.source[2].tabIndex);
    EXPECT_EQ(l.marks[0].word, u"Sí"_s);
    EXPECT_EQ(l.marks[0].cx, 228.0101);
    EXPECT_TRUE(l.marks[0].when.holds({u"si"_s}));
    EXPECT_FALSE(l.marks[0].when.holds({u"si"_s, u"no"_s}));
    EXPECT_EQ(l.fields[1].name, u"desc1"_s);
    EXPECT_EQ(l.fields[1].y, 409);
    EXPECT_EQ(l.fields[2].y, 534);
    EXPECT_EQ(l.fields[2].source[0].text, u"desc2"_s);
    EXPECT_EQ(l.artwork[1].align, 1);
    // Parts joined with "&" are one text; with "+", the pieces of a layer formula.
    EXPECT_FALSE(f.formula);
    EXPECT_TRUE(l.fields[3].formula);
    ASSERT_EQ(l.fields[3].source.size(), 3u);
    EXPECT_EQ(l.fields[3].source[2].text, u"RF"_s);
    // File order is stamping order.
    EXPECT_EQ(l.items.size(), 7u);
}

TEST(Layout, ErrorsNameTheLine)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {u"field a 1 2 3 ctl:X"_s, u"necesita"_s},
        {u"field a 1 2 : ctl:X"_s, u"field NOMBRE"_s},
        {u"field a 1 2 3 : cosa:X"_s, u"origen desconocido"_s},
        {u"field a 1 2 3 : \"a\" \"b\""_s, u"&"_s},
        {u"field a 1 2 3 color=rojo : tab"_s, u"opción desconocida"_s},
        {u"mark m 1"_s, u"mark NOMBRE"_s},
        {u"label 1 2 \"sin cerrar"_s, u"comilla"_s},
        {u"label x 2 \"a\""_s, u"variable desconocida"_s},
        {u"circle 1 2"_s, u"orden desconocida"_s},
        {u"repeat B 1 2\nlabel B 1 \"a\""_s, u"falta end"_s},
        {u"field a 1 2 3 : tab\nfield a 1 2 3 : tab"_s, u"campo repetido"_s},
        {u"mark m 1 2 when=si-no"_s, u"condición"_s},
        {u"field a 1 2 3 : ctl:X & ctl:Y + ctl:Z"_s, u"no con los dos"_s},
        {u"field a 1 2 3 : + ctl:X"_s, u"falta una parte antes de +"_s},
        {u"box 1 2 3 4 when=si"_s, u"solo una etiqueta"_s},
        {u"question 1 2 fachadas"_s, u"pregunta desconocida: fachadas"_s},
        {u"question 1 2 \"fachada\""_s, u"pregunta desconocida"_s},
        {u"field a 1 2 3 nobox below=b : tab"_s, u"below nombra un campo anterior: b"_s},
        {u"field b 1 2 3 nobox : tab\nfield a 1 2 3 below=b : tab"_s, u"solo un campo sin casilla"_s},
    };
    for (const auto &[text, why] : cases) {
        try {
            parseLayout(u"mala"_s, u"# first line\n"_s + text, u"mala.layout"_s);
            ADD_FAILURE() << text.toStdString() << " was read";
        } catch (const LayoutError &e) {
            EXPECT_TRUE(e.message().startsWith(u"mala.layout:"_s)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(why)) << e.message().toStdString();
        }
    }
}

using CompiledLayouts = ReportTest;

// Every page picture the maps name was drawn by the build, and every source of every field
// names a control or a value the program has.
TEST_F(CompiledLayouts, EveryPictureIsDrawnAndEverySourceExists)
{
    const Catalogue c = Catalogue::compiled();
    ASSERT_FALSE(c.pictures().isEmpty());
    const QDir drawn(QDir(QString::fromUtf8(ARCILEX_TEST_PROGRAM_DIR)).filePath(u"Imagenes/Informes"_s));
    Recording r;
    PageCycle pc(*ctx, r, c);
    for (const QString &picture : c.pictures()) {
        QImageReader reader(drawn.filePath(picture));
        EXPECT_EQ(reader.size(), QSize(1240, 1754)) << picture.toStdString();
        EXPECT_EQ(reader.format(), QByteArray("jpeg")) << picture.toStdString();
        const Layout *layout = c.forPicture(picture);
        ASSERT_TRUE(layout);
        for (const Field &field : layout->fields) {
            Scope s;
            s.tab = 1;
            for (const SourcePart &p : field.source)
                if (p.kind == SourcePart::Computed)
                    s.value(p.text, u"x"_s);
            try {
                pc.text(field, s);
            } catch (const std::exception &e) {
                ADD_FAILURE() << picture.toStdString() << " " << field.name.toStdString() << ": " << e.what();
            }
        }
    }
}

// A map's page gives a shared layout its values; a value it does not give is an error.
TEST(Layout, MapsFillTheLayoutsValues)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(u"layouts"_s));
    QDir().mkpath(dir.filePath(u"maps"_s));
    auto write = [&](const QString &name, const QByteArray &text) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(u"layouts/pared.layout"_s, "band \"{titulo}\"\nfield m 550 {y} 110 : num:Paso{paso}_PV_m\n");
    write(u"maps/a.map"_s, "folder \"Prueba\"\npage \"Pag 08.jpg\" pared paso=07 y=878 titulo=\"Entre viviendas\"\n"
                           "page \"Pag 10.jpg\" pared paso=08 y=231 titulo=\"Con zonas comunes\"\n");
    const Catalogue c = Catalogue::fromFolder(dir.path());
    ASSERT_TRUE(c.forPicture(u"Prueba/Pag 10.jpg"_s));
    const Layout &ten = *c.forPicture(u"Prueba/Pag 10.jpg"_s);
    EXPECT_EQ(ten.fields[0].source[0].text, u"Paso08_PV_m"_s);
    EXPECT_EQ(ten.fields[0].y, 231);
    EXPECT_EQ(ten.artwork[0].text, u"Con zonas comunes"_s);
    EXPECT_EQ(c.forPicture(u"Prueba/Pag 08.jpg"_s)->fields[0].source[0].text, u"Paso07_PV_m"_s);
    EXPECT_EQ(c.pictures(), (QStringList{u"Prueba/Pag 08.jpg"_s, u"Prueba/Pag 10.jpg"_s}));

    write(u"maps/a.map"_s, "folder \"Prueba\"\npage \"Pag 08.jpg\" pared paso=07 y=878\n");
    try {
        Catalogue::fromFolder(dir.path());
        ADD_FAILURE() << "a missing value was accepted";
    } catch (const LayoutError &e) {
        EXPECT_TRUE(e.message().contains(u"a.map:2"_s) && e.message().contains(u"titulo="_s)) << e.message().toStdString();
    }
}

// The boxes hold the longest texts the sample catalogue and the chooser give them, printed either
// way, in width and in lines (a caption with a line break needs a box two lines high), and no
// field box, rule or footer box of a report or form page runs past the right margin (x 1140),
// where the headings' rules end.
TEST(Layout, FieldBoxesHoldTheLongestTextsWithinTheMargin)
{
    const Catalogue c = Catalogue::compiled();
    struct Case
    {
        const char *page;
        const char *field;
        QString text; // as the chooser's controls show it
    };
    const QString tall = u"01 Edificios en altura/Pag "_s;
    const std::vector<Case> cases = {
        {"04", "formula", u"SF + MA + (CS) + I + (CS) + CR + TC + C + AT +Forjado unidireccional con bovedilla de hormigón+RF"_s},
        {"04", "formula", u"TV + CF + CD + (CS) + I + (CS) + AT + (B) + FP +Forjado unidireccional con bovedilla cerámica+RF"_s},
        {"04", "formula", u"T + (I) + CR + TC + C + AT +Forjado horizontal con tabiquillos y tablero cerámico+RF"_s},
        {"07", "formula", u"P + NM +Forjado unidireccional con bovedilla de hormigón, canto 30+5+ RF"_s},
        {"17", "formula", u"P + NM +Forjado unidireccional con bovedilla de hormigón, canto 30+5+ RF"_s},
        {"02", "formula", u"RD + CV + LP(11,5-13) + AT + LHGF(7-9) + ENL"_s},
        {"08", "formula", u"ENL + LHGF(5-6) + AT + LP(11,5-13) + AT + LHGF(5-6) + ENL"_s},
        // The chooser's captions of two lines.
        {"03", "ventilacion", u"Fachadas con cámara de aire ligeramente ventiladas según HE y no ventiladas\r\n"
                              u"según HS1 (500 mm² < S aberturas ≤ 1500 mm²)"_s},
        {"03", "ventilacion", u"Fachadas con cámara de aire muy ventiladas según HE y no ventiladas según\r\n"
                              u"HS1 (1500 mm² < S aberturas)"_s},
        {"03", "ventilacion", u"Fachadas con cámara de aire muy ventiladas según HE y ventiladas según HS1\r\n"
                              u"(S aberturas ≥ 120 cm² por cada 10 m² de paño)"_s},
        {"02", "descripcion", u"Hoja principal de 1/2 pie con revestimiento discontinuo, cámara ventilada por\r\n"
                              u"el exterior, aislante térmico por el exterior."_s},
        {"02", "descripcion", u"Hoja principal de 1/2 pie con revestimiento continuo, aislante térmico por el\r\n"
                              u"interior, cámara sin ventilar."_s},
        {"04", "descripcion", u"Inclinada, con tablero cerámico sobre vigas o cerchas, no ventilada,\r\n"
                              u"convencional e invertida, con tejado."_s},
        {"05", "descripcion", u"Dos hojas, hoja principal de 7 a 10 cm, cámara sin ventilar, aislante térmico\r\n"
                              u"interior"_s},
        {"08", "descripcion", u"Particiones verticales de tres hojas con bandas elásticas perimetrales\r\n"
                              u"en sus dos exteriores."_s},
        {"08", "descripcion_si", u"Particiones verticales de dos hojas con bandas elásticas perimetrales\r\n"
                                 u"en ambas hojas."_s},
    };
    for (const Case &k : cases) {
        const QString picture = tall + QString::fromLatin1(k.page) + u".jpg"_s;
        const Layout *layout = c.forPicture(picture);
        ASSERT_TRUE(layout) << k.page;
        const Field *field = layout->field(QString::fromLatin1(k.field));
        ASSERT_TRUE(field) << k.page;
        const QRect room = fieldRoom(*field);
        for (const QString &kind : {u"arcx"_s, u"dbh"_s}) {
            const QString printed = stampText(k.text, kind);
            const QSize extent = textExtent(fonts::font(field->font, field->points), printed);
            EXPECT_LE(extent.width(), room.width()) << k.page << " " << printed.toStdString();
            EXPECT_LE(extent.height(), room.height()) << k.page << " " << k.field << ": " << stampLines(printed).size()
                                                      << " lines in a box of " << field->lines;
            EXPECT_LE(stampLines(printed).size(), field->lines) << k.page << " " << k.field;
        }
    }
    for (const QString &picture : c.pictures()) {
        const Layout *layout = c.forPicture(picture);
        for (const Field &field : layout->fields)
            EXPECT_LE(field.x + field.width, 1140) << picture.toStdString() << " " << field.name.toStdString();
        for (const Artwork &a : layout->artwork) {
            if (a.kind == Artwork::Line) {
                EXPECT_LE(std::max(a.x, a.w), 1140) << picture.toStdString() << " a rule at y " << a.y;
            }
        }
        if (layout->footer != Layout::NoFooter) {
            EXPECT_LE(footerNumberFrame(layout->footer).right(), 1140) << picture.toStdString();
        }
    }
}

// A question a page asks only under a condition (the installation room under the roof, asked of
// a project with a roof; the installation room's protected neighbour, asked where the building
// type asks it) is not in the page picture: the composer stamps it, and the option words its
// rings go round, where the printed form has the other questions, while the condition holds; so
// is what the page says in its place where the condition fails.
TEST_F(CompiledLayouts, AQuestionAskedUnderAConditionIsStampedNotDrawn)
{
    const Catalogue c = Catalogue::compiled();
    const QDir drawn(QDir(QString::fromUtf8(ARCILEX_TEST_PROGRAM_DIR)).filePath(u"Imagenes/Informes"_s));
    int questions = 0;
    for (const QString &picture : c.pictures()) {
        const Layout *layout = c.forPicture(picture);
        struct Stamped
        {
            QRect rect;
            QString text;
            Condition when;
        };
        std::vector<Stamped> stamped;
        for (const Artwork &a : layout->artwork)
            if (a.kind == Artwork::Label && !a.when.empty())
                stamped.push_back({QRect(labelCorner(a), textExtent(labelStyle(a).font(), a.text)), a.text, a.when});
        for (const Mark &m : layout->marks)
            if (!m.wordWhen.empty())
                stamped.push_back({QRect(markWordCorner(m), textExtent(markWordStyle(m).font(), m.word)), m.word, m.wordWhen});
        if (stamped.empty())
            continue;
        ++questions;
        const QImage image = QImage(drawn.filePath(picture)).convertToFormat(QImage::Format_RGB32);
        for (const Stamped &st : stamped) {
            int ink = 0;
            for (int y = st.rect.top(); y <= st.rect.bottom(); ++y)
                for (int x = st.rect.left(); x <= st.rect.right(); ++x)
                    ink += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
            EXPECT_EQ(ink, 0) << picture.toStdString() << ": \"" << st.text.toStdString() << "\" is drawn";
        }
        // Each text is stamped, in the form's ink, under flags that meet its condition and not
        // under flags that fail it.
        form3();
        const auto labels = [&](Scope scope) {
            // The tab and the values the composer gives the page's fields, whatever they are.
            scope.tab = 1;
            for (const Field &f : layout->fields)
                for (const SourcePart &p : f.source)
                    if (p.kind == SourcePart::Computed)
                        scope.value(p.text, u"x"_s);
            Recording r;
            PageCycle pc(*ctx, r, c);
            pc.page(picture, scope);
            QStringList got;
            for (const Operation &op : r.pages.front().operations)
                if (const auto *s = std::get_if<Stamp>(&op); s && s->fore == labelInk)
                    got << u"(%1,%2) %3"_s.arg(s->x).arg(s->y).arg(s->text);
            return got;
        };
        for (const Stamped &st : stamped) {
            Scope meets, fails;
            QStringList positive;
            for (const QString &flag : st.when.all) {
                if (flag.startsWith(u'!')) {
                    fails.flag(flag.mid(1));
                } else {
                    meets.flag(flag);
                    positive << flag;
                }
            }
            if (!positive.isEmpty())
                fails = Scope{};
            const QString expected = u"(%1,%2) %3"_s.arg(st.rect.x()).arg(st.rect.y()).arg(st.text);
            EXPECT_TRUE(labels(meets).contains(expected)) << picture.toStdString() << ": " << expected.toStdString();
            EXPECT_FALSE(labels(fails).contains(expected)) << picture.toStdString() << ": " << expected.toStdString();
        }
    }
    EXPECT_EQ(questions, 16) << "the installation-room page and the configuration-A and B pages of each building "
                                "type, and the form's four sheets of vertical walls";
}

// No page names a step of the program ("paso 13"), which means nothing to a reader of the report:
// neither what the picture prints nor the literal texts the composer stamps.
TEST_F(CompiledLayouts, NoPageNamesAProgramStep)
{
    static const QRegularExpression step(u"\\bpasos?\\s*\\d"_s, QRegularExpression::CaseInsensitiveOption);
    const Catalogue c = Catalogue::compiled();
    QStringList named;
    for (const QString &picture : c.pictures()) {
        const Layout *layout = c.forPicture(picture);
        for (const Artwork &a : layout->artwork)
            for (const QString &text : {a.text, a.subtitle})
                if (step.match(text).hasMatch())
                    named << picture + u": "_s + text;
        for (const Field &f : layout->fields)
            for (const SourcePart &part : f.source)
                if (part.kind == SourcePart::Literal && step.match(part.text).hasMatch())
                    named << picture + u": "_s + f.name + u" "_s + part.text;
    }
    EXPECT_TRUE(named.isEmpty()) << named.join(u'\n').toStdString();
}

// Every clause of DB HR a page cites is the one that sets what the page quotes: the outdoor-noise
// limits with table 2.1 and its aircraft increase (2.1.1), the limits between rooms, airborne
// (2.1.1) and impact (2.1.2), each under its own clause, and table 3.4 of facades, roofs and
// floors in contact with outdoor air (3.1.2.5). A page's citations, printed or stamped: the form sheets by
// their picture, the building-type pages by their layout.
TEST_F(CompiledLayouts, EachPageCitesTheClauseOfWhatItQuotes)
{
    static const QRegularExpression cited(u"\\b(apartados? [0-9.]*[0-9](?: y [0-9.]*[0-9])?|tabla [0-9.]*[0-9])"_s);
    const std::map<QString, QStringList> want = {
        {u"00 DBHR/DBHR001.jpg"_s, {u"apartado 2.1.1"_s}},
        {u"00 DBHR/DBHR002.jpg"_s, {u"apartado 2.1.1"_s}},
        {u"00 DBHR/DBHR003.jpg"_s, {u"apartado 2.1.1"_s}},
        {u"00 DBHR/DBHR004.jpg"_s, {u"apartado 2.1.1"_s}},
        {u"00 DBHR/DBHR005.jpg"_s, {u"apartados 2.1.1 y 2.1.2"_s}},
        {u"00 DBHR/DBHR006.jpg"_s, {u"apartados 2.1.1 y 2.1.2"_s}},
        {u"00 DBHR/DBHR007.jpg"_s, {u"apartados 2.1.1 y 2.1.2"_s}},
        {u"00 DBHR/DBHR008.jpg"_s, {u"apartados 2.1.1 y 2.1.2"_s}},
        {u"00 DBHR/DBHR011.jpg"_s, {u"apartado 2.1.1"_s}},
        {u"00 DBHR/DBHR012.jpg"_s, {u"apartado 2.1.1"_s}},
        {u"00 DBHR/DBHR013.jpg"_s, {u"apartado 2.1.1"_s, u"apartado 2.1.2"_s}},
        {u"00 DBHR/DBHR014.jpg"_s, {u"apartado 2.1.1"_s, u"apartado 2.1.2"_s}},
        {u"00 DBHR/DBHR015.jpg"_s, {u"apartado 2.1.1"_s}},
        {u"00 DBHR/DBHR016.jpg"_s, {u"apartado 2.1.1"_s, u"tabla 2.1"_s}},
        {u"00 DBHR/DBHR017.jpg"_s, {u"apartado 2.1.1"_s, u"tabla 2.1"_s}},
        {u"00 DBHR/DBHR018.jpg"_s, {u"apartado 2.1.1"_s, u"tabla 2.1"_s}},
        {u"cubierta"_s, {u"tabla 2.1"_s}},
        {u"fachada_1"_s, {u"tabla 2.1"_s}},
        {u"fachada_2"_s, {u"apartado 3.1.2.5"_s, u"tabla 3.4"_s}},
        {u"medianeria"_s, {u"apartado 2.1.1"_s}},
        {u"proyecto"_s, {u"apartado 2.1.1"_s}},
        {u"recinto"_s, {u"apartado 2.1.1"_s, u"apartado 2.1.2"_s}},
        {u"separadora_1"_s, {u"apartado 2.1.1"_s, u"apartado 2.1.2"_s}},
        {u"separadora_independiente"_s, {u"apartado 2.1.1"_s, u"apartado 2.1.2"_s}},
        {u"suelo_aire"_s, {u"tabla 2.1"_s}},
    };
    const Catalogue c = Catalogue::compiled();
    std::map<QString, QStringList> got;
    for (const QString &picture : c.pictures()) {
        const Layout *layout = c.forPicture(picture);
        const QString page = picture.startsWith(u"00 DBHR/"_s) ? picture : layout->name;
        QStringList texts;
        for (const Artwork &a : layout->artwork)
            texts << a.text << a.subtitle;
        for (const Field &f : layout->fields)
            for (const SourcePart &part : f.source)
                if (part.kind == SourcePart::Literal)
                    texts << part.text;
        for (const QString &text : texts)
            for (auto it = cited.globalMatch(text); it.hasNext();)
                if (const QString clause = it.next().captured(1); !got[page].contains(clause))
                    got[page] << clause;
    }
    for (auto &[page, clauses] : got)
        clauses.sort();
    std::erase_if(got, [](const auto &entry) { return entry.second.isEmpty(); });
    QStringList gotLines, wantLines;
    for (const auto &[page, clauses] : got)
        gotLines << page + u": "_s + clauses.join(u", "_s);
    for (const auto &[page, clauses] : want)
        wantLines << page + u": "_s + clauses.join(u", "_s);
    EXPECT_EQ(gotLines.join(u'\n').toStdString(), wantLines.join(u'\n').toStdString());
}

// The ground-wall page of each building type prints the question its step asked of the wall.
TEST_F(CompiledLayouts, TheGroundWallPageAsksTheQuestionOfItsStep)
{
    const Catalogue c = Catalogue::compiled();
    const QString pages[4] = {u"01 Edificios en altura/Pag 06.jpg"_s, u"02 Adosados/Pag 06.jpg"_s,
                              u"03 Adosados independientes/Pag 06.jpg"_s, u"04 Vivienda aislada/Pag 05.jpg"_s};
    for (int type = 0; type <= 3; ++type) {
        const Layout *layout = c.forPicture(pages[type]);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->name, u"muro_terreno"_s);
        QStringList questions;
        for (const Artwork &a : layout->artwork)
            if (a.kind == Artwork::Label && a.text.startsWith(u'¿'))
                questions << a.text;
        EXPECT_EQ(questions, QStringList{steps::Paso05_Pregunta(type)}) << pages[type].toStdString();
    }
}

// The pages of configurations C and D name their covering as the chooser does: a floor covering
// for C, a false ceiling ("Falso techo") for D, in every building type's report.
TEST(Layout, ConfigurationsCAndDNameTheirCovering)
{
    const Catalogue c = Catalogue::compiled();
    QStringList seen;
    for (const QString &picture : c.pictures()) {
        const Layout *layout = c.forPicture(picture);
        if (layout->name != u"recinto_cd"_s)
            continue;
        const Artwork &band = layout->artwork.front();
        ASSERT_EQ(band.kind, Artwork::Band);
        const QChar letter = band.text.back();
        const QString covering = letter == u'D' ? u"Falso techo"_s : u"Recubrimiento de suelo"_s;
        EXPECT_EQ(band.subtitle, covering) << picture.toStdString();
        QStringList headings, drawings;
        for (const Artwork &a : layout->artwork) {
            if (a.kind == Artwork::Heading)
                headings << a.text;
            if (a.kind == Artwork::Drawing)
                drawings << a.text;
        }
        EXPECT_EQ(headings, (QStringList{u"Posición de los recintos"_s, covering + u" exigido"_s})) << picture.toStdString();
        EXPECT_EQ(drawings, QStringList{u"recintos_"_s + letter}) << picture.toStdString();
        seen << QString(letter);
    }
    EXPECT_EQ(seen.join(QString()), u"CDCDCDCD"_s);
}
