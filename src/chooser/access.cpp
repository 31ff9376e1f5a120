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

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

using Buttons = std::vector<std::pair<ui::ImageOption *, int>>; // button, type number

// The first selected button's type number, if any.
std::optional<int> selectedType(const Buttons &buttons)
{
    for (const auto &[button, type] : buttons)
        if (button->value() == 1)
            return type;
    return std::nullopt;
}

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

struct Case
{
    QStringList lines; // after "Pulse aquí para", "elegir subtipo"
    int paso;
    int pestana;
    Buttons buttons;
};

// Step 17b, tab t: the page, tab and configuration to write, or nothing when the button hides.
struct InstallationCase
{
    int paso, pestana, familia;
};

std::optional<InstallationCase> installationRoomCase(const shell::Form1 &f, int t)
{
    const bool adjoins = f.Paso17b_Option03(t).value();
    const bool notAdjoins = f.Paso17b_Option04(t).value();
    if (f.Paso17b_RI3(t).value() == 1)
        return InstallationCase{21, t, 4};
    if (f.Paso17b_RI4(t).value() == 1)
        return InstallationCase{21, t, 5};
    if (f.Paso17b_RI2(t).value() == 1) {
        if (adjoins || notAdjoins)
            return InstallationCase{21, t, 3};
        return std::nullopt;
    }
    if (f.Paso17b_RI1(t).value() == 1) {
        if (!adjoins && !notAdjoins)
            return std::nullopt;
        const bool underRoofAnswered = f.Paso17b_Option05(t).value() || f.Paso17b_Option06(t).value();
        if (f.RA_Cub_Desf >= 10000 || underRoofAnswered)
            return InstallationCase{20, t, adjoins ? 1 : 2};
        return std::nullopt;
    }
    return std::nullopt;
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
    // The chooser's page members; before the chooser window is loaded there is nothing to tell.
    int spare = 0;
    int &paso = ctx.form3 ? ctx.form3->Form3_Paso : spare;
    int &pestana = ctx.form3 ? ctx.form3->Form3_Pestana : spare;
    int &familia = ctx.form3 ? ctx.form3->Form3_Familia : spare;

    const auto shown = [&f](int k) { return f.FramePaso(k).visible(); };
    // The first separating-wall step on screen, 0 for none.
    const auto shownWallStep = [&shown] {
        for (int wall : {7, 8, 10, 11})
            if (shown(wall))
                return wall;
        return 0;
    };
    ui::PictureBox &box = f.Ayuda_Picture1(8);
    ui::Label &caption = f.TitPaso(31);
    const QStringList lead{u"Pulse aquí para"_s, u"elegir subtipo"_s};

    std::optional<Case> c;
    bool installationRooms = false;
    if (shown(2) && !f.Paso02_Picture01.visible()) {
        const int t = f.Paso02_TabStrip01.selectedIndex();
        c = Case{{u"de fachada"_s}, 2, t, tabButtons(steps::facadeTypes(f), t)};
    } else if (shown(3)) {
        const int t = f.Paso03_TabStrip01.selectedIndex();
        c = Case{{u"de cubierta"_s}, 3, t, tabButtons(steps::roofTypes(f), t)};
    } else if (shown(4)) {
        const int t = f.Paso04_TabStrip01.selectedIndex();
        c = Case{{u"de medianería"_s}, 4, t, tabButtons(steps::partyWallTypes(f), t)};
    } else if (shown(5)) {
        const int t = f.Paso05_TabStrip01.selectedIndex();
        c = Case{{u"de muro en contacto"_s, u"con el terreno"_s}, 5, t, tabButtons(steps::groundWallTypes(f), t)};
    } else if (shown(6)) {
        c = Case{{u"de suelo en contacto"_s, u"con aire exterior"_s}, 6, 1, {{&f.Paso06_ST1(1), 1}}};
    } else if (shown(7) && f.Paso07_Picture01.visible()) {
        // The intro picture is showing: no button, nothing written.
    } else if (const int wall = shownWallStep(); wall > 0) {
        c = Case{{u"de separadora"_s}, wall, 0, wallButtons(shell::wallPage(f, wall).sections, 2, 5)};
    } else if (shown(13)) {
        c = Case{{u"de tabique"_s}, 13, 0, wallButtons(f.Paso13_Option01, 1, 2)};
    } else if (shown(14) && !f.Paso14_Picture01.visible()) {
        c = Case{{u"de forjado base"_s, u"sin recubrimiento"_s}, 14, 0, {{&f.Paso14_Option01(0), 1}}};
    } else if (shown(18) && !f.Paso17b_Image01.visible()) {
        installationRooms = true;
    }

    if (c) {
        box.setVisible(true);
        caption.setCaption(joined(lead + c->lines));
        paso = c->paso;
        pestana = c->pestana;
        // A depth the step refuses is no depth to choose a wall for.
        const auto &refused = ctx.req.numberRefused;
        if (const std::optional<int> type = selectedType(c->buttons))
            familia = *type;
        else
            box.setVisible(false);
        if (c->paso < int(refused.size()) && !refused[std::size_t(c->paso)].isEmpty())
            box.setVisible(false);
    } else if (installationRooms) {
        box.setVisible(true);
        caption.setCaption(joined({u"Pulse aquí para"_s, u"acceder al"_s, u"segundo nivel"_s}));
        const int t = f.Paso17b_TabStrip01.selectedIndex();
        if (const std::optional<InstallationCase> ic = installationRoomCase(f, t)) {
            paso = ic->paso;
            pestana = ic->pestana;
            familia = ic->familia;
        } else {
            box.setVisible(false);
        }
    } else {
        box.setVisible(false);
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
