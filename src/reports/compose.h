#pragma once

// What a report or form composer is written with.
//
// A composer keeps only the flow in code: which pages, in which order, for which tabs, under
// which conditions. What a page prints and where is data: the page's layout under
// data/reports/layouts, drawn under its picture as data/reports/maps says. A composer:
//
//     void Informe_Ejemplo(AppContext &ctx, PageSink &out)
//     {
//         PageCycle pc(ctx, out);                 // page counter from NumPagina
//         const QString prefix = u"02 Adosados/Pag "_s;
//         pc.page(prefix + u"01.jpg"_s);          // fields and marks without conditions
//         for (int t = 1; t <= 5; ++t) {
//             Scope s;
//             s.tab = t;                          // "(t)" in the layout's sources
//             s.flag(u"si"_s, answeredYes(t));    // "when=si" / "when=!si" in the layout
//             s.value(u"desc"_s, gathered);       // "val:desc"
//             if (answered(t))
//                 pc.page(prefix + u"04.jpg"_s, s);
//             pc.yield();                         // once per pass of a tab loop
//         }
//         detailPages(pc);                        // the eight shared detail pages
//         pc.finish();                            // NumPagina = the last page's number
//     }
//
// A continuation receives the same PageCycle by reference. Each page: the layout's items in
// file order (fields whose condition holds are stamped, marks whose condition holds are
// ringed), then the footer with the next page number, then the page goes to the sink. Nothing
// here draws or writes: the export rasterizes and writes the pages afterwards.

#include "formulas/formulas.h"
#include "reports/engine/layout.h"
#include "reports/engine/page.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

struct AppContext;

namespace ui {
class Control;
}

namespace reports {

// What a control shows, as the report prints it: a label's caption while its own Visible flag
// is on, a text box's text, a combo box's text when it holds an item, a selected option
// button's caption; otherwise the empty text.
QString TextoControl(const ui::Control &control);

// The layer formula a chooser page shows for an element (the page of `step`, at the tab; 0 for a
// page without tabs), joined as the report pages join it: the controls the element's formula
// names, in its order.
QString formulaShown(const AppContext &ctx, formulas::Element element, int step, int tab = 0);

// A value as number text: its digits after one blank, or after a minus sign (45 gives " 45").
QString numberText(int value);
// A measured value as number text, its decimals after a decimal comma (60.4 gives " 60,4",
// 65.0 gives " 65"); "---" for a value that is no number.
QString decimalText(double value);
// A text box's text read as a number, rounded to a whole one (halves to the even neighbour) and
// printed as number text ("12.5" gives " 12"); "---" when it holds no number (a leaf value before
// a value level was chosen).
QString wholeNumberText(const QString &text);
// A number the user typed, as the program writes it everywhere (queries::numberText): "12.5"
// gives "12,5", ".5" "0,5", "3." "3"; a text that is no number as it is.
QString typedDecimalText(const QString &text);
// The footer's page number: two digits below 10 ("09"), else the digits ("10").
QString pageNumberText(int number);

// The chooser gave the solution of the tab's installation room in configuration A: its page was
// accepted for the tab's present answers with a wall at a value level (mass and RA not both 0)
// and a covering combination. Where it did not, the room's report page says so, its values
// print "---" and the form claims no limit for it.
bool installationRoomChosen(const AppContext &ctx, int tab);

// The texts a composer gives a page beyond the controls.
struct Scope
{
    int tab = 0;               // the "(t)" of the sources and the "tab" source
    QStringList flags;         // conditions of fields and marks
    QHash<QString, QString> values; // "val:name" sources

    Scope &flag(const QString &name, bool on = true);
    Scope &value(const QString &name, const QString &text);
};

// Receives the composed pages in order.
class PageSink
{
public:
    virtual ~PageSink() = default;
    virtual void page(Page page) = 0;
    // A page composed but never emitted: it takes no number and is not written.
    virtual void dropped(Page page) { (void)page; }
};

// Keeps every page: the export's list, and the recording canvas of the tests.
class Recording : public PageSink
{
public:
    void page(Page page) override { pages.push_back(std::move(page)); }
    void dropped(Page page) override { droppedPages.push_back(std::move(page)); }

    std::vector<Page> pages;
    std::vector<Page> droppedPages;
};

// The page cycle of one composer and its continuations.
class PageCycle
{
public:
    // The counter starts from NumPagina; the layouts are those compiled into the program.
    PageCycle(AppContext &ctx, PageSink &sink);
    PageCycle(AppContext &ctx, PageSink &sink, const Catalogue &catalogue);

    // One page on a picture ("01 Edificios en altura/Pag 02.jpg"): the layout's items whose
    // conditions hold, the footer with the next number, handed to the sink.
    void page(const QString &picture, const Scope &scope = {});
    // The same page composed but not emitted: no number, no footer, not written.
    void drop(const QString &picture, const Scope &scope = {});
    // Once per pass of a tab loop: lets the window repaint (no user input runs).
    void yield();
    // The last procedure of a composer: NumPagina takes the counter.
    void finish();

    int counter() const { return m_counter; }
    // A field's text before the stamp's rules.
    QString text(const Field &field, const Scope &scope) const;

private:
    std::vector<Operation> compose(const Layout &layout, const Scope &scope) const;
    const Layout &layoutOf(const QString &picture) const;

    AppContext &m_ctx;
    PageSink &m_sink;
    Catalogue m_ownCatalogue;
    const Catalogue &m_catalogue;
    int m_counter = 0;
};

// The eight detail pages that end every building-type report.
void detailPages(PageCycle &pc);

} // namespace reports
