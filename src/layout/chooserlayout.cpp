#include "layout/chooserlayout.h"

#include "chooser/form3.h"
#include "layout/layout.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace layout {

using namespace chooserpage;

void Form3_Resize(AppContext &ctx)
{
    if (!ctx.form1 || !ctx.form3)
        return;
    chooser::Form3 &f = *ctx.form3;
    const shell::Form1 &main = *ctx.form1;

    f.MargenIz = main.MargenIz;
    // The chooser lies exactly over the main window. A size change runs this pass again, nested;
    // every run sets the same values, so the outer run ends with the same layout.
    f.setWidth(main.width());
    f.setHeight(main.height());
    f.setTop(main.top());
    f.setLeft(main.left());

    placeFurniture(f, main);
    placePageFrames(f);
    placeFacades(f);
    placeRoofs(f);
    placePartyWalls(f);
    placeGroundWalls(f);
    placeOutdoorFloors(f);
    placeSeparatingWalls(f, main);
    placeCommonZoneWalls(f);
    Form3_ResizePasos10yss(ctx);
}

void Form3_ResizePasos10yss(AppContext &ctx)
{
    if (!ctx.form1 || !ctx.form3)
        return;
    chooser::Form3 &f = *ctx.form3;
    placeUnderRoofWalls(f, *ctx.form1);
    placeUnderRoofCommonZoneWalls(f);
    placeInteriorPartitions(f);
    placeBaseSlab(f);
    placeInstallationRooms(f);
    fitDescriptions(f);
}

void F3_VistaDePaso(AppContext &ctx)
{
    if (!ctx.form3)
        return;
    chooser::Form3 &f = *ctx.form3;

    // The block of the first visible page, in the order of the steps.
    using Block = void (*)(AppContext &, chooser::Form3 &);
    static constexpr std::pair<int, Block> pages[] = {
        {0, refreshFacades},           {1, refreshRoofs},
        {2, refreshPartyWalls},        {3, refreshGroundWalls},
        {6, refreshOutdoorFloors},     {4, refreshSeparatingWalls},
        {7, refreshCommonZoneWalls},   {9, refreshUnderRoofWalls},
        {10, refreshUnderRoofCommonZoneWalls}, {11, refreshInteriorPartitions},
        {5, refreshBaseSlab},          {12, refreshInstallationRooms},
    };
    bool pageRefreshed = false;
    for (const auto &[frame, block] : pages) {
        if (f.Frame_Pasos(frame).visible()) {
            block(ctx, f);
            pageRefreshed = true;
            break;
        }
    }
    // The second installation-room page, or none: no page draws lines.
    if (!pageRefreshed) {
        for (int i : f.PictHor.indices()) {
            f.PictHor(i).setTop(parked);
            f.PictVert(i).setLeft(parked);
            desktop::yield();
        }
    }

    refreshCommon(ctx, f);
}

namespace chooserpage {

// ---- Cells -------------------------------------------------------------------------------

Cell::Cell(double px)
    : m_set(true)
    , m_constant(px)
{
}

Cell Cell::term(const ui::Control *control, Source source)
{
    Cell c;
    c.m_set = true;
    c.m_terms[0] = Term{control, source, 1};
    c.m_count = 1;
    return c;
}

Cell topOf(const ui::Control &c) { return Cell::term(&c, Cell::Source::Top); }
Cell leftOf(const ui::Control &c) { return Cell::term(&c, Cell::Source::Left); }
Cell widthOf(const ui::Control &c) { return Cell::term(&c, Cell::Source::Width); }
Cell heightOf(const ui::Control &c) { return Cell::term(&c, Cell::Source::Height); }
Cell margin() { return Cell::term(nullptr, Cell::Source::Margin); }

Cell operator+(Cell a, const Cell &b)
{
    if (a.m_count + b.m_count > int(a.m_terms.size()))
        throw ui::Error(QStringLiteral("Demasiados términos en una celda de posición."));
    for (int i = 0; i < b.m_count; ++i)
        a.m_terms[std::size_t(a.m_count++)] = b.m_terms[std::size_t(i)];
    a.m_constant += b.m_constant;
    a.m_set = true;
    return a;
}

Cell operator-(Cell a, const Cell &b)
{
    return a + (-1.0 * b);
}

Cell operator*(double factor, Cell a)
{
    a.m_constant *= factor;
    for (int i = 0; i < a.m_count; ++i)
        a.m_terms[std::size_t(i)].factor *= factor;
    return a;
}

double Cell::value(const chooser::Form3 &f) const
{
    double v = m_constant;
    for (int i = 0; i < m_count; ++i) {
        const Term &t = m_terms[std::size_t(i)];
        double x = 0;
        switch (t.source) {
        case Source::Top: x = t.control->top(); break;
        case Source::Left: x = t.control->left(); break;
        case Source::Width: x = t.control->width(); break;
        case Source::Height: x = t.control->height(); break;
        case Source::Margin: x = f.MargenIz; break;
        }
        v += t.factor * x;
    }
    return v;
}

// ---- Rows --------------------------------------------------------------------------------

void place(const chooser::Form3 &f, std::initializer_list<Place> rows)
{
    for (const Place &row : rows) {
        if (row.top.isSet())
            row.control.setTop(row.top.value(f));
        if (row.left.isSet())
            row.control.setLeft(row.left.value(f));
        if (row.width.isSet())
            row.control.setWidth(row.width.value(f));
        if (row.height.isSet())
            row.control.setHeight(row.height.value(f));
    }
}

void drawLines(chooser::Form3 &f, std::initializer_list<Line> rows, int firstParked)
{
    for (const Line &row : rows) {
        ui::PictureBox &line = f.PictHor(row.line);
        if (!row.shown) {
            line.setTop(parked);
            continue;
        }
        line.setTop(row.top.value(f));
        line.setLeft(row.left.value(f));
        line.setWidth(row.width.value(f));
    }
    for (int i = firstParked; i <= f.PictHor.ubound(); ++i) {
        f.PictHor(i).setTop(parked);
        desktop::yield();
    }
    for (int i : f.PictVert.indices()) {
        f.PictVert(i).setLeft(parked);
        desktop::yield();
    }
}

void fitDropDowns(AppContext &ctx, std::initializer_list<ui::ComboBox *> combos)
{
    for (ui::ComboBox *combo : combos)
        shell::AjustarAnchoCombo(ctx, *ctx.form3, *combo);
}

namespace {
constexpr double rowGap = 5;
} // namespace

double designedRowWidth(std::initializer_list<RowPiece> row)
{
    double width = -rowGap;
    for (const RowPiece &p : row)
        width += (p.list ? leafHeaderWidth : p.label->width()) + rowGap;
    return width;
}

double spreadFormulaRow(std::initializer_list<RowPiece> row, double start, double end,
                        const std::optional<CodeColumn> &code)
{
    // A type with fewer leaves leaves pieces blank (a token without caption, a header over a
    // hidden list): they are parked out of the row.
    const auto shown = [](const RowPiece &p) {
        return p.label->visible() && (p.list ? p.list->visible() : !p.label->caption().isEmpty());
    };
    double tokens = 0; // the shown tokens
    int headers = 0;
    int pieces = 0;
    for (const RowPiece &p : row) {
        if (!shown(p))
            continue;
        ++pieces;
        if (p.list)
            ++headers;
        else
            tokens += p.label->width();
    }
    const auto shareAt = [&](double gap) {
        return headers > 0 ? (end - start - tokens - (pieces - 1) * gap) / headers : leafHeaderWidth;
    };
    // A row with no room to spare (three leaves) draws its pieces closer and its lists wider in
    // their headers; even so a leaf's name and its range may need two lines there, so its lists
    // are two lines high, and the row's pieces one line taller than designed.
    const bool crowded = shareAt(rowGap) < leafHeaderWidth + 1;
    const double gap = crowded ? 1 : rowGap;
    const double inset = crowded ? 1 : 3;
    // A crowded row takes from the code column what a code does not need: its lists then hold a
    // leaf's name with its range on one line, rather than on two in letters too small to read.
    if (code) {
        constexpr double codeGap = 8, crowdedCodeWidth = 60, boxInset = 5;
        const double right = code->caption.left() + code->caption.width();
        if (crowded)
            end = right - crowdedCodeWidth - codeGap;
        code->caption.setLeft(end + codeGap);
        code->caption.setWidth(right - code->caption.left());
        code->box.setLeft(code->caption.left() + boxInset);
        code->box.setWidth(code->caption.width() - 2 * boxInset);
    }
    // A header takes up to twice its designed width, or what its widest item needs on one line
    // where the row has that room.
    double needed = 2 * leafHeaderWidth;
    for (const RowPiece &p : row)
        if (p.list && shown(p))
            needed = std::max(needed, p.list->fieldWidthForItems() + 2 * inset);
    const double header = std::floor(std::max(leafHeaderWidth, std::min(shareAt(gap), needed)));
    double bottom = 0; // of the lists, and so of the row's pieces
    for (const RowPiece &p : row) {
        if (p.list) {
            p.list->setHeight(crowded ? p.list->heightForLines(2) : leafListHeight);
            bottom = std::max(bottom, p.list->top() + p.list->height() + 1);
        }
    }
    double x = start;
    for (const RowPiece &p : row) {
        const bool on = shown(p);
        p.label->setLeft(on ? x : parked);
        p.label->setHeight(bottom - p.label->top());
        if (p.list) {
            p.label->setWidth(on ? header : leafHeaderWidth);
            p.list->setLeft(p.label->left() + inset);
            p.list->setWidth(p.label->width() - 2 * inset);
        }
        if (on)
            x += p.label->width() + gap;
    }
    return bottom;
}

void fitHeightToCaption(ui::Label &label)
{
    label.setWordWrap(true);
    label.setAutoSize(true);
}

void fitDescriptions(chooser::Form3 &f)
{
    // The catalogue's longest descriptions need five lines where the header column holds four.
    constexpr double floor = 7.5;
    for (const auto *labels :
         {&f.Paso02_FC_Label06, &f.Paso03_QB_Label3, &f.Paso06_ST_Label3, &f.Paso04_ME_Label03, &f.Paso05_MT_Label03})
        for (int i : labels->indices())
            (*labels)(i).setShrinkFloor(floor);
    for (const auto *labels : {&f.Paso07_PV_Label, &f.Paso08_PV_Label, &f.Paso10_PV_Label, &f.Paso11_PV_Label,
                               &f.Paso13_PV_Label, &f.Paso14_PH_Label})
        (*labels)(3).setShrinkFloor(floor);
}

int installationRoomTab(const chooser::Form3 &f)
{
    const int tab = f.Form3_Pestana;
    return f.Frame_Paso17b_A.exists(tab) ? tab : 0;
}

} // namespace chooserpage

} // namespace layout
