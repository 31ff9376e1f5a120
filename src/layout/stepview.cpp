// The main window's step view refresh: separator lines, help icons, step notes and the step
// menu frame, after every change of step, tab or answer.

#include "layout/layout.h"
#include "layout/mainlayout.h"

#include "chooser/chooser.h"
#include "queries/queries.h"
#include "queries/struck.h"
#include "queries/textnumber.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/wallpage.h"
#include "shell/words.h"
#include "steps/numericinput.h"
#include "steps/steps.h"
#include "wizard/wizard.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace layout {

using namespace mainpage;

namespace {

// The step pages the view looks at, in the order it tests them (18 is step 17b).
constexpr int viewedPages[] = {2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 18};

// The first visible page of viewedPages, or -1.
int visiblePage(const shell::Form1 &f)
{
    for (int k : viewedPages)
        if (f.FramePaso(k).visible())
            return k;
    return -1;
}

// ---- Separator lines ---------------------------------------------------------------------

struct Line
{
    bool vertical;
    int index;
    bool shown;
    double left, top, length; // window pixels
    bool placedWhenParked = false; // placed first and then parked when not shown
};

void park(shell::Form1 &f, bool vertical, int index)
{
    if (vertical)
        f.PictVert(index).setLeft(parked);
    else
        f.PictHor(index).setTop(parked);
}

void parkAllLines(shell::Form1 &f)
{
    for (int i : f.PictHor.indices()) {
        park(f, false, i);
        if (f.PictVert.exists(i))
            park(f, true, i);
        desktop::yield();
    }
}

// Places the rows in order, then parks the lines from firstHor and firstVert to the last.
void drawLines(shell::Form1 &f, std::initializer_list<Line> rows, int firstHor, int firstVert)
{
    for (const Line &row : rows) {
        if (row.shown || row.placedWhenParked) {
            ui::PictureBox &line = row.vertical ? f.PictVert(row.index) : f.PictHor(row.index);
            line.setTop(row.top);
            line.setLeft(row.left);
            if (row.vertical)
                line.setHeight(row.length);
            else
                line.setWidth(row.length);
        }
        if (!row.shown)
            park(f, row.vertical, row.index);
    }
    for (int i = firstHor; i <= f.PictHor.ubound(); ++i) {
        park(f, false, i);
        desktop::yield();
    }
    for (int i = firstVert; i <= f.PictVert.ubound(); ++i) {
        park(f, true, i);
        desktop::yield();
    }
}

constexpr bool H = false;
constexpr bool V = true;

// The separating-wall pages share one set of lines.
void drawSeparatingWallLines(shell::Form1 &f, int paso)
{
    const shell::WallPage p = shell::wallPage(f, paso);
    drawLines(f,
              {
                  // line     shown                       left  top  length
                  {V, 0, true,                        643, 82,  374},
                  {V, 1, p.questionFrame.visible(),   192, 110 + wallTitleGap, 93},
                  {V, 2, p.depthFrame.visible(),      525, 110 + wallTitleGap, 93},
                  {H, 0, true,                        38,  214 + wallTitleGap, 597},
              },
              1, 3);
}

void placeLines(shell::Form1 &f)
{
    const int page = visiblePage(f);
    const bool intro = (page == 2 && f.Paso02_Picture01.visible()) || (page == 7 && f.Paso07_Picture01.visible())
        || (page == 14 && f.Paso14_Picture01.visible()) || (page == 18 && f.Paso17b_Picture01.visible());
    // No lines without a step page, nor over an intro picture.
    if (page < 0 || intro) {
        parkAllLines(f);
        return;
    }

    switch (page) {
    case 2: {
        const int t = f.Paso02_TabStrip01.selectedIndex();
        drawLines(f,
                  {
                      {V, 0, true,                               643, 82,  374},
                      {V, 1, true,                               183, 136, 106},
                      {V, 2, f.Paso02_Combo01(t).visible(),      332, 136, 106},
                      {V, 3, f.Paso02_Text01(t).visible(),       483, 136, 106},
                      {H, 0, f.Paso02_Frame02(t).visible(),      38,  247, 597},
                  },
                  1, 4);
        break;
    }
    case 3: {
        const int t = f.Paso03_TabStrip01.selectedIndex();
        drawLines(f,
                  {
                      {V, 0, true,                               643, 82,  374},
                      {V, 1, true,                               165, 136, 106},
                      {V, 2, f.Paso03_Text01(t).visible(),       332, 136, 106},
                      {V, 3, f.Paso03_Option01(t).visible(),     483, 136, 106},
                      {H, 0, f.Paso03_Frame05(t).visible(),      38,  247, 597},
                  },
                  1, 4);
        break;
    }
    case 4: {
        const int t = f.Paso04_TabStrip01.selectedIndex();
        drawLines(f,
                  {
                      {V, 0, true,                               643, 82,  374},
                      {V, 1, true,                               235, 136, 93},
                      {V, 2, f.Paso04_Frame02(t).visible(),      425, 136, 93},
                      {H, 0, f.Paso04_Frame03(t).visible(),      38,  234, 597},
                  },
                  1, 3);
        break;
    }
    case 5:
        drawLines(f, {{V, 0, true, 643, 82, 374}, {V, 1, true, 340, 136, 105}, {H, 0, true, 38, 246, 597}}, 1, 2);
        break;
    case 6:
        drawLines(f, {{V, 0, true, 643, 82, 374}, {V, 1, true, 340, 146, 104}, {H, 0, true, 38, 260, 597}}, 1, 2);
        break;
    case 7:
    case 8:
    case 10:
    case 11: drawSeparatingWallLines(f, page); break;
    case 13:
    case 14: drawLines(f, {{V, 0, true, 643, 82, 374}}, 0, 1); break;
    case 15:
        // The fourth line of the covering table shows only for tall buildings; for the other
        // types it keeps its span off the window.
        drawLines(f,
                  {
                      {H, 0, true,                                   39, 153,      432},
                      {H, 1, true,                                   39, 253,      432},
                      {H, 2, true,                                   39, 348,      432},
                      {H, 3, f.Paso01_Option01(0).value() == 1,      39, 348 + 83, 432, true},
                  },
                  4, 0);
        break;
    case 18: {
        const int t = f.Paso17b_TabStrip01.selectedIndex();
        drawLines(f,
                  {
                      {V, 0, true,                               643, 82,  374},
                      // Under the tabs, clear of the question under it.
                      {H, 0, f.Paso17b_Label02(t).visible(),     38,  130, 601},
                      {H, 1, f.Paso17b_Label01(t).visible(),     38,  175, 601},
                      {H, 2, f.Paso17b_Frame02(t).visible(),     38,  418, 601},
                  },
                  3, 1);
        break;
    }
    default: break;
    }
}

// ---- Help icons and notes ----------------------------------------------------------------

struct Spot
{
    bool shown;
    double left = 0, top = 0;
};

constexpr Spot hidden{false};

// A shown icon or note panel: Visible, then Top, then Left; a hidden one only loses Visible.
void show(ui::Control &c, const Spot &spot)
{
    c.setVisible(spot.shown);
    if (!spot.shown)
        return;
    c.setTop(spot.top);
    c.setLeft(spot.left);
}

Spot at(double left, double top)
{
    return {true, left, top};
}

Spot atIf(bool shown, double left, double top)
{
    return {shown, left, top};
}

// Whether a control shows on its page: it and every container between it and the page visible.
// An icon or a prompt beside a control hidden with its frame would point at nothing.
bool showsOn(const ui::Control &control, const ui::Control &page)
{
    for (const ui::Control *c = &control; c && c != &page; c = c->container())
        if (!c->visible())
            return false;
    return true;
}

// The body-text style of step 0's question, on a note's label.
void styleNote(const shell::Form1 &f, ui::Label &label)
{
    const ui::Label &body = f.TitPaso(21);
    label.setFontName(body.font().name);
    label.setFontSize(body.font().size);
    label.setForeColor(body.foreColor());
}

void setItalic(ui::Label &label, bool italic)
{
    ui::Font font = label.font();
    font.italic = italic;
    label.setFont(font);
}

// The side note of the types: its column on the right, and the lowest it may reach.
constexpr double sideNoteLeft = 651;
constexpr double sideNoteTop = 203;
constexpr double sideNoteBottom = 455;
// The smallest letters (points) a side note too long for its column takes.
constexpr double smallestNoteSize = 7.5;

// After the refusal of a number, the number the step holds and what the step decided for it, as
// the note without the refusal reads: "El paso sigue con la profundidad de 2,5 m, la última
// aceptada:" and the struck types' reasons. Empty while the step holds no number.
QString stillDecided(const AppContext &ctx, int paso, const QString &decided)
{
    const QString held = ctx.numbers.held(paso);
    if (!steps::holdsNumber(held))
        return {};
    const QString number = queries::numberText(queries::leadingNumber(held));
    QString text = paso == 0 ? u"\r\n\r\nEl paso sigue con el Ld de "_s + number + u" dBA, el último aceptado"_s
                             : u"\r\n\r\nEl paso sigue con la profundidad de "_s + number + u" m, la última aceptada"_s;
    return text + (decided.isEmpty() ? u"."_s : u":\r\n"_s + decided);
}

// Why the page in view offers no solution type: the availability query's note for the tab (the
// step), while its type buttons show and every one of them is struck through.
QString nothingOffered(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const Requirements &r = ctx.req;
    if (f.FramePaso(2).visible() && !f.Paso02_Picture01.visible()) {
        const int t = f.Paso02_TabStrip01.selectedIndex();
        if (f.Paso02_OptionA(t).value() && showsOn(f.Paso02_Frame02(t), f.FramePaso(2)) && steps::allStruck(steps::facadeTypes(f), t))
            return r.facadesNothingOffered.at(std::size_t(t));
    } else if (f.FramePaso(3).visible()) {
        const int t = f.Paso03_TabStrip01.selectedIndex();
        if (f.Paso03_Option04(t).value() && showsOn(f.Paso03_Frame02(t), f.FramePaso(3)) && steps::allStruck(steps::roofTypes(f), t))
            return r.roofsNothingOffered.at(std::size_t(t));
    } else if (f.FramePaso(4).visible()) {
        const int t = f.Paso04_TabStrip01.selectedIndex();
        if (f.Paso04_Option01(t).value() && showsOn(f.Paso04_Frame02(t), f.FramePaso(4))
            && steps::allStruck(steps::partyWallTypes(f), t))
            return r.partyWallsNothingOffered.at(std::size_t(t));
    } else {
        for (int paso : {7, 8, 10, 11}) {
            if (!f.FramePaso(paso).visible())
                continue;
            const shell::WallPage w = shell::wallPage(f, paso);
            if (showsOn(w.picture, f.FramePaso(paso)) && steps::sectionsStruck(w.sections)
                && !(paso == 7 && f.Paso07_Picture01.visible()))
                return r.wallsNothingOffered.at(std::size_t(paso));
        }
    }
    return {};
}

// What the floor over outdoor air in view must reach, while its type shows and none is struck:
// its requirement is not on the page as a facade's window RA,tr is.
QString floorRequirement(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    if (!f.FramePaso(6).visible())
        return {};
    const int t = f.Paso06_TabStrip01.selectedIndex();
    if (!f.Paso06_Option01(t).value() || !showsOn(f.Paso06_Frame02(t), f.FramePaso(6)))
        return {};
    return queries::outdoorFloorRequirement(ctx);
}

// What the installation room in view takes for the single-leaf element it adjoins: the least
// favourable one's rows, or while none is chosen the least favourable rows.
QString installationRoomNote(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    if (!f.FramePaso(18).visible() || f.Paso17b_Picture01.visible())
        return {};
    const int t = f.Paso17b_TabStrip01.selectedIndex();
    const QString unknown = steps::singleLeafUnknown(f, t);
    return unknown.isEmpty() ? steps::singleLeafKnown(ctx, t, u"; "_s) : unknown;
}

// A group of a step's types shown one at a time, and the option that shows it.
struct TypeGroup
{
    const ui::Control *holder;
    const ui::OptionButton *option;
};

bool holds(const ui::Control &holder, const ui::Control &control)
{
    for (const ui::Control *c = &control; c; c = c->container())
        if (c == &holder)
            return true;
    return false;
}

// The struck types of a group not shown, by the option that shows them: "También queda tachada
// QB15 («Cubierta Inclinada»): elija esa opción arriba para ver por qué."
QString struckElsewhere(const queries::StruckTypes &struck, const std::vector<const queries::StruckType *> &types,
                        const std::vector<TypeGroup> &groups, bool after)
{
    QStringList parts;
    int count = 0;
    for (const TypeGroup &g : groups) {
        QStringList codes;
        for (const queries::StruckType *t : types)
            if (holds(*g.holder, *t->button) && !codes.contains(t->code))
                codes << t->code;
        if (codes.isEmpty())
            continue;
        count += int(codes.size());
        parts << queries::codesInWords(codes) + u" («"_s + g.option->caption().simplified() + u"»)"_s;
    }
    if (parts.isEmpty())
        return {};
    const QString struckWord = count == 1 ? (struck.feminine ? u"queda tachada "_s : u"queda tachado "_s)
                                          : (struck.feminine ? u"quedan tachadas "_s : u"quedan tachados "_s);
    QString text = after ? QString(u"También "_s + struckWord) : QString(struckWord.left(1).toUpper() + struckWord.mid(1));
    text += shell::listInWords(parts)
        + (parts.size() == 1 ? u": elija esa opción"_s : u": elija cada opción"_s)
        + u" arriba para ver por qué."_s;
    return text;
}

// Why the struck types of the page in view are struck, while some type may still be offered: the
// types of its selected tab whose buttons show on the page; those of a group not shown are named
// with the option that shows them. Empty while the types do not show, or none is struck.
QString typesNote(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    int paso = -1;
    int tab = 0;
    const ui::Control *area = nullptr;
    std::vector<TypeGroup> groups;
    if (f.FramePaso(2).visible() && !f.Paso02_Picture01.visible()) {
        paso = 2;
        tab = f.Paso02_TabStrip01.selectedIndex();
        area = &f.Paso02_Frame02(tab);
        groups = {{&f.Paso02_Picture02(tab), &f.Paso02_Option01(tab)},
                  {&f.Paso02_Picture03(tab), &f.Paso02_Option02(tab)},
                  {&f.Paso02_Picture04(tab), &f.Paso02_Option03(tab)}};
    } else if (f.FramePaso(3).visible()) {
        paso = 3;
        tab = f.Paso03_TabStrip01.selectedIndex();
        area = &f.Paso03_Frame02(tab);
        groups = {{&f.Paso03_Picture01(tab), &f.Paso03_Option01(tab)}, {&f.Paso03_Picture02(tab), &f.Paso03_Option02(tab)}};
    } else if (f.FramePaso(4).visible()) {
        paso = 4;
        tab = f.Paso04_TabStrip01.selectedIndex();
        area = &f.Paso04_Frame02(tab);
        groups = {{&f.Paso04_Picture01(tab), &f.Paso04_OptionA(tab)}, {&f.Paso04_Picture02(tab), &f.Paso04_OptionB(tab)}};
    } else if (f.FramePaso(5).visible()) {
        paso = 5;
        tab = f.Paso05_TabStrip01.selectedIndex();
        area = &f.Paso05_Frame02(tab);
    } else if (f.FramePaso(6).visible()) {
        paso = 6;
        tab = f.Paso06_TabStrip01.selectedIndex();
        area = &f.Paso06_Frame02(tab);
    } else if (f.FramePaso(13).visible()) {
        paso = 13;
        area = &f.Paso13_Option01(2);
    } else {
        for (int wall : {7, 8, 10, 11}) {
            if (f.FramePaso(wall).visible() && !(wall == 7 && f.Paso07_Picture01.visible())) {
                paso = wall;
                area = &shell::wallPage(f, wall).picture;
            }
        }
    }
    if (paso < 0 || tab < 0 || tab > 10 || !showsOn(*area, f.FramePaso(paso)))
        return {};
    const ui::Frame &page = f.FramePaso(paso);
    const queries::StruckTypes &struck = ctx.req.struck.at(std::size_t(paso)).at(std::size_t(tab));
    const QString inView = queries::struckNote(struck, [&page](const queries::StruckType &t) {
        return t.button && t.button->value() == 2 && showsOn(*t.button, page);
    });
    std::vector<const queries::StruckType *> elsewhere;
    for (const queries::StruckType &t : struck.types)
        if (t.button && t.button->value() == 2 && t.button->visible() && !showsOn(*t.button, page))
            elsewhere.push_back(&t);
    const QString others = struckElsewhere(struck, elsewhere, groups, !inView.isEmpty());
    if (inView.isEmpty() || others.isEmpty())
        return inView + others;
    return inView + u"\r\n\r\n"_s + others;
}

// Where a control lies on the window: its position plus that of every container but the window.
QPointF onWindow(const ui::Control &control)
{
    QPointF at;
    for (const ui::Control *c = &control; c && c->container(); c = c->container())
        at += QPointF(c->left(), c->top());
    return at;
}

} // namespace

void fitSideNote(shell::Form1 &f)
{
    static constexpr std::pair<int, int> pictures[] = {{2, 4},  {3, 5},   {4, 6},   {5, 7},   {6, 8},
                                                       {7, 9},  {8, 10},  {10, 11}, {11, 12}, {13, 13}};
    ui::Image *picture = nullptr;
    for (const auto &[paso, image] : pictures) {
        if (f.FramePaso(paso).visible())
            picture = &f.DatosPort_Image01(image);
    }
    if (picture)
        picture->setVisible(true);
    f.NotaLateralCortada = false;
    ui::PictureBox &panel = f.Ayuda_Picture1(7);
    if (!picture || !panel.visible() || panel.left() < sideNoteLeft)
        return;
    // From the whole note, in the body's letters, as the step view wrote it.
    ui::Label &note = f.TitPaso(30);
    const auto show = [&](const QString &text) {
        note.setCaption(text);
        panel.setHeight(2 * note.top() + note.height());
    };
    note.setFontSize(f.TitPaso(21).font().size);
    show(f.NotaLateral);
    panel.setTop(sideNoteTop);
    const ui::PictureBox &button = f.Ayuda_Picture1(8);
    const double bottom = button.visible() ? button.top() - 8 : sideNoteBottom;
    if (panel.top() + panel.height() <= bottom)
        return;
    // Too long for the room above the button: the note rises over the step's picture; too long
    // for the whole column, its paragraphs close up and its letters grow smaller; past the
    // smallest, it ends where it fits, and a click on it shows it whole.
    const QPointF at = onWindow(*picture);
    const double room = bottom - at.y();
    QString text = f.NotaLateral;
    if (panel.height() > room && text.contains(u"\r\n\r\n"_s))
        show(text.replace(u"\r\n\r\n"_s, u"\r\n"_s));
    for (double size = note.font().size - 0.75; panel.height() > room && size >= smallestNoteSize; size -= 0.75) {
        note.setFontSize(size);
        show(text);
    }
    QStringList lines = text.split(u"\r\n"_s);
    while (panel.height() > room && lines.size() > 1) {
        lines.removeLast();
        f.NotaLateralCortada = true;
        show(lines.join(u"\r\n"_s) + u"\r\n(Pulse sobre la nota para leerla entera.)"_s);
    }
    panel.setTop(std::max(at.y(), bottom - panel.height()));
    if (panel.top() < at.y() + picture->height())
        picture->setVisible(false);
}

void VistaDePaso(AppContext &ctx)
{
    placeLines(*ctx.form1);
    AyudasDePaso(ctx);
    NotasDePaso(ctx);
    MenuDePaso(ctx);
    chooser::AccesoANivel2(ctx);
}

void AyudasDePaso(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    ui::PictureBox &icon0 = f.Ayuda_Picture1(0);
    ui::PictureBox &icon1 = f.Ayuda_Picture1(1);
    ui::PictureBox &icon6 = f.Ayuda_Picture1(6);
    for (ui::PictureBox *icon : {&icon0, &icon1, &icon6}) {
        icon->setWidth(20);
        icon->setHeight(20);
    }

    const auto set = [&](Spot s0, Spot s1, Spot s6) {
        show(icon0, s0);
        show(icon1, s1);
        show(icon6, s6);
    };
    // A separating-wall page: the question's icon, and the depth's while the question shows.
    const auto separatingWall = [&](int step, double left0, double left1, double top1) {
        const shell::WallPage p = shell::wallPage(f, step);
        set(atIf(p.questionFrame.visible(), left0, 143 + wallTitleGap),
            atIf(showsOn(p.depth, f.FramePaso(step)) && p.questionFrame.visible(), left1, top1 + wallTitleGap), hidden);
    };

    if (f.FramePaso(2).visible() && !f.Paso02_Picture01.visible()) {
        const int t = f.Paso02_TabStrip01.selectedIndex();
        const bool data = f.Paso02_Frame01(t).visible();
        set(at(135, 192), atIf(f.Paso02_Text01(t).visible() && data, 446, 169),
            atIf(f.Paso02_Text02(t).visible() && data, 446, 218));
    } else if (f.FramePaso(3).visible()) {
        const int t = f.Paso03_TabStrip01.selectedIndex();
        const bool data = f.Paso03_Frame01(t).visible();
        set(at(135, 178), atIf(f.Paso03_Text01(t).visible() && data, 290, 170),
            atIf(f.Paso03_Text02(t).visible() && data, 454, 153));
    } else if (f.FramePaso(4).visible()) {
        set(at(195, 170), hidden, hidden);
    } else if (f.FramePaso(5).visible()) {
        set(at(297, 175), hidden, hidden);
    } else if (f.FramePaso(6).visible()) {
        set(at(294, 163), hidden, hidden);
    } else if (f.FramePaso(7).visible() && !f.Paso07_Picture01.visible()) {
        separatingWall(7, 155, 485, 114);
    } else if (f.FramePaso(8).visible()) {
        separatingWall(8, 155, 486, 136);
    } else if (f.FramePaso(10).visible()) {
        separatingWall(10, 160, 483, 114);
    } else if (f.FramePaso(11).visible()) {
        separatingWall(11, 160, 486, 136);
    } else if (f.FramePaso(15).visible()) {
        set(at(455, 113), hidden, hidden);
    } else if (f.FramePaso(18).visible() && !f.Paso17b_Picture01.visible()) {
        const int t = f.Paso17b_TabStrip01.selectedIndex();
        set(atIf(f.Paso17b_Label02(t).visible() && f.Paso17b_Frame01(t).visible(), 393, 167 - 25), hidden, hidden);
    } else {
        set(hidden, hidden, hidden);
    }
}

void NotasDePaso(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    constexpr QRgb pageColour = ui::rgb(240, 240, 240);
    constexpr QRgb boxColour = ui::rgb(226, 226, 226);

    // A: the hint to the Si/No question of steps 4, 5 and 6, italic, printed on the page.
    ui::Label &hint = f.TitPaso(28);
    ui::PictureBox &hintPanel = f.Ayuda_Picture1(2);
    styleNote(f, hint);
    hint.setBackColor(pageColour);
    hint.setBackStyle(1);
    hint.setTop(0);
    hint.setLeft(0);
    const auto showHint = [&](const QString &caption, double top) {
        hintPanel.setVisible(true);
        setItalic(hint, true);
        hint.setCaption(caption);
        hintPanel.setTop(top);
        hintPanel.setLeft(40);
    };
    if (f.FramePaso(4).visible())
        showHint(u"(Conteste NO si no hay medianería)"_s, 213);
    else if (f.FramePaso(5).visible())
        showHint(u"(Conteste NO si no hay muro en contacto con el\r\nterreno)"_s, 217);
    else if (f.FramePaso(6).visible())
        showHint(u"(Conteste NO si no hay suelo en contacto con el\r\naire exterior)"_s, 220);
    else
        hintPanel.setVisible(false);
    hintPanel.setWidth(hint.width());
    hintPanel.setHeight(hint.height());

    // B: the prompt to pick the section type of steps 2, 3 and 4.
    ui::Label &prompt = f.TitPaso(29);
    ui::PictureBox &promptPanel = f.Ayuda_Picture1(5);
    styleNote(f, prompt);
    prompt.setBackColor(pageColour);
    prompt.setBackStyle(1);
    prompt.setTop(0);
    prompt.setLeft(0);
    const auto showPrompt = [&](bool shown, const QString &caption, double left) {
        promptPanel.setVisible(shown);
        if (!shown)
            return;
        prompt.setCaption(caption);
        promptPanel.setTop(140);
        promptPanel.setLeft(left);
    };
    if (f.FramePaso(2).visible())
        // The prompt belongs to the page: the intro picture over it shows none.
        showPrompt(!f.Paso02_Picture01.visible()
                       && showsOn(f.Paso02_Option01(f.Paso02_TabStrip01.selectedIndex()), f.FramePaso(2)),
                   u" Seleccione tipo de fachada"_s, 487);
    else if (f.FramePaso(3).visible())
        showPrompt(showsOn(f.Paso03_Option01(f.Paso03_TabStrip01.selectedIndex()), f.FramePaso(3)),
                   u"Seleccione tipo de cubierta"_s, 487);
    else if (f.FramePaso(4).visible())
        showPrompt(showsOn(f.Paso04_OptionA(f.Paso04_TabStrip01.selectedIndex()), f.FramePaso(4)),
                   u"Seleccione tipo de medianería"_s, 247);
    else
        promptPanel.setVisible(false);
    promptPanel.setWidth(prompt.width());
    promptPanel.setHeight(prompt.height());

    // C: the element without acoustic requirement, in a grey box with a 5 px margin.
    ui::Label &note = f.TitPaso(30);
    ui::PictureBox &notePanel = f.Ayuda_Picture1(7);
    styleNote(f, note);
    note.setBackColor(boxColour);
    notePanel.setBackColor(note.backColor());
    note.setBackStyle(1);
    note.setTop(5);
    note.setLeft(5);
    note.setWordWrap(false);
    notePanel.setWidth(590);
    const auto showNote = [&](bool shown, const QString &caption) {
        notePanel.setVisible(shown);
        if (!shown)
            return;
        note.setCaption(caption);
        notePanel.setTop(275);
        notePanel.setLeft(40);
    };
    // D, in C's place: a note that wraps in a box of its own width.
    const auto showWrapped = [&](double left, double top, double width, const QString &text) {
        notePanel.setVisible(true);
        setItalic(note, false);
        notePanel.move(left, top, width, notePanel.height());
        note.setWidth(notePanel.width() - 2 * note.left());
        note.setWordWrap(true);
        note.setCaption(text);
    };
    // Why the tab (the step) offers no solution type, or else why some type is struck through, in
    // the column on the right, above the second-level button; on step 0, below its answers, why
    // they cannot be designed for; first of all, why the step refuses the number in its box.
    const int numberStep = wizard::numberStepInView(f);
    const QString refused = numberStep >= 0 ? ctx.numbers.refusal(numberStep) : QString();
    QString why;
    if (numberStep != 0) {
        why = nothingOffered(ctx);
        if (why.isEmpty())
            why = typesNote(ctx);
        if (why.isEmpty())
            why = floorRequirement(ctx);
        if (why.isEmpty())
            why = installationRoomNote(ctx);
        if (!refused.isEmpty())
            why = refused + stillDecided(ctx, numberStep, why);
    }
    const QString noise = ctx.req.noiseBeyondCatalogue;
    if (!why.isEmpty()) {
        f.NotaLateral = why;
        showWrapped(sideNoteLeft, sideNoteTop, 138, why);
    } else if (numberStep == 0 && (!refused.isEmpty() || !noise.isEmpty())) {
        showWrapped(40, 275, 590, refused.isEmpty() ? noise : refused + stillDecided(ctx, 0, noise));
    } else if (f.FramePaso(2).visible() && !f.Paso02_Picture01.visible()) {
        const int t = f.Paso02_TabStrip01.selectedIndex();
        bool anyWindow = false;
        for (int i = 1; i <= 10; ++i)
            anyWindow = anyWindow || !f.Paso02_Text02(i).text().isEmpty();
        const bool shown = anyWindow && f.Paso02_OptionB(t).value();
        if (shown)
            setItalic(note, false);
        showNote(shown,
                 u"Esta fachada no tiene que cumplir ninguna exigencia acústica a ruido exterior por lo que su diseño\r\n"
                 u"estará sujeto a la influencia de otro tipo de requisitos no relacionados con la protección frente al ruido"_s);
    } else if (f.FramePaso(3).visible()) {
        showNote(f.Paso03_Option05(f.Paso03_TabStrip01.selectedIndex()).value(),
                 u"Esta cubierta no tiene que cumplir ninguna exigencia acústica a ruido por lo que su diseño estará\r\n"
                 u"sujeto a la influencia de otro tipo de requisitos no relacionados con la protección frente al ruido"_s);
    } else if (f.FramePaso(4).visible()) {
        showNote(f.Paso04_Option02(f.Paso04_TabStrip01.selectedIndex()).value(),
                 u"Esta medianería no tiene que cumplir ninguna exigencia acústica a ruido por lo que su diseño estará\r\n"
                 u"sujeto a la influencia de otro tipo de requisitos no relacionados con la protección frente al ruido"_s);
    } else {
        notePanel.setVisible(false);
    }
    notePanel.setHeight(2 * note.top() + note.height());
}

void MenuDePaso(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // While an intro picture covers its page, Next leaves the intro: the menu and the intro's
    // own button give way.
    const struct
    {
        int page;
        const ui::PictureBox &intro;
        ui::Image &button;
    } intros[] = {
        {2, f.Paso02_Picture01, f.Paso02_Image01},
        {7, f.Paso07_Picture01, f.Paso07_Image01},
        {14, f.Paso14_Picture01, f.Paso14_Image01},
        {18, f.Paso17b_Picture01, f.Paso17b_Image01},
    };
    bool intro = false;
    for (const auto &row : intros) {
        if (!f.FramePaso(row.page).visible())
            continue;
        if (row.intro.visible()) {
            row.button.setVisible(false);
            f.PasoSiguiente.setEnabled(true);
            intro = true;
        }
        break;
    }
    f.FrameMenu.setVisible(!intro);
    wizard::holdOnRefusedNumber(ctx);
}

} // namespace layout
