// The report prints each answer beside the question its step asked, in the step's words: read
// from the screens at the end of a whole project of each building type, every question answered
// is on a page of the element it asks about (as the page picture draws it or as the composer
// stamps it), and every question the export prints is one the screens asked.

#include "app/walkrunner.h"
#include "platform/desktop/desktop.h"
#include "platform/fonts/fonts.h"
#include "questions/questions.h"
#include "reports/compose.h"
#include "reports/engine/stamp.h"
#include "reports/reports.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

namespace {

// A question of a step page, answered or not, and the layout of the report page that tells the
// element it asks about.
struct Asked
{
    QString question; // on one line
    bool answered = false;
    QString layout;
};

bool either(const ui::OptionButton &a, const ui::OptionButton &b)
{
    return a.value() || b.value();
}

// The questions the screens show where the project ends, for every tab of every step a report
// page tells. A question whose label is not shown (its own Visible flag off) was not asked.
std::vector<Asked> askedOnScreen(const shell::Form1 &f)
{
    std::vector<Asked> out;
    const auto add = [&out](const ui::Label &label, bool answered, const char16_t *layout) {
        if (label.visible())
            out.push_back({questions::oneLine(label.caption()), answered, QString::fromUtf16(layout)});
    };
    add(f.TitPaso(21), either(f.Paso00_Option01(0), f.Paso00_Option01(1)), u"proyecto");
    add(f.Paso00_Label02, either(f.Paso00_Option02(0), f.Paso00_Option02(1)), u"proyecto");
    for (int t = 1; t <= f.Paso02_Frame01.count(); ++t) {
        add(f.Paso02_Label05(t), either(f.Paso02_OptionA(t), f.Paso02_OptionB(t)), u"fachada_1");
        add(f.Paso02_Label04(t), f.Paso02_OptionA(t).value() && f.Paso02_Combo01(t).listIndex() >= 0, u"fachada_1");
    }
    for (int t = 1; t <= 5; ++t) {
        add(f.Paso03_Label04(t), either(f.Paso03_Option04(t), f.Paso03_Option05(t)), u"cubierta");
        add(f.Paso04_Label02(t), either(f.Paso04_Option01(t), f.Paso04_Option02(t)), u"medianeria");
        add(f.Paso05_Label02(t), either(f.Paso05_Option01(t), f.Paso05_Option02(t)), u"muro_terreno");
        add(f.Paso17b_Label02(t), either(f.Paso17b_Option01(t), f.Paso17b_Option02(t)), u"recinto");
        const bool a = f.Paso17b_RI1(t).value() == 1;
        add(f.Paso17b_Label03(t), either(f.Paso17b_Option03(t), f.Paso17b_Option04(t)), a ? u"recinto_a" : u"recinto_b");
        add(f.Paso17b_Label04(t), a && either(f.Paso17b_Option05(t), f.Paso17b_Option06(t)), u"recinto_a");
    }
    add(f.Paso06_Label02(1), either(f.Paso06_Option01(1), f.Paso06_Option02(1)), u"suelo_aire");
    const bool answered[4] = {either(f.Paso07_OptionA(0), f.Paso07_OptionA(1)),
                              either(f.Paso08_OptionA(0), f.Paso08_OptionA(1)),
                              either(f.Paso10_OptionA(0), f.Paso10_OptionA(1)),
                              either(f.Paso11_OptionA(0), f.Paso11_OptionA(1))};
    const ui::Frame *frames[4] = {&f.Paso07_Frame01, &f.Paso08_Frame01, &f.Paso10_Frame01, &f.Paso11_Frame01};
    const ui::Label *labels[4] = {&f.Paso07_Label03, &f.Paso08_Label03, &f.Paso10_Label03, &f.Paso11_Label03};
    for (int k = 0; k < 4; ++k)
        if (frames[k]->visible())
            add(*labels[k], answered[k], u"separadora_1");
    return out;
}

// What a page prints: the texts of its picture's printed form and the texts stamped on it.
QStringList printed(const Page &page, const Catalogue &catalogue)
{
    QStringList texts;
    if (const Layout *layout = catalogue.forPicture(page.picture))
        for (const Artwork &a : layout->artwork)
            if (a.kind == Artwork::Label && a.when.empty())
                texts << a.text;
    for (const Operation &op : page.operations)
        if (const auto *s = std::get_if<Stamp>(&op))
            texts << s->text;
    return texts;
}

struct Project
{
    const char *walk;
    int buildingType;
};

void PrintTo(const Project &p, std::ostream *os)
{
    *os << p.walk;
}

class StepQuestions : public ::testing::TestWithParam<Project>
{
};

TEST_P(StepQuestions, AreThoseTheReportPrints)
{
    const QString path = QDir(QString::fromUtf8(ARCILEX_TEST_WALKS_DIR)).filePath(QString::fromUtf8(GetParam().walk));
    desktop::setProgramFolder(qEnvironmentVariable("ARCILEX_PROGRAM_DIR"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int last = 0;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (int n = 0; n < int(lines.size()); ++n)
        if (!lines[n].trimmed().isEmpty() && !lines[n].trimmed().startsWith(u'#'))
            last = n + 1;
    std::vector<Asked> asked;
    Recording export_;
    const walk::Result result = walk::runFile(path, [&](AppContext &ctx, int line) {
        if (line != last || !asked.empty())
            return;
        asked = askedOnScreen(*ctx.form1);
        const int kept = ctx.report.NumPagina;
        ctx.report.NumPagina = 0;
        composeReport(ctx, export_, 0);
        ctx.report.NumPagina = kept;
        EXPECT_EQ(ctx.form1->Paso01_Option01(GetParam().buildingType).value(), 1);
    });
    desktop::setProgramFolder({});
    ASSERT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
    ASSERT_FALSE(asked.empty()) << "the walk did not reach its last line";

    const Catalogue catalogue = Catalogue::compiled();
    std::map<QString, std::vector<QStringList>> byLayout; // the texts of each page, by its layout
    std::set<QString> printedQuestions;
    for (const Page &p : export_.pages) {
        const Layout *layout = catalogue.forPicture(p.picture);
        ASSERT_TRUE(layout) << p.picture.toStdString();
        const QStringList texts = printed(p, catalogue);
        byLayout[layout->name].push_back(texts);
        for (const QString &text : texts)
            if (text.startsWith(u'¿'))
                printedQuestions.insert(questions::oneLine(text));
    }

    std::set<QString> onScreen;
    int answered = 0;
    for (const Asked &a : asked) {
        onScreen.insert(a.question);
        if (!a.answered)
            continue;
        ++answered;
        const auto pages = byLayout.find(a.layout);
        ASSERT_NE(pages, byLayout.end()) << "no page " << a.layout.toStdString() << " for " << a.question.toStdString();
        const bool found = std::any_of(pages->second.begin(), pages->second.end(),
                                       [&](const QStringList &texts) { return texts.contains(a.question); });
        EXPECT_TRUE(found) << a.layout.toStdString() << ": " << a.question.toStdString();
    }
    EXPECT_GE(answered, 6) << "the project answers the questions of its steps";
    for (const QString &q : printedQuestions)
        EXPECT_TRUE(onScreen.count(q)) << "the report asks what no screen asked: " << q.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Reports, StepQuestions,
                         ::testing::Values(Project{"project_tall.walk", 0}, Project{"project_semidetached.walk", 1},
                                           Project{"project_independent.walk", 2}, Project{"project_detached.walk", 3}),
                         [](const ::testing::TestParamInfo<Project> &info) {
                             return QString::fromUtf8(info.param.walk).section(u'.', 0, 0).toStdString();
                         });

// Every question a page prints from the table lies whole on the page, within its margins.
TEST(StepQuestions, FitThePagesThatPrintThem)
{
    const Catalogue c = Catalogue::compiled();
    std::set<QString> all;
    for (questions::Question q : questions::all())
        all.insert(questions::oneLine(questions::text(q)));
    int seen = 0;
    for (const QString &picture : c.pictures()) {
        for (const Artwork &a : c.forPicture(picture)->artwork) {
            if (a.kind != Artwork::Label || !all.count(questions::oneLine(a.text)))
                continue;
            ++seen;
            const QRect drawn(labelCorner(a), textExtent(labelStyle(a).font(), a.text));
            EXPECT_GE(drawn.left(), 100) << picture.toStdString() << ": " << a.text.toStdString();
            EXPECT_LE(drawn.right(), 1140) << picture.toStdString() << ": " << a.text.toStdString();
        }
    }
    EXPECT_GE(seen, 40) << "the questions of every building type's pages";
}

} // namespace
