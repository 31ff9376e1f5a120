// Every caption of the main window and the chooser shows whole: checked on small windows made
// here, then along every walk of tests/walks, after every line.
#include "drawntext.h"

#include "app/walkrunner.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/useractions.h"
#include "shell/context.h"

#include "databasefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList described(const std::vector<drawntext::Finding> &findings)
{
    QStringList out;
    for (const auto &f : findings)
        out << f.control + u": "_s + f.problem;
    return out;
}

// Each finding starts as expected, in that order.
void expectFindings(const QStringList &found, const QStringList &expected)
{
    ASSERT_EQ(found.size(), expected.size()) << found.join(u'\n').toStdString();
    for (qsizetype i = 0; i < found.size(); ++i)
        EXPECT_TRUE(found[i].startsWith(expected[i])) << found[i].toStdString();
}

struct Window
{
    ui::Form form{u"Form1"_s};
    ui::Frame page{&form, u"FramePaso"_s, 2};

    Window()
    {
        form.move(0, 0, 800, 600);
        page.move(0, 0, 780, 560);
        page.setBorderStyle(0);
        form.show();
    }

    void label(ui::Label &l, const QString &caption, double left, double top, double width, double height)
    {
        l.setFont(ui::Font{u"Arial"_s, 9});
        l.move(left, top, width, height);
        l.setCaption(caption);
    }
};

const QString sentence = u"(Conteste NO si no hay muro en contacto con el terreno)"_s;

TEST(DrawnText, ACaptionCutByItsOwnRectangleOrByAContainerIsFound)
{
    Window w;
    ui::Label whole(&w.page, u"Whole"_s), shortBox(&w.page, u"ShortBox"_s), narrowWord(&w.page, u"NarrowWord"_s);
    w.label(whole, sentence, 10, 10, 360, 20);
    w.label(shortBox, sentence, 10, 40, 120, 16); // wraps into lines that fall below the box
    w.label(narrowWord, u"Recubrimiento"_s, 10, 80, 30, 40); // one word wider than its box
    ui::Frame box(&w.page, u"Box"_s);
    box.setBorderStyle(0);
    box.move(10, 130, 100, 30);
    ui::Label inBox(&box, u"InBox"_s);
    w.label(inBox, sentence, 0, 0, 420, 20); // whole in its own rectangle, cut by the frame
    ui::OptionButton option(&w.page, u"Option"_s);
    option.setFont(ui::Font{u"Arial"_s, 9});
    option.setCaption(u"Valores Mínimos: m 350(kg/m²) / R 64(dBA) garantizados por TODOS los ladrillos"_s);
    option.move(10, 170, 200, 20); // two lines centred on 20 px: both are cut
    ui::CommandButton button(&w.page, u"Button"_s);
    button.setFont(ui::Font{u"Arial"_s, 9});
    button.setCaption(u"Aceptar"_s);
    button.move(10, 200, 80, 24);

    const QStringList found = described(drawntext::check(w.form));
    ASSERT_EQ(found.size(), 4) << found.join(u'\n').toStdString();
    EXPECT_TRUE(found[0].startsWith(u"ShortBox: \"(Conteste NO"_s)) << found[0].toStdString();
    EXPECT_TRUE(found[0].contains(u"is cut"_s));
    EXPECT_TRUE(found[1].startsWith(u"NarrowWord: \"Recubrimiento\" is cut"_s)) << found[1].toStdString();
    EXPECT_TRUE(found[2].startsWith(u"InBox: "_s)) << found[2].toStdString();
    EXPECT_TRUE(found[2].contains(u"cut by the edge of Box"_s)) << found[2].toStdString();
    EXPECT_TRUE(found[3].startsWith(u"Option: "_s)) << found[3].toStdString();

    // Each finding names its window and page.
    const auto findings = drawntext::check(w.form);
    EXPECT_EQ(findings[0].window, u"Form1"_s);
    EXPECT_EQ(findings[0].page, u"FramePaso(2)"_s);

    // What is hidden, itself or by a container, is not judged.
    shortBox.setVisible(false);
    box.setVisible(false);
    EXPECT_EQ(described(drawntext::check(w.form)).size(), 2);
}

// The designed strips hold their five tabs whole; a narrower one scrolls, and the tab that its
// scroll buttons or its containers cut is found, while one scrolled wholly out of sight is not.
TEST(DrawnText, ATabCaptionThatShowsInPartIsFound)
{
    Window w;
    ui::TabStrip strip(&w.page, u"Strip"_s);
    ui::Frame narrowFrame(&w.page, u"NarrowFrame"_s);
    narrowFrame.setBorderStyle(0);
    narrowFrame.move(0, 100, 200, 40);
    ui::TabStrip inFrame(&narrowFrame, u"InFrame"_s);
    for (ui::TabStrip *s : {&strip, &inFrame})
        for (int i = 1; i <= 5; ++i)
            s->addTab(u"Medianería "_s + QString::number(i));
    const struct
    {
        double strip, inFrame;
        QStringList found;
    } cases[] = {
        {476, 476, {u"InFrame: tab 3 \"Medianería 3\" is cut"_s}},
        {300, 100, {u"Strip: tab 3 \"Medianería 3\" is cut"_s, u"InFrame: tab 1 \"Medianería 1\" is cut"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.strip);
        strip.move(10, 10, c.strip, 20);
        inFrame.move(0, 0, c.inFrame, 20);
        expectFindings(described(drawntext::check(w.form)), c.found);
    }
    // Scrolled to its last tab, the strip shows it and the ones before it whole.
    strip.setSelectedIndex(5);
    narrowFrame.setVisible(false);
    const QStringList scrolled = described(drawntext::check(w.form));
    for (const QString &finding : scrolled)
        EXPECT_FALSE(finding.contains(u"tab 5"_s) || finding.contains(u"tab 4"_s)) << finding.toStdString();
}

TEST(DrawnText, AControlPaintedOverACaptionIsFoundAndOneUnderItIsNot)
{
    Window w;
    ui::PictureBox under(&w.page, u"Under"_s); // made first: painted first
    under.move(5, 5, 300, 40);
    ui::Label text(&w.page, u"Text"_s);
    w.label(text, sentence, 10, 10, 360, 20);
    ui::PictureBox icon(&w.page, u"Icon"_s);
    icon.move(300, 8, 20, 20); // over the end of the text
    ui::Image noPicture(&w.page, u"NoPicture"_s);
    noPicture.setStretch(true);
    noPicture.move(20, 8, 40, 20); // an image without a picture paints nothing

    // A transparent label covers with the lines of its text only; an opaque one with all of itself.
    ui::Label note(&w.page, u"Note"_s);
    w.label(note, u"corto"_s, 10, 50, 360, 40);
    ui::Label clear(&w.page, u"Clear"_s);
    clear.setBackStyle(0);
    w.label(clear, u"\r\notra línea"_s, 10, 50, 360, 40); // its one line lies under the note's line
    ui::Label over(&w.page, u"Over"_s);
    over.setBackStyle(0);
    w.label(over, u"encima"_s, 12, 52, 100, 20);
    ui::Label solid(&w.page, u"Solid"_s);
    w.label(solid, u"x"_s, 200, 100, 50, 30);
    ui::Label behind(&w.page, u"Behind"_s);
    w.label(behind, sentence, 10, 110, 360, 20);
    behind.sendToBack();

    // A frame's caption under its own control.
    ui::Frame frame(&w.page, u"Frame"_s);
    frame.setFont(ui::Font{u"Arial"_s, 9});
    frame.setCaption(u"Soporte resistente"_s);
    frame.move(10, 150, 200, 60);
    ui::ComboBox combo(&frame, u"Combo"_s);
    combo.move(20, 2, 100, 20);

    const QStringList found = described(drawntext::check(w.form));
    const QStringList expected = {
        u"Text: Icon lies over"_s,
        u"Note: Over lies over"_s,
        u"Behind: Solid lies over"_s,
        u"Frame: Combo lies over"_s,
    };
    expectFindings(found, expected);
}

TEST(DrawnText, AnAutoSizedLabelHoldsItsWholeCaptionInEveryStyle)
{
    Window w;
    const QString captions[] = {sentence, u"(Conteste NO si no hay muro en contacto con el\r\nterreno)"_s,
                                u"Masa de la hoja H1"_s, u"RA de la hoja H1 (dBA)"_s, u"fff"_s};
    std::vector<std::unique_ptr<ui::Label>> labels;
    for (const QString &caption : captions) {
        for (const bool italic : {false, true}) {
            for (const double size : {7.5, 8.25, 9.75, 12.0}) {
                for (const QString &family : {u"verdana"_s, u"arial"_s, u"Myriad Pro"_s}) {
                    auto &l = *labels.emplace_back(std::make_unique<ui::Label>(&w.page, u"L"_s, int(labels.size())));
                    l.setFont(ui::Font{family, size, false, italic});
                    l.move(0.4 * double(labels.size() % 3), 0, 5, 5);
                    l.setAutoSize(true);
                    l.setCaption(caption);
                    EXPECT_TRUE(described(drawntext::check(w.form)).isEmpty())
                        << described(drawntext::check(w.form)).join(u'\n').toStdString();
                    l.setVisible(false);
                }
            }
        }
    }
}

// A combo field must show whole, for each item of its list, the words some other item lacks: the
// check reads each item as its field would draw it, whichever is chosen.
TEST(DrawnText, AComboFieldThatCutsAWordThatTellsItsItemApartIsFound)
{
    Window w;
    const QStringList slabs = {u"Forjado unidireccional con bovedilla cerámica, canto 25+5"_s,
                               u"Forjado unidireccional con bovedilla cerámica, canto 30+5"_s,
                               u"Forjado unidireccional con bovedilla de hormigón, canto 25+5"_s,
                               u"Losa maciza de hormigón armado, canto 20"_s};
    const QStringList leaves = {u"LH(5-6)"_s,   u"LH6"_s,   u"LH(7-9)"_s,   u"LH(>=10)"_s,   u"LHGF(5-6)"_s,
                                u"LHGF6"_s,     u"LHGF(7-9)"_s, u"LHGF(>=10)"_s, u"LM(11,5-13)"_s, u"LP(11,5-13)"_s};
    const auto combo = [](ui::Control &in, const QString &name, const QStringList &items, double top, double width) {
        auto c = std::make_unique<ui::ComboBox>(&in, name);
        c->setFont(ui::Font{u"Myriad Pro"_s, 9.75});
        c->move(10, top, width, 21);
        for (const QString &item : items)
            c->addItem(item);
        return c;
    };
    // Whole on the second line they may take, or on the two lines their height holds.
    const auto slab = combo(w.page, u"Slab"_s, slabs, 10, 244);
    slab->setMaxLines(2);
    const auto leaf = combo(w.page, u"Leaf"_s, leaves, 50, 58);
    leaf->setHeight(leaf->heightForLines(2));
    // The shared words left out, the infill and the depth kept.
    const auto forjado = combo(w.page, u"Forjado"_s, slabs.mid(0, 3), 90, 244);
    // Findings: a one-line leaf field cuts the range of the longer names; a frame cuts the second
    // line of a slab; a slab's second line grows over the label under it; a leaf of two bricks
    // shows only its first one whole.
    const auto narrow = combo(w.page, u"Narrow"_s, leaves, 130, 58);
    ui::Frame box(&w.page, u"Box"_s);
    box.setBorderStyle(0);
    box.move(300, 10, 260, 25);
    const auto clipped = combo(box, u"Clipped"_s, slabs, 2, 244);
    clipped->setMaxLines(2);
    const auto covering = combo(w.page, u"Covering"_s, slabs, 170, 244);
    covering->setMaxLines(2);
    ui::Label under(&w.page, u"Under"_s);
    w.label(under, u"Masa (kg/m2)"_s, 10, 193, 200, 16);
    // A leaf told from the others by its second brick: the first one alone does not tell it.
    const auto doubled = combo(w.page, u"Doubled"_s, {u"LP(24-28)"_s, u"LP(11,5-13) + LP(11,5-13)"_s}, 220, 102);

    const QStringList found = described(drawntext::check(w.form));
    const QStringList expected = {
        u"Narrow: drawn for \"LHGF(5-6)\" shows \"LHGF(…\", without \"LHGF(5-6)\" whole"_s,
        u"Narrow: drawn for \"LHGF(7-9)\""_s,
        u"Narrow: drawn for \"LHGF(>=10)\""_s,
        u"Narrow: drawn for \"LM(11,5-13)\""_s,
        u"Narrow: drawn for \"LP(11,5-13)\""_s,
        u"Clipped: drawn for \"Forjado unidireccional con bovedilla cerámica, canto 25+5\" shows \"Forjado unidireccional con bovedilla\", without \"cerámica,\" whole"_s,
        u"Clipped: drawn for \"Forjado unidireccional con bovedilla cerámica, canto 30+5\""_s,
        u"Clipped: drawn for \"Forjado unidireccional con bovedilla de hormigón, canto 25+5\""_s,
        u"Covering: grown for \"Forjado unidireccional con bovedilla cerámica, canto 25+5\", covers Under"_s,
        u"Covering: grown for \"Forjado unidireccional con bovedilla cerámica, canto 30+5\", covers Under"_s,
        u"Covering: grown for \"Forjado unidireccional con bovedilla de hormigón, canto 25+5\", covers Under"_s,
        u"Doubled: drawn for \"LP(11,5-13) + LP(11,5-13)\" shows \"LP(11,5-13) + LP(…\", without \"LP(11,5-13)\" whole 2 times"_s,
    };
    expectFindings(found, expected);
    // The findings hold whichever item is chosen.
    ASSERT_TRUE(ui::user::pick(*covering, 0).isEmpty());
    ASSERT_TRUE(ui::user::pick(*narrow, 8).isEmpty());
    const QStringList picked = described(drawntext::check(w.form));
    for (const QString &finding : found)
        EXPECT_TRUE(picked.contains(finding)) << finding.toStdString();
}

// ---- Along the walks ------------------------------------------------------------------------

std::vector<std::string> walkNames()
{
    std::vector<std::string> names;
    for (const QFileInfo &file : QDir(QStringLiteral(ARCILEX_TEST_WALKS_DIR)).entryInfoList({u"*.walk"_s}, QDir::Files, QDir::Name))
        names.push_back(file.completeBaseName().toStdString());
    return names;
}

QString walkPath(const std::string &name)
{
    return QDir(QStringLiteral(ARCILEX_TEST_WALKS_DIR)).filePath(QString::fromStdString(name) + u".walk"_s);
}

const QStringList &leafClasses = hollowBrickClasses();

// Runs the walk on the program folder, checking both windows after each line that changes what
// they show; gives the findings with the line where each first showed, and the walk's result.
// DRAWNTEXT_GRAB=FOLDER saves the window as it shows at the first line of each finding.
struct Checked
{
    walk::Result result;
    std::map<QString, int> firstLine;
    int mostClasses = 0; // the most leaf classes a shown list held at once
};

Checked checkAlong(const std::string &name, const QString &programFolder)
{
    const QString grab = qEnvironmentVariable("DRAWNTEXT_GRAB");
    desktop::setProgramFolder(programFolder);
    Checked out;
    std::set<size_t> seen;
    const std::function<void(const ui::Control &)> countClasses = [&](const ui::Control &c) {
        if (!c.visible())
            return;
        if (c.kind() == ui::Kind::ComboBox) {
            const auto &combo = static_cast<const ui::ComboBox &>(c);
            int classes = 0;
            for (int i = 0; i < combo.listCount(); ++i)
                classes += leafClasses.contains(combo.list(i));
            out.mostClasses = std::max(out.mostClasses, classes);
        }
        for (const ui::Control *child : c.children())
            countClasses(*child);
    };
    out.result = walk::runFile(walkPath(name), [&](AppContext &, int line) {
        for (const ui::Form *form : ui::Form::allForms()) {
            if ((form->name() != u"Form1"_s && form->name() != u"Form3"_s) || !form->visible())
                continue;
            if (!seen.insert(drawntext::fingerprint(*form)).second)
                continue; // the window shows as it showed before
            countClasses(*form);
            bool fresh = false;
            for (const drawntext::Finding &f : drawntext::check(*form))
                fresh |= out.firstLine.emplace(f.describe(), line).second;
            if (fresh && !grab.isEmpty() && form->widget())
                form->widget()->grab().save(QDir(grab).filePath(
                    u"%1-%2-%3.png"_s.arg(QString::fromStdString(name)).arg(line, 4, 10, QLatin1Char('0')).arg(form->name())));
        }
    });
    desktop::setProgramFolder({});
    return out;
}

QString reportOf(const Checked &checked)
{
    QStringList report;
    for (const auto &[finding, line] : checked.firstLine)
        report << u"line %1: %2"_s.arg(line).arg(finding);
    return report.join(u'\n');
}

class Walks : public ::testing::TestWithParam<std::string>
{
};

TEST_P(Walks, EveryCaptionShowsWhole)
{
    const Checked checked = checkAlong(GetParam(), qEnvironmentVariable("ARCILEX_PROGRAM_DIR"));
    EXPECT_TRUE(checked.result.passed) << checked.result.failures.join(u'\n').toStdString();
    EXPECT_TRUE(checked.firstLine.empty()) << checked.firstLine.size() << " captions do not show whole along "
                                           << GetParam() << ":\n" << reportOf(checked).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWalk, Walks, ::testing::ValuesIn(walkNames()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

// ---- On a catalogue whose leaf lists hold the eight hollow-brick classes ---------------------

// A program folder beside the built one whose catalogue holds, for every row with a hollow-brick
// leaf, the same row with each of the other seven classes in that leaf: every list that offers one
// class offers all eight, as a full catalogue's lists do. Made once, for every walk.
QString eightClassFolder()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (made)
        return dir.path();
    made = true;
    makeChangedProgramFolder(dir.path(), eightClassStatements());
    return dir.path();
}

// The walks that show leaf lists of hollow bricks.
std::vector<std::string> leafListWalks()
{
    std::vector<std::string> names;
    for (const std::string &name : walkNames()) {
        QFile file(walkPath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString &c : leafClasses)
            if (text.contains(u"\""_s + c + u"\""_s)) {
                names.push_back(name);
                break;
            }
    }
    return names;
}

class EightClassWalks : public ::testing::TestWithParam<std::string>
{
};

// The walks run on that catalogue as far as they go: their picks by name find their leaves, but
// what they expect of the sample's lists no longer holds, so only what shows is judged.
TEST_P(EightClassWalks, EveryLeafListShowsEachClassWhole)
{
    const Checked checked = checkAlong(GetParam(), eightClassFolder());
    EXPECT_EQ(checked.mostClasses, leafClasses.size()) << "a list of the walk held all eight classes";
    EXPECT_TRUE(checked.firstLine.empty()) << checked.firstLine.size() << " captions do not show whole along "
                                           << GetParam() << ":\n" << reportOf(checked).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EightClassCatalogue, EightClassWalks, ::testing::ValuesIn(leafListWalks()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

// ---- On catalogues changed by the walk -------------------------------------------------------

// The walks of tests/walks/catalogues run on a copy of the sample changed by their "# catalogue:"
// lines, as a manufacturer's catalogue could differ from it: each passes, and every caption shows
// whole along it.
std::vector<std::string> catalogueWalks()
{
    std::vector<std::string> names;
    const QDir folder(QDir(QStringLiteral(ARCILEX_TEST_WALKS_DIR)).filePath(u"catalogues"_s));
    for (const QFileInfo &file : folder.entryInfoList({u"*.walk"_s}, QDir::Files, QDir::Name))
        names.push_back("catalogues/" + file.completeBaseName().toStdString());
    return names;
}

class CatalogueWalks : public ::testing::TestWithParam<std::string>
{
};

TEST_P(CatalogueWalks, PassesAndEveryCaptionShowsWhole)
{
    QFile walk(walkPath(GetParam()));
    ASSERT_TRUE(walk.open(QIODevice::ReadOnly));
    const QString sql = catalogueChanges(QString::fromUtf8(walk.readAll()));
    ASSERT_FALSE(sql.isEmpty()) << "the walk changes nothing";

    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(makeChangedProgramFolder(dir.path(), sql));

    const Checked checked = checkAlong(GetParam(), dir.path());
    EXPECT_TRUE(checked.result.passed) << checked.result.failures.join(u'\n').toStdString();
    EXPECT_TRUE(checked.firstLine.empty()) << checked.firstLine.size() << " captions do not show whole along "
                                           << GetParam() << ":\n" << reportOf(checked).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ChangedCatalogue, CatalogueWalks, ::testing::ValuesIn(catalogueWalks()),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             return info.param.substr(std::string("catalogues/").size());
                         });

} // namespace
