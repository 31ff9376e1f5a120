// The help picture window and the main window's help buttons.

#include "shell/shell.h"

#include "chooser/chooser.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/programpicture.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// A row is found by Ayuda - 1, so the order of the table is the page numbering. scrollRange also
// chooses the display: 0 puts the picture on the form itself, more than 0 uses the three picture
// boxes and the scroll bar.
struct HelpPage
{
    const char16_t *file; // under the program folder
    int scrollRange;      // pixels; 0 for a background page
};

// Pages 1 to 10.
const HelpPage helpPages[] = {
    {u"Imagenes/AY_P2-5_D_RECINT_INSTALACIONES.jpg", 0},
    {u"Imagenes/AY_P2_F_CALCULO_FACHADA.jpg", 0},
    {u"Imagenes/AY_P3_E_CALCULO_CUBIERTA.jpg", 0},
    {u"Imagenes/AY_P7_10_B_RECINT_PROT.jpg", 0},
    {u"Imagenes/AY_P8_11_A_RECINT_PROT_ZCOMUN.jpg", 0},
    {u"Imagenes/AY_P17b_Nivel2_G_TRASDOSADOS.jpg", 0},
    {u"Imagenes/GLOSARIO.jpg", 0},
    {u"Imagenes/Ventanas.jpg", 860},
    {u"Imagenes/Suelosytechos.jpg", 1830},
    {u"Imagenes/TUTORIAL.jpg", 0},
};

// Rounds a half to the even neighbour, as the program's integer conversions do.
int roundEven(double v)
{
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4, where std::round would give 3
    // and 4.
    return int(std::nearbyint(v));
}

// The title band and the scrolled page show the same picture, read once.
void setWindowPictures(AppContext &ctx, Form2 &f, const QString &relative)
{
    // A null picture leaves both boxes with the one they had.
    if (const ui::Picture p = programPicture(ctx, relative); !p.isNull()) {
        f.Form2_PictureVentanas(0).setPicture(p);
        f.Form2_PictureVentanas(1).setPicture(p);
    }
}

// Runs whenever the window is activated and arranges it for the page in Ayuda, which must be set
// before the window is shown. A number outside 1 to 10 loads no picture and hides the boxes and
// the bar.
void activate(AppContext &ctx, Form2 &f)
{
    const shell::Form1 &main = *ctx.form1;
    // Fits the window inside the main window's edges: a main window of 806 by 548 gives 800 by
    // 522.
    f.move(main.left() + 3, main.top() + 23, main.width() - 6, main.height() - 23 - 3);

    const bool known = f.Ayuda >= 1 && f.Ayuda <= 10;
    const HelpPage *page = known ? &helpPages[f.Ayuda - 1] : nullptr;
    if (page && page->scrollRange == 0)
        setPictureIfPresent(ctx, f, QString::fromUtf16(page->file));
    ui::VScrollBar &bar = f.Form2_VentanasVScroll;
    if (page && page->scrollRange > 0) {
        // The form is reused between pages, so the other branch has to undo this shift. It also
        // comes after the move above, since a resize puts the button back at 722.
        f.fr2_Aceptar.setLeft(722 - 13);
        setWindowPictures(ctx, f, QString::fromUtf16(page->file));
        for (int i = 0; i <= 2; ++i)
            f.Form2_PictureVentanas(i).setVisible(true);
        // The bar fills the gap between the bands: the title band is 77 high, and 77 + 376 = 453
        // is the footer's top.
        bar.setTop(f.Form2_PictureVentanas(0).height());
        bar.setWidth(15);
        bar.setLeft(f.width() - bar.width());
        bar.setHeight(376);
        const int max = page->scrollRange;
        bar.setMax(max);
        // A range of 860 gives steps of 57 (from 57.33) and 172.
        bar.setSmallChange(roundEven(max / 15.0));
        bar.setLargeChange(roundEven(max / 5.0));
        bar.setVisible(true);
        bar.setValue(0);
    } else {
        f.fr2_Aceptar.setLeft(722);
        for (int i = 0; i <= 2; ++i)
            f.Form2_PictureVentanas(i).setVisible(false);
        bar.setVisible(false);
        bar.setValue(0);
    }
}

void accept(AppContext &ctx, Form2 &f)
{
    // The chooser reads its page when it takes the activation back, so it is written first.
    if (ctx.form3) {
        ctx.form3->Form3_Paso = f.NumPaso;
        // Help page 6 leads to chooser page 20, whatever NumPaso holds.
        if (f.Ayuda == 6)
            ctx.form3->Form3_Paso = 20;
    }
    // Only hidden: the form stays in ctx.form2 for the next request.
    f.hide();
}

} // namespace

// Creates the help window once and attaches its handlers; later calls return at once. It needs
// ctx.form1, and it must have run before Ayuda_Picture1_Click, which uses ctx.form2 directly.
void loadForm2(AppContext &ctx)
{
    if (ctx.form2)
        return;
    ctx.form2 = std::make_unique<Form2>();
    Form2 &f = *ctx.form2;
    BloquearVentana(ctx, f, true, true, true);
    const shell::Form1 &main = *ctx.form1;
    f.move(main.left(), main.top(), main.width(), main.height());

    setWindowPictures(ctx, f, u"Imagenes/Ventanas.jpg"_s);
    f.Form2_PictureVentanas(0).move(0, 0, f.width(), 77);
    // Shares its top with the title band, so the picture looks unbroken at scroll 0. At the
    // longest scroll, 1830, its foot is at 2400 - 1830 = 570, still below the footer's top at 453.
    f.Form2_PictureVentanas(1).move(0, 0, f.width(), 2400);
    f.Form2_PictureVentanas(2).move(0, 453, f.width(), 200);
    for (int i = 0; i <= 2; ++i)
        f.Form2_PictureVentanas(i).setBackColor(qRgb(240, 240, 240));
    // The button lies within the footer box and would be covered by it.
    f.fr2_Aceptar.bringToFront();

    f.onResize = [&f] { f.fr2_Aceptar.move(722, 468, 60, 18); };
    f.onActivate = [&ctx, &f] { activate(ctx, f); };
    f.onClick = [&ctx, &f] {
        if (f.Ayuda == 10)
            openAddressOrTell(ctx, QString::fromUtf16(firmSite));
    };
    // A bar value of 200 puts the page at -200 while the title band stays put. Both scroll bar
    // events use it.
    const auto scroll = [&f] { f.Form2_PictureVentanas(1).setTop(-f.Form2_VentanasVScroll.value()); };
    f.Form2_VentanasVScroll.onChange = scroll;
    f.Form2_VentanasVScroll.onScroll = scroll;
    f.fr2_Aceptar.onClick = [&ctx, &f] { accept(ctx, f); };
}

// Turns the clicked button and the visible step frame into a page number, then opens the help
// window. If no listed frame is visible, Ayuda keeps its last value and that page is shown again.
void Ayuda_Picture1_Click(AppContext &ctx, int Index)
{
    shell::Form1 &main = *ctx.form1;
    Form2 &help = *ctx.form2;
    const auto shown = [&main](int k) { return main.FramePaso(k).visible(); };
    switch (Index) {
    case 0: // beside the question whether a protected room is there
        for (int k : {2, 3, 4, 5, 6, 7, 8, 10, 11, 18})
            if (shown(k))
                help.Ayuda = 1;
        // Tested last, so frame 15 would win over the frames above.
        if (shown(15))
            help.Ayuda = 9;
        break;
    case 1: {
        // Pairs of step frame and help page; the first visible frame decides.
        const std::pair<int, int> pages[] = {{2, 2}, {3, 3}, {7, 4}, {8, 5}, {10, 4}, {11, 5}};
        for (const auto &[frame, page] : pages) {
            if (shown(frame)) {
                help.Ayuda = page;
                break;
            }
        }
        break;
    }
    case 3: help.Ayuda = 10; break;
    case 4: help.Ayuda = 7; break;
    case 6: help.Ayuda = 8; break;
    case 7:
        // The side note of the types, when it shows its text in part.
        if (main.NotaLateralCortada)
            showNotice(ctx, main.NotaLateral);
        // Returns, because the code after the switch would open the help window.
        return;
    default: return; // note panels and the second-level button
    }
    help.showModal();
    chooser::AccesoANivel2(ctx);
}

// Lights the button under the pointer and resets its neighbour in the same call, so the two are
// not left lit together when the pointer crosses from one to the other.
void Ayuda_Picture1_MouseMove(AppContext &ctx, int Index)
{
    shell::Form1 &main = *ctx.form1;
    if (Index == 3) {
        setPictureIfPresent(ctx, main.Ayuda_Picture1(3), u"Imagenes/TUTORIAL_ON.gif"_s);
        setPictureIfPresent(ctx, main.Ayuda_Picture1(4), u"Imagenes/GLOSARIO_SELECC.gif"_s);
    } else if (Index == 4) {
        setPictureIfPresent(ctx, main.Ayuda_Picture1(3), u"Imagenes/TUTORIAL_SELECC.gif"_s);
        setPictureIfPresent(ctx, main.Ayuda_Picture1(4), u"Imagenes/GLOSARIO_ON.gif"_s);
    }
}

// Resets only the button that was left.
void Ayuda_Picture1_MouseLeave(AppContext &ctx, int Index)
{
    shell::Form1 &main = *ctx.form1;
    if (Index == 3)
        setPictureIfPresent(ctx, main.Ayuda_Picture1(3), u"Imagenes/TUTORIAL_SELECC.gif"_s);
    else if (Index == 4)
        setPictureIfPresent(ctx, main.Ayuda_Picture1(4), u"Imagenes/GLOSARIO_SELECC.gif"_s);
}

} // namespace shell
