// The main window's second-level button: shown when the step in view has a type with a second
// level selected on its tab; its click opens the chooser on that step, tab and type.

#include "chooser/chooser.h"

#include "layout/layout.h"
#include "shell/artwork.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/wallpage.h"
#include "steps/steps.h"
#include "wizard/wizard.h"

#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

using Buttons = std::vector<std::pair<ui::ImageOption *, int>>; // button, type number

template<std::size_t N>
Buttons tabButtons(const std::array<steps::TypeButtons *, N> &arrays, int tab)
{
    Buttons out;
    for (std::size_t i = 0; i < N; ++i)
        out.emplace_back(&(*arrays[i])(tab), int(i) + 1);
    return out;
}

Buttons wallButtons(ui::ControlArray<ui::ImageOption> &options, int first, int last)
{
    Buttons out;
    for (int i = first; i <= last; ++i)
        out.emplace_back(&options(i), i);
    return out;
}

// What the button serves on the step in view.
struct Served
{
    QStringList lines; // after "Pulse aquí para"
    // The chooser's page and tab; a type step tells them even with no type picked, step 17b not.
    std::optional<std::pair<int, int>> page;
    // The type picked (value 1, so offered), or 17b's configuration: the button shows only with one.
    std::optional<int> familia;
};

// Step 17b, tab t: its page, tab and configuration, or nothing when the button hides.
void installationRoomCase(const shell::Form1 &f, int t, Served &s)
{
    const bool adjoins = f.Paso17b_Option03(t).value();
    const bool notAdjoins = f.Paso17b_Option04(t).value();
    const auto take = [&s, t](int paso, int familia) {
        s.page = {paso, t};
        s.familia = familia;
    };
    if (f.Paso17b_RI3(t).value() == 1) {
        take(21, 4);
    } else if (f.Paso17b_RI4(t).value() == 1) {
        take(21, 5);
    } else if (f.Paso17b_RI2(t).value() == 1) {
        if (adjoins || notAdjoins)
            take(21, 3);
    } else if (f.Paso17b_RI1(t).value() == 1 && (adjoins || notAdjoins)) {
        const bool underRoofAnswered = f.Paso17b_Option05(t).value() || f.Paso17b_Option06(t).value();
        if (f.RA_Cub_Desf >= shell::noEnvelopeElement || underRoofAnswered)
            take(20, adjoins ? 1 : 2);
    }
}

// The button of a type step: the first picked button's type, if any.
Served typeCase(QStringList lines, int paso, int pestana, const Buttons &buttons)
{
    Served s{std::move(lines), std::pair{paso, pestana}, std::nullopt};
    for (const auto &[button, type] : buttons)
        if (button->value() == 1) {
            s.familia = type;
            break;
        }
    return s;
}

// Nothing where the step in view has no second-level button.
std::optional<Served> served(shell::Form1 &f)
{
    const auto shown = [&f](int k) { return f.FramePaso(k).visible(); };
    const QString choose = u"elegir subtipo"_s;
    if (shown(2) && !f.Paso02_Picture01.visible()) {
        const int t = f.Paso02_TabStrip01.selectedIndex();
        return typeCase({choose, u"de fachada"_s}, 2, t, tabButtons(steps::facadeTypes(f), t));
    }
    if (shown(3)) {
        const int t = f.Paso03_TabStrip01.selectedIndex();
        return typeCase({choose, u"de cubierta"_s}, 3, t, tabButtons(steps::roofTypes(f), t));
    }
    if (shown(4)) {
        const int t = f.Paso04_TabStrip01.selectedIndex();
        return typeCase({choose, u"de medianería"_s}, 4, t, tabButtons(steps::partyWallTypes(f), t));
    }
    if (shown(5)) {
        const int t = f.Paso05_TabStrip01.selectedIndex();
        return typeCase({choose, u"de muro en contacto"_s, u"con el terreno"_s}, 5, t,
                        tabButtons(steps::groundWallTypes(f), t));
    }
    if (shown(6))
        return typeCase({choose, u"de suelo en contacto"_s, u"con aire exterior"_s}, 6, 1, {{&f.Paso06_ST1(1), 1}});
    if (shown(7) && f.Paso07_Picture01.visible())
        return std::nullopt; // the intro picture is showing: no button, nothing written
    for (int wall : {7, 8, 10, 11})
        if (shown(wall))
            return typeCase({choose, u"de separadora"_s}, wall, 0, wallButtons(shell::wallPage(f, wall).sections, 2, 5));
    if (shown(13))
        return typeCase({choose, u"de tabique"_s}, 13, 0, wallButtons(f.Paso13_Option01, 1, 2));
    if (shown(14) && !f.Paso14_Picture01.visible())
        return typeCase({choose, u"de forjado base"_s, u"sin recubrimiento"_s}, 14, 0, {{&f.Paso14_Option01(0), 1}});
    if (shown(18) && !f.Paso17b_Image01.visible()) {
        Served s{{u"acceder al"_s, u"segundo nivel"_s}, std::nullopt, std::nullopt};
        installationRoomCase(f, f.Paso17b_TabStrip01.selectedIndex(), s);
        return s;
    }
    return std::nullopt;
}

bool isLevelButton(const shell::Form1 &f, const ui::Control &c)
{
    return &c == &f.ANivel2_Image01 || &c == &f.TitPaso(31) || &c == &f.Ayuda_Picture1(8);
}

// The button shows, and opens the chooser, only for a type picked on the step and tab in view.
bool opens(const AppContext &ctx, const std::optional<Served> &s)
{
    if (!s || !s->familia)
        return false;
    // A depth the step refuses is no depth to choose a wall for.
    return !(s->page && ctx.numbers.refuses(s->page->first));
}

void captionStyle(shell::Form1 &f)
{
    ui::Label &caption = f.TitPaso(31);
    const ui::Label &common = f.TitPaso(21);
    ui::Font font = caption.font();
    font.name = common.font().name;
    font.size = common.font().size;
    caption.setFont(font);
    caption.setForeColor(common.foreColor());
    caption.setBackColor(qRgb(226, 226, 226));
    caption.setBackStyle(1);
    caption.setTop(5);
    caption.setLeft(5);
    caption.setAlignment(ui::AlignCenter);
    caption.setAutoSize(true);
    f.Ayuda_Picture1(8).setBackColor(caption.backColor());
}

// Keeps the box's bottom right corner at (780, 445) and the image centred under the caption.
void fitBox(shell::Form1 &f)
{
    ui::Label &caption = f.TitPaso(31);
    ui::PictureBox &box = f.Ayuda_Picture1(8);
    ui::Image &image = f.ANivel2_Image01;
    const float wanted = float(2 * caption.left() + caption.width());
    if (wanted == float(box.width()))
        return;
    image.setTop(caption.top() + caption.height() + 4);
    box.setWidth(2 * caption.left() + caption.width());
    box.setHeight(image.top() + image.height() + 5);
    box.setTop(445 - box.height());
    box.setLeft(780 - box.width());
    image.setLeft((box.width() - image.width()) * 0.5);
}

QString joined(const QStringList &lines)
{
    return lines.join(u"\r\n"_s);
}

} // namespace

void AccesoANivel2(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    captionStyle(f);
    ui::PictureBox &box = f.Ayuda_Picture1(8);
    const std::optional<Served> s = served(f);
    box.setVisible(opens(ctx, s));
    if (s) {
        f.TitPaso(31).setCaption(joined(QStringList{u"Pulse aquí para"_s} + s->lines));
        // The chooser's page members; before the chooser window is loaded there is nothing to tell.
        if (ctx.form3 && s->page) {
            ctx.form3->Form3_Paso = s->page->first;
            ctx.form3->Form3_Pestana = s->page->second;
            if (s->familia)
                ctx.form3->Form3_Familia = *s->familia;
        }
    }
    fitBox(f);
    layout::fitSideNote(f);
}

int ANivel2_Image01_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    Form3 &chooser = *ctx.form3;
    f.ANivel2_Image01.setVisible(false);
    levelButtonFace(ctx, false); // the pointer goes to the chooser
    // Every loss of activation clears the chooser's page number, so the page it serves is taken
    // now; the help window opened over the chooser writes the same page back.
    const int served = chooser.Form3_Paso;
    // The activation hides every page (a yield after each) before it shows the served one; hidden
    // already, the pages are not laid out and shown with the window only to be hidden again.
    if (!chooser.NoBorrarP17b)
        for (int i = 0; i < chooser.Frame_Pasos.count(); ++i)
            chooser.Frame_Pasos(i).setVisible(false);
    try {
        chooser.showModal();
    } catch (...) {
        f.ANivel2_Image01.setVisible(true); // the chooser could not open its page: nothing changed
        throw;
    }
    if (ctx.programEnded)
        return -1;
    int checked = -1;
    switch (served) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 10: case 11: case 13: case 14: case 20:
        checked = served;
        break;
    case 21:
        checked = 20;
        break;
    default:
        break; // no page was shown
    }
    if (checked >= 0)
        wizard::ControlDePaso(ctx, checked);
    f.ANivel2_Image01.setVisible(true);
    return checked;
}

void wireLevelButton(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const auto open = [&ctx] { ANivel2_Image01_Click(ctx); };
    const auto light = [&ctx](int, int, double, double) { levelButtonFace(ctx, true); };
    f.ANivel2_Image01.onClick = open;
    f.TitPaso(31).onClick = open;
    f.Ayuda_Picture1(8).onClick = open;
    f.ANivel2_Image01.onMouseMove = light;
    f.TitPaso(31).onMouseMove = light;
    f.Ayuda_Picture1(8).onMouseMove = light;
    // Leaving one part for another rests the face until the next move over the button lights it.
    const auto rest = [&ctx] { levelButtonFace(ctx, false); };
    f.ANivel2_Image01.onMouseLeave = rest;
    f.TitPaso(31).onMouseLeave = rest;
    f.Ayuda_Picture1(8).onMouseLeave = rest;
}

bool levelButtonTakes(AppContext &ctx, const ui::Control &c)
{
    return !isLevelButton(*ctx.form1, c) || opens(ctx, served(*ctx.form1));
}

void levelButtonFace(AppContext &ctx, bool lit)
{
    ui::Image &face = ctx.form1->ANivel2_Image01;
    // The tag tells which face shows, so that a pointer moving over the button draws it once.
    const QString look = lit ? u"lit"_s : QString();
    if (face.tag() == look)
        return;
    face.setTag(look);
    face.setPicture(shell::artwork::buttonFace(u"Abrir"_s, lit));
}

} // namespace chooser
