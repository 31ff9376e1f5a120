/*
 * Gives report tests a context whose dialogs, document opening and modal forms are answered by
 * hooks that record what happened, so nothing waits for a user. A test ticks answers on the forms,
 * and compose runs the composer of the ticked building type into a Recording. The other helpers
 * read that recording: pages names and numbers its pages, pageOf picks one, and expectStamps and
 * expectRings compare its operations, in order, with tables. Answers, counters and recordings meet
 * in the one shared context, so answers must be set before composing.
 */
#include "reporttest.h"

#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "reports/reports.h"
#include "shell/form1.h"
#include "shell/noticewindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

void ReportTest::SetUp()
{
    ContextTest::SetUp();
    form3();
    documents = QDir(dir.path()).filePath(u"Documentos"_s);
    QDir().mkpath(documents);
    desktop::setDocumentsFolder(documents);
    // Each prompt uses up one queued answer; once the queue is empty the dialog returns an empty
    // path, which stands for cancel. With one answer queued, a second prompt is cancelled.
    desktop::setSaveDialogHook([this](const QString &, const QString &filter) {
        savePrompts << filter;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    });
    // openResult is read at each call, so a test may change it between two exports.
    desktop::setOpenHook([this](const QString &path) {
        opened << path;
        return openResult;
    });
    // A modal form is hidden at once instead of waiting for a click; the text of a notice is kept
    // first, so tests can check it afterwards.
    ui::Form::setModalHandler([this](ui::Form &form) {
        if (auto *notice = dynamic_cast<shell::Form4 *>(&form))
            notices << notice->Avisos_Texto;
        form.hide();
    });
    reports::wire(*ctx);
}

// The hooks hold a pointer to this fixture and are set outside it, so they are cleared here; one
// left behind would be called on a destroyed object by the next test.
void ReportTest::TearDown()
{
    ui::Form::setModalHandler({});
    desktop::setSaveDialogHook({});
    desktop::setOpenHook({});
    desktop::setDocumentsFolder({});
    modal.reset();
    ContextTest::TearDown();
}

void ReportTest::copyPagePictures()
{
    const QString from = QDir(QString::fromUtf8(ARCILEX_TEST_PROGRAM_DIR)).filePath(u"Imagenes/Informes"_s);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString to = QDir(picturesFolder()).filePath(QDir(from).relativeFilePath(file));
        // QFile::copy creates no folders and refuses to overwrite, so the subfolder is made first
        // and a second call in the same test would fail.
        QDir().mkpath(QFileInfo(to).absolutePath());
        ASSERT_TRUE(QFile::copy(file, to)) << to.toStdString();
    }
}

QString ReportTest::picturesFolder() const
{
    return QDir(dir.path()).filePath(u"Imagenes/Informes"_s);
}

QString ReportTest::programFile(const QString &relative) const
{
    return QDir(dir.path()).filePath(relative);
}

reports::Recording ReportTest::compose(int noTypeFallback)
{
    reports::Recording r;
    // Page numbers count on from this counter; without the reset a second composition would not
    // start at page 1, which pages checks.
    ctx->report.NumPagina = 0;
    int type = noTypeFallback;
    // Runs downwards without stopping, so the lowest ticked type wins: with 1 and 3 ticked the
    // result is 1. With none ticked the fallback stays, and it must be 0 to 3 because it indexes
    // the table below.
    for (int i = 3; i >= 0; --i)
        if (f().Paso01_Option01(i).value() == 1)
            type = i;
    void (*const composers[])(AppContext &, reports::PageSink &) = {reports::Informe_EnAltura, reports::Informe_Adosado,
                                                                   reports::Informe_AdosadosIndep, reports::Informe_Aislado};
    composers[type](*ctx, r);
    return r;
}

QStringList ReportTest::sequence(const reports::Recording &r) const
{
    QStringList out;
    for (const reports::Page &p : r.pages)
        out << p.picture;
    return out;
}

std::vector<reports::Ring> rings(const reports::Page &page)
{
    std::vector<reports::Ring> out;
    for (const reports::Operation &op : page.operations)
        if (const auto *r = std::get_if<reports::Ring>(&op))
            out.push_back(*r);
    return out;
}

QStringList stampTexts(const reports::Page &page)
{
    QStringList out;
    for (const reports::Operation &op : page.operations)
        if (const auto *s = std::get_if<reports::Stamp>(&op))
            out << s->text;
    return out;
}

// Gives the first match in print order. The pointer leads into the page, so it is valid only as
// long as the page is.
const reports::Stamp *stampAt(const reports::Page &page, int x, int y)
{
    for (const reports::Operation &op : page.operations)
        if (const auto *s = std::get_if<reports::Stamp>(&op); s && s->x == x && s->y == y)
            return s;
    return nullptr;
}

TypeReportTest::TypeReportTest(QString folder)
    : m_folder(std::move(folder))
{
}

void TypeReportTest::installationRoom(int tab, bool si, int configuration, int value)
{
    f().Paso17b_Option01(tab).setValue(si);
    f().Paso17b_Option02(tab).setValue(!si);
    // The parameter hides the method of the same name, hence the explicit this.
    this->configuration(tab, configuration, value);
}

void TypeReportTest::configuration(int tab, int configuration, int value)
{
    ui::ImageOption *buttons[] = {&f().Paso17b_RI1(tab), &f().Paso17b_RI2(tab), &f().Paso17b_RI3(tab),
                                  &f().Paso17b_RI4(tab)};
    // Configurations count from 1 and buttons from 0: configuration 3 with value 1 sets 0, 0, 1,
    // 0, and configuration 0 matches no button and clears all four.
    for (int k = 0; k < 4; ++k)
        buttons[k]->setValue(k + 1 == configuration ? value : 0);
}

void TypeReportTest::roomSolution(int tab, int m, int ra, const QStringList &columns)
{
    const size_t t = size_t(tab);
    ctx->state.Paso17b_Familia[t] = 1;
    ctx->state.Paso17b_PV_m[t] = m;
    ctx->state.Paso17b_PV_RA[t] = ra;
    // value() returns an empty string past the end of the list, so a short list leaves the
    // remaining columns blank and also clears what an earlier call put there.
    for (int c = 1; c <= 10; ++c)
        ctx->state.Paso17b_c[t][size_t(c)] = columns.value(c - 1);
}

reports::Recording TypeReportTest::everyPart(int type, int facades)
{
    // The old context goes before SetUp builds the next, so references taken from f() or ctx
    // before this call must not be used after it.
    ctx.reset();
    SetUp();
    buildingType(type);
    for (int t = 1; t <= facades; ++t)
        f().Paso02_OptionA(t).setValue(true);
    f().Paso03_Option05(1).setValue(true);
    f().Paso04_Option02(1).setValue(true);
    f().Paso05_Option02(1).setValue(true);
    f().Paso06_Option02(1).setValue(true);
    for (int step = 1; step <= 19; ++step)
        f().Menu_Pasos(step).setEnabled(true);
    f().RA_Cub_Desf = 9999;
    for (int tab = 1; tab <= 4; ++tab)
        installationRoom(tab, true, tab);
    return compose();
}

std::vector<TypeReportTest::At> TypeReportTest::underRoofQuestion()
{
    const reports::Catalogue catalogue = reports::Catalogue::compiled();
    const reports::Layout *page = catalogue.forPicture(u"01 Edificios en altura/Pag 22.jpg"_s);
    std::vector<At> out;
    // Artwork texts come first and mark words after them; expectStamps compares in order, so the
    // result has to be joined in that same order.
    for (const reports::Artwork &a : page->artwork) {
        if (a.when.all.contains(u"cubierta"_s)) {
            const QPoint corner = reports::labelCorner(a);
            out.push_back({corner.x(), corner.y(), a.text});
        }
    }
    for (const reports::Mark &m : page->marks) {
        if (m.wordWhen.all.contains(u"cubierta"_s)) {
            const QPoint corner = reports::markWordCorner(m);
            out.push_back({corner.x(), corner.y(), m.word});
        }
    }
    return out;
}

std::vector<TypeReportTest::At> TypeReportTest::roomQuestion(bool asked)
{
    const reports::Catalogue catalogue = reports::Catalogue::compiled();
    const reports::Layout *page = catalogue.forPicture(u"01 Edificios en altura/Pag 21.jpg"_s);
    const QString flag = asked ? u"pregunta"_s : u"!pregunta"_s;
    std::vector<At> out;
    // Follows the page's own item order, where texts and rings may alternate, and uses each index
    // in the list its kind names; other kinds are passed over.
    for (const reports::LayoutItem &item : page->items) {
        if (item.kind == reports::LayoutItem::Art) {
            const reports::Artwork &a = page->artwork[size_t(item.index)];
            if (a.when.all.contains(flag)) {
                const QPoint corner = reports::labelCorner(a);
                out.push_back({corner.x(), corner.y(), a.text});
            }
        } else if (item.kind == reports::LayoutItem::Ring) {
            const reports::Mark &m = page->marks[size_t(item.index)];
            if (m.wordWhen.all.contains(flag)) {
                const QPoint corner = reports::markWordCorner(m);
                out.push_back({corner.x(), corner.y(), m.word});
            }
        }
    }
    return out;
}

QString TypeReportTest::shortName(const QString &picture) const
{
    // Takes what follows the last space and drops the four characters of ".jpg": "Pag 03.jpg"
    // gives "03", which becomes "D3" for a detail page, "03" in the test's own folder and "T03"
    // elsewhere.
    const QString number = picture.mid(picture.lastIndexOf(u' ') + 1).chopped(4);
    if (picture.startsWith(u"Detalles Calmuro/"_s))
        return u"D"_s + number.right(1);
    return picture.startsWith(m_folder + u'/') ? number : u"T"_s + number;
}

QString TypeReportTest::pages(const reports::Recording &r)
{
    QStringList names;
    for (size_t i = 0; i < r.pages.size(); ++i) {
        names << shortName(r.pages[i].picture);
        EXPECT_EQ(r.pages[i].number, int(i + 1)) << r.pages[i].picture.toStdString();
    }
    // The counter belongs to the current context, so the recording must be the latest one
    // composed.
    EXPECT_EQ(ctx->report.NumPagina, int(r.pages.size()));
    return names.join(u' ');
}

const reports::Page &TypeReportTest::pageOf(const reports::Recording &r, const QString &name, int n) const
{
    for (const reports::Page &p : r.pages)
        if (shortName(p.picture) == name && n-- == 0)
            return p;
    ADD_FAILURE() << "no page " << name.toStdString();
    // Static, so that the reference returned after a failure still refers to a living page.
    static const reports::Page none;
    return none;
}

void TypeReportTest::expectStamps(const reports::Page &p, const std::vector<At> &expected, int footerNumber)
{
    QStringList want;
    for (const At &a : expected)
        want << u"(%1,%2) %3"_s.arg(a.x).arg(a.y).arg(a.text);
    // A project without a name prints the dash in the footer's box.
    const QString name = f().Datos_Text01(0).text();
    // The footer's stamps are expected last, and a name is compared as typed, spaces included;
    // trimming only decides whether it counts as empty.
    want << u"(200,1596) %1"_s.arg(name.trimmed().isEmpty() ? u"---"_s : name)
         << u"(1101,1596) %1"_s.arg(reports::pageNumberText(footerNumber ? footerNumber : p.number));
    QStringList got;
    for (const reports::Operation &op : p.operations)
        if (const auto *s = std::get_if<reports::Stamp>(&op))
            got << u"(%1,%2) %3"_s.arg(s->x).arg(s->y).arg(s->text);
    // Comparing one joined text checks number, order, place and wording together, and a failure
    // shows the differing lines.
    EXPECT_EQ(got.join(u"\n"_s).toStdString(), want.join(u"\n"_s).toStdString()) << p.picture.toStdString();
}

std::vector<TypeReportTest::At> TypeReportTest::dashes(const std::vector<QPoint> &boxes)
{
    std::vector<At> out;
    for (const QPoint &b : boxes)
        out.push_back({b.x(), b.y(), u"---"_s});
    return out;
}

std::vector<TypeReportTest::At> TypeReportTest::joined(std::initializer_list<std::vector<At>> parts)
{
    std::vector<At> out;
    for (const std::vector<At> &part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

void TypeReportTest::expectRings(const reports::Page &p, const std::vector<RingAt> &expected)
{
    const std::vector<reports::Ring> got = rings(p);
    // Stops here on a different count, since the loop indexes both lists by the same i.
    ASSERT_EQ(got.size(), expected.size()) << p.picture.toStdString();
    for (size_t i = 0; i < got.size(); ++i) {
        const std::string where = p.picture.toStdString() + " ring " + std::to_string(i);
        EXPECT_NEAR(got[i].cx, expected[i].x, 0.01) << where;
        EXPECT_NEAR(got[i].cy, expected[i].y, 0.01) << where;
        EXPECT_EQ(got[i].radius, expected[i].radius) << where;
        EXPECT_EQ(got[i].ratio, expected[i].ratio) << where;
        EXPECT_EQ(got[i].colour, reports::markColour) << where;
        EXPECT_EQ(got[i].lineWidth, 3) << where;
    }
}
