// Every caption of the main window and the chooser shows whole: checked on small windows made
// here, then along every walk of tests/walks, after every line.
#include "drawntext.h"

#include "app/walkrunner.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/useractions.h"
#include "shell/context.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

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
    option.setCaption(u"Valores Mínimos: m 350(Kg/m2) / R 64(dBA) garantizados por TODOS los ladrillos"_s);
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
    ASSERT_EQ(found.size(), expected.size()) << found.join(u'\n').toStdString();
    for (qsizetype i = 0; i < found.size(); ++i)
        EXPECT_TRUE(found[i].startsWith(expected[i])) << found[i].toStdString();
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

TEST(DrawnText, AComboFieldThatShowsItsTextAsAnotherItemIsFound)
{
    Window w;
    const QStringList slabs = {u"Forjado unidireccional con bovedilla cerámica, canto 25+5"_s,
                               u"Forjado unidireccional con bovedilla cerámica, canto 30+5"_s,
                               u"Losa maciza de hormigón armado, canto 20"_s};
    const QStringList leaves = {u"LM(11,5-13)"_s, u"LP(11,5-13)"_s};
    const auto combo = [&w](const QString &name, const QStringList &items, double top, double width) {
        auto c = std::make_unique<ui::ComboBox>(&w.page, name);
        c->setFont(ui::Font{u"Myriad Pro"_s, 9.75});
        c->move(10, top, width, 21);
        for (const QString &item : items)
            c->addItem(item);
        return c;
    };
    // Shortened, each slab and each leaf still reads as itself.
    const auto slab = combo(u"Slab"_s, slabs, 10, 244);
    const auto leaf = combo(u"Leaf"_s, leaves, 40, 46);
    // Too narrow for a letter: every leaf shows the same nothing.
    const auto narrow = combo(u"Narrow"_s, leaves, 70, 24);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ui::user::pick(*slab, i).isEmpty());
        ASSERT_TRUE(ui::user::pick(*leaf, i).isEmpty());
        ASSERT_TRUE(ui::user::pick(*narrow, i).isEmpty());
        const QStringList found = described(drawntext::check(w.form));
        ASSERT_EQ(found.size(), 1) << found.join(u'\n').toStdString();
        EXPECT_TRUE(found[0].startsWith(u"Narrow: shows "_s)) << found[0].toStdString();
        EXPECT_TRUE(found[0].endsWith(u"alike for \"%1\" and \"%2\""_s.arg(leaves[i], leaves[1 - i])))
            << found[0].toStdString();
    }
}

// ---- Along the walks ------------------------------------------------------------------------

std::vector<std::string> walkNames()
{
    std::vector<std::string> names;
    for (const QFileInfo &file : QDir(QStringLiteral(ARCILEX_TEST_WALKS_DIR)).entryInfoList({u"*.walk"_s}, QDir::Files, QDir::Name))
        names.push_back(file.completeBaseName().toStdString());
    return names;
}

class Walks : public ::testing::TestWithParam<std::string>
{
};

// DRAWNTEXT_GRAB=FOLDER saves the window as it shows at the first line of each finding.
TEST_P(Walks, EveryCaptionShowsWhole)
{
    const QString path = QDir(QStringLiteral(ARCILEX_TEST_WALKS_DIR)).filePath(QString::fromStdString(GetParam()) + u".walk"_s);
    const QString grab = qEnvironmentVariable("DRAWNTEXT_GRAB");
    desktop::setProgramFolder(qEnvironmentVariable("ARCILEX_PROGRAM_DIR"));
    std::set<size_t> seen;
    std::map<QString, int> firstLine; // finding -> the walk line where it first showed
    const walk::Result result = walk::runFile(path, [&](AppContext &, int line) {
        for (const ui::Form *form : ui::Form::allForms()) {
            if ((form->name() != u"Form1"_s && form->name() != u"Form3"_s) || !form->visible())
                continue;
            if (!seen.insert(drawntext::fingerprint(*form)).second)
                continue; // the window shows as it showed before
            bool fresh = false;
            for (const drawntext::Finding &f : drawntext::check(*form))
                fresh |= firstLine.emplace(f.describe(), line).second;
            if (fresh && !grab.isEmpty() && form->widget())
                form->widget()->grab().save(QDir(grab).filePath(
                    u"%1-%2-%3.png"_s.arg(QString::fromStdString(GetParam())).arg(line, 4, 10, QLatin1Char('0')).arg(form->name())));
        }
    });
    desktop::setProgramFolder({});
    EXPECT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
    QStringList report;
    for (const auto &[finding, line] : firstLine)
        report << u"line %1: %2"_s.arg(line).arg(finding);
    EXPECT_TRUE(report.isEmpty()) << report.size() << " captions do not show whole along " << path.toStdString()
                                  << ":\n" << report.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWalk, Walks, ::testing::ValuesIn(walkNames()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

} // namespace
