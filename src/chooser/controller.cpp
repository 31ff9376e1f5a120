// The chooser window's controller: its load, its activation and page dispatch, and the frame
// shared by every page (accept, help, glossary, tutorial, tooltip, close box).

#include "chooser/pages.h"
#include "chooser/partitionpages.h"

#include "layout/layout.h"
#include "pictures/pictures.h"
#include "platform/desktop/desktop.h"
#include "platform/fonts/fonts.h"
#include "queries/struck.h"
#include "queries/textnumber.h"
#include "searches/searchresults.h"
#include "shell/context.h"
#include "shell/exitquestion.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/programpicture.h"
#include "shell/shell.h"
#include "shell/words.h"
#include "steps/steps.h"
#include "wizard/wizard.h"

#include <QFontMetrics>

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {


using shell::setPictureIfPresent;

// ---- Pages -------------------------------------------------------------------------------------

using Subframes = ui::ControlArray<ui::Frame> &(*)(Form3 &);
using Remembered = int &(*)(ProjectState &, int tab);
using Initialiser = void (*)(AppContext &, int tab);

// One row of the page table. pageOf finds it by paso, and showPage, acceptedType, forgetAccepted
// and the accept button all work through it. The accessors are plain function pointers, so the
// lambdas in the table must stay without captures and receive the form, state or context as an
// argument.
struct Page
{
    // Lookup key for pageOf and also the index into state.acceptedType, so a new row needs that
    // array to reach its number. Step 17b goes by 20 here.
    int paso;
    // Index into Frame_Pasos, which doesn't follow the step numbers: step 7 uses frame 4 and step
    // 14 uses frame 5.
    int frame;
    int banner;            // TitPaso element of the main window
    Subframes subframes;   // per-tab frames, or none
    Remembered remembered; // the type the page of that step and tab was built for
    Initialiser init;
    bool clearsLater;      // a rebuilt page clears the main window's later steps
    const char16_t *pictures; // folder of the type pictures, or none
};

// Gives a writable reference into the project's array, so showPage can store the new type straight
// through it. A tab outside the array throws std::out_of_range, a negative one included, since the
// cast turns it into a huge index.
template<std::size_t N>
int &element(std::array<int, N> &values, int tab)
{
    return values.at(std::size_t(tab));
}

// The base slab is searched for the separating walls reached and the partition: while one of
// their steps has no solution accepted, the page tells which, by the step menu's numbers, and
// closes instead of offering slabs for an element nobody chose.
bool slabStepsChosen(AppContext &ctx)
{
    const Requirements &r = ctx.req;
    // The separating-wall steps count only when the requirements enable them, while step 13 is
    // tested in every case. With only step 7 enabled, steps 7 and 13 are the ones that need an
    // accepted type.
    const std::pair<bool, int> steps[] = {{r.Paso07_Habilitado, 7}, {r.Paso08_Habilitado, 8}, {r.Paso10_Habilitado, 10},
                                          {r.Paso11_Habilitado, 11}, {true, 13}};
    QStringList missing;
    // Tab 0 fits these steps because their pages have no subframes, so acceptedOf keeps a single
    // entry for each.
    for (const auto &[reached, paso] : steps)
        if (reached && acceptedType(ctx, paso, 0) == 0)
            missing << ctx.form1->Menu_Pasos(paso).caption();
    if (missing.isEmpty())
        return true;
    const bool one = missing.size() == 1;
    nothingToChoose(ctx, u"El forjado depende de las separadoras y la tabiquería elegidas, y "_s
                             + (one ? u"el paso "_s : u"los pasos "_s) + shell::listInWords(missing)
                             + (one ? u" no tiene"_s : u" no tienen"_s) + u" ninguna solución aceptada.\r\nVuelva a "_s
                             + (one ? u"ese paso"_s : u"esos pasos"_s)
                             + u" y acepte su solución en la ventana de elección."_s);
    return false;
}

// Step 21 has no row on purpose: Form_Activate shows it by itself and nothing is remembered or
// accepted for it. Rows without subframes ignore the tab in their accessors. Of the two rows
// without a picture folder, 13 gets its picture from partitionPicture and 20 shows none.
const Page pages[] = {
    {2, 0, 2, [](Form3 &f) -> ui::ControlArray<ui::Frame> & { return f.Frame_Paso02_FC; },
     [](ProjectState &s, int t) -> int & { return element(s.Paso02_FC_Familia, t); },
     [](AppContext &c, int t) { F3_Paso02_InicFC(c, t); }, true, u"Imagenes/bot/fachadas/pi/"},
    {3, 1, 3, [](Form3 &f) -> ui::ControlArray<ui::Frame> & { return f.Frame_Paso03_QB; },
     [](ProjectState &s, int t) -> int & { return element(s.Paso03_QB_Familia, t); },
     [](AppContext &c, int t) { F3_Paso03_InicQB(c, t); }, true, u"Imagenes/bot/cubiertas/pi/"},
    {4, 2, 4, [](Form3 &f) -> ui::ControlArray<ui::Frame> & { return f.Frame_Paso04_ME; },
     [](ProjectState &s, int t) -> int & { return element(s.Paso04_ME_Familia, t); },
     [](AppContext &c, int t) { F3_Paso04_InicME(c, t); }, true, u"Imagenes/bot/medianerias/pi/"},
    {5, 3, 5, [](Form3 &f) -> ui::ControlArray<ui::Frame> & { return f.Frame_Paso05_MT; },
     [](ProjectState &s, int t) -> int & { return element(s.Paso05_MT_Familia, t); },
     [](AppContext &c, int t) { F3_Paso05_InicMT(c, t); }, true, u"Imagenes/bot/muros_terreno/pi/"},
    {6, 6, 6, [](Form3 &f) -> ui::ControlArray<ui::Frame> & { return f.Frame_Paso06_ST; },
     [](ProjectState &s, int t) -> int & { return element(s.Paso06_ST_Familia, t); },
     [](AppContext &c, int t) { F3_Paso06_InicST(c, t); }, false, u"Imagenes/bot/suelo_aire_ext/pi/"},
    {7, 4, 7, nullptr, [](ProjectState &s, int) -> int & { return s.Paso07.PV_Familia; },
     [](AppContext &c, int) {
         // Both options are cleared before the page is rebuilt, so a choice made for the earlier
         // type isn't still set when the initialiser runs. Step 10 does the same.
         c.form3->Paso07_PV02_R1(0).setValue(false);
         c.form3->Paso07_PV02_R1(1).setValue(false);
         F3_Paso07_InicPV(c);
     },
     true, u"Imagenes/bot/piv/pi/"},
    {8, 7, 8, nullptr, [](ProjectState &s, int) -> int & { return s.Paso08.PV_Familia; },
     [](AppContext &c, int) { F3_Paso08_InicPV(c); }, true, u"Imagenes/bot/piv/pi/"},
    {10, 9, 10, nullptr, [](ProjectState &s, int) -> int & { return s.Paso10.PV_Familia; },
     [](AppContext &c, int) {
         c.form3->Paso10_PV02_R1(0).setValue(false);
         c.form3->Paso10_PV02_R1(1).setValue(false);
         F3_Paso10_InicPV(c);
     },
     true, u"Imagenes/bot/piv/pi/"},
    {11, 10, 11, nullptr, [](ProjectState &s, int) -> int & { return s.Paso11.PV_Familia; },
     [](AppContext &c, int) { F3_Paso11_InicPV(c); }, true, u"Imagenes/bot/piv/pi/"},
    {13, 11, 13, nullptr, [](ProjectState &s, int) -> int & { return s.Paso13_PV_Familia; },
     [](AppContext &c, int) { F3_Paso13_InicPV(c); }, true, nullptr},
    {14, 5, 14, nullptr, [](ProjectState &s, int) -> int & { return s.Paso14_PH_Familia; },
     [](AppContext &c, int) {
         // When a needed step has no accepted solution the slab page isn't built. The chooser is
         // then closed, so showPage remembers type 0 and tries again at the next opening.
         if (slabStepsChosen(c))
             F3_Paso14_InicPH(c);
     },
     true, u"Imagenes/bot/pih/pi/"},
    {20, 12, 19, [](Form3 &f) -> ui::ControlArray<ui::Frame> & { return f.Frame_Paso17b_A; },
     [](ProjectState &s, int t) -> int & { return element(s.Paso17b_Familia, t); },
     [](AppContext &c, int) { F3_Paso17b_InicPV(c); }, false, nullptr},
};

// Returns null for a step without a row, such as 21 or the 0 left by Form_Deactivate, so callers
// must test the result.
const Page *pageOf(int paso)
{
    for (const Page &p : pages)
        if (p.paso == paso)
            return &p;
    return nullptr;
}

// The interior-partition picture: the building type decides which of the two pictures goes
// with the first partition button.
QString partitionPicture(AppContext &ctx, int familia)
{
    // A negative building type gives an empty path, and showPage then leaves the picture it
    // already has.
    const int tipo = steps::TipoEdificio(*ctx.form1);
    if (tipo < 0)
        return {};
    // True when both tests agree. Building type 0 with type 1 gives 01-1.jpg and with type 2 gives
    // 01-2.jpg; for another building type the two pictures swap.
    const bool first = (tipo == 0) == (familia == 1);
    return first ? u"Imagenes/bot/piv/pi/01-1.jpg"_s : u"Imagenes/bot/piv/pi/01-2.jpg"_s;
}

// Page 20, rebuilt: which covering-combination table the tab's walls are searched in.
void installationRoomSetUp(AppContext &ctx, int t)
{
    Form3 &f = *ctx.form3;
    const shell::Form1 &main = *ctx.form1;
    ProjectState &s = ctx.state;
    const std::size_t i = std::size_t(t);
    // Back to the unchosen state: both option boxes are off and the second panel is hidden, so
    // nothing of the tab's earlier type carries over.
    f.Frame_Paso17b_Opciones1(t).setValue(0);
    f.Frame_Paso17b_Opciones2(t).setValue(0);
    f.Frame_Paso17b_A2(t).setVisible(false);
    // Without a roof value to work with, the tab falls to 7 whatever the main window's option
    // says. The option decides between 6 and 7 only when RA_Cub_Desf is below the
    // noEnvelopeElement mark.
    if (main.RA_Cub_Desf >= shell::noEnvelopeElement)
        s.Paso17b_Tipo_Hori[i] = 7;
    else
        s.Paso17b_Tipo_Hori[i] = main.Paso17b_Option05(t).value() ? 6 : 7;
    // Type, table and construction element must change together: 6 goes with RI_BC_Hori and the
    // roof's element, 7 with RI_PL_Hori and an empty element.
    if (s.Paso17b_Tipo_Hori[i] == 6) {
        s.Paso17b_Tabla_Hori[i] = u"RI_BC_Hori"_s;
        s.Paso17b_Elem_constr[i] = main.RA_Cub_Desf_Elem_constr;
    } else {
        s.Paso17b_Tabla_Hori[i] = u"RI_PL_Hori"_s;
        s.Paso17b_Elem_constr[i] = QString();
    }
}

// Page 21: the covering values the installation-room searches found for the tab.
void installationRoomValues(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    const SearchResults &r = ctx.search;
    const std::size_t t = std::size_t(f.Form3_Pestana);
    // Values no row of the tab's search gave show as "---".
    const bool found = f.Form3_Familia == 3 ? r.RI_Vert_Hallado.at(t) : r.RI_Diag_Hallado.at(t);
    // Every caption below goes through this lambda, so a value of 5 reads "ΔRA 5 dBA" after a
    // successful search and "ΔRA --- dBA" otherwise. Leftover numbers are thus never shown as
    // results.
    const auto number = [found](int value) { return found ? QString::number(value) : u"---"_s; };
    const auto ar = [&number](const QString &what, int value) -> QString {
        return what + u"\r\nΔRA "_s + number(value) + u" dBA"_s;
    };
    const auto alw = [&number](int value) -> QString { return u"ΔLw "_s + number(value) + u" dB"_s; };
    int panel = -1;
    switch (f.Form3_Familia) {
    case 3:
        panel = 0;
        f.Frame_Paso17b_BCD_Label01(0).setCaption(ar(u"Recubrimiento de suelo"_s, r.RI_Vert_ARA_Suelo.at(t)));
        f.Frame_Paso17b_BCD_Label01(1).setCaption(alw(r.RI_Vert_ALw_Suelo.at(t)));
        f.Frame_Paso17b_BCD_Label01(2).setCaption(ar(u"Falso techo"_s, r.RI_Vert_ARA_Techo.at(t)));
        f.Frame_Paso17b_BCD_Label01(3).setCaption(alw(r.RI_Vert_ALw_Techo.at(t)));
        break;
    // Types 4 and 5 read the same diagonal results; what differs is whether they are presented as
    // floor covering or as suspended ceiling, and in which panel's labels.
    case 4:
        panel = 1;
        f.Frame_Paso17b_BCD_Label01(4).setCaption(ar(u"Recubrimiento de suelo"_s, r.RI_Diag_ARA.at(t)));
        f.Frame_Paso17b_BCD_Label01(5).setCaption(alw(r.RI_Diag_ALw.at(t)));
        break;
    case 5:
        panel = 2;
        f.Frame_Paso17b_BCD_Label01(6).setCaption(ar(u"Falso techo"_s, r.RI_Diag_ARA.at(t)));
        f.Frame_Paso17b_BCD_Label01(7).setCaption(alw(r.RI_Diag_ALw.at(t)));
        break;
    // Another type leaves captions and pictures as they were, because the loop that switches the
    // panels is skipped too.
    default:
        return;
    }
    for (int i = 0; i <= 2; ++i)
        f.Frame_Paso17b_BCD_Picture2(i).setVisible(i == panel);
}

// The page's element of the accepted types: its tab, or 0 on a page without tabs.
int &acceptedOf(AppContext &ctx, const Page &page, int tab)
{
    // Returns a reference, so callers both read and overwrite the entry. Both indexes are checked
    // by at(), and pages without subframes share element 0 whatever tab is passed.
    return ctx.state.acceptedType.at(std::size_t(page.paso)).at(std::size_t(page.subframes ? tab : 0));
}

// Shows a page for the type and tab held in the form. The acceptance is dropped first, then the
// frames are switched, and the page is rebuilt only if its remembered type differs from the
// requested one. Form_Activate has hidden all page frames beforehand.
void showPage(AppContext &ctx, const Page &page)
{
    Form3 &f = *ctx.form3;
    const int tab = f.Form3_Pestana;
    acceptedOf(ctx, page, tab) = 0; // accepted again only by its accept button
    setBannerTitle(ctx, ctx.form1->TitPaso(page.banner).caption());
    // Disabled while the page is being prepared. This function enables it again only for a page
    // that is kept; a rebuilt one has to get it enabled elsewhere, once there is something to
    // accept.
    f.fr3_Aceptar.setEnabled(false);
    f.Frame_Pasos(page.frame).setVisible(true);
    if (page.subframes) {
        ui::ControlArray<ui::Frame> &frames = page.subframes(f);
        // Tab frames are numbered from 1, unlike Frame_Pasos, which starts at 0. All are hidden
        // before the requested one is shown, so two tabs never end up visible together.
        for (int i = 1; i <= frames.count(); ++i) {
            frames(i).setVisible(false);
            desktop::yield();
        }
        frames(tab).setVisible(true);
    }
    // A reference into the project state: the assignments below change what the next opening and
    // acceptedType compare against.
    int &remembered = page.remembered(ctx.state, tab);
    if (remembered == f.Form3_Familia) {
        f.fr3_Aceptar.setEnabled(true);
    } else {
        page.init(ctx, tab);
        // A page with nothing to choose has closed the chooser: it is built again next time,
        // whichever type comes then, since it no longer holds the earlier type's choice.
        remembered = f.visible() ? f.Form3_Familia : 0;
        // The later steps depend on this choice, so a rebuilt page 2 clears steps 3 to 19. Pages 6
        // and 20 don't clear here, and a page kept for the same type leaves the later steps alone.
        if (page.clearsLater)
            F3_ResetPasos(ctx, page.paso + 1);
        // The set-up must come before the test, because it chooses the table and element for the
        // tab's combinations.
        if (page.paso == 20) {
            installationRoomSetUp(ctx, tab);
            if (!installationRoomOffersCombination(ctx, tab)) {
                // Accept needs a combination: this page could only be left by ending the program.
                // The note of the two struck wall types says why, and what would help.
                remembered = 0;
                nothingToChoose(ctx, queries::struckNote(ctx.req.struck[18][std::size_t(tab)]));
            }
        }
    }
    if (page.paso == 20)
        return; // no type picture
    const QString picture = page.pictures ? typePicture(QString::fromUtf16(page.pictures), f.Form3_Familia)
                                          : partitionPicture(ctx, f.Form3_Familia);
    if (!picture.isEmpty())
        setPictureIfPresent(ctx, f.Picture00, picture);
    f.Picture00.setVisible(true);
}

// ---- Frame handlers ------------------------------------------------------------------------------

void openHelp(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    shell::loadForm2(ctx);
    // Set before the modal window opens, so that Form_Activate returns early when the chooser is
    // active again and the page isn't rebuilt. The flag stays set after the help closes;
    // fr3_Aceptar_Click clears it.
    f.NoBorrarP17b = true;
    ctx.form2->NumPaso = f.Form3_Paso;
    ctx.form2->showModal();
}

void Ayuda_Picture1_Click(AppContext &ctx, int Index)
{
    if (Index != 0)
        return;
    Form3 &f = *ctx.form3;
    // The help window must exist before its Ayuda member is written below.
    shell::loadForm2(ctx);
    // Frames 12 and 13 belong to steps 20 and 21, which have their own help topic. On other pages
    // Ayuda keeps the value it has.
    if (f.Frame_Pasos(12).visible() || f.Frame_Pasos(13).visible())
        ctx.form2->Ayuda = 6;
    openHelp(ctx);
}

void DatosPort_Image01_Click(AppContext &ctx, int Index)
{
    if (Index != 0 && Index != 1)
        return;
    shell::loadForm2(ctx);
    // Chosen before openHelp, since that call shows the window modally and returns only when it
    // closes.
    ctx.form2->Ayuda = Index == 0 ? 7 : 10;
    openHelp(ctx);
}

void Timer1_Timer(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    const shell::Form1 &main = *ctx.form1;
    f.ToolTip.setBackColor(main.ToolTip.backColor());
    // The font is copied and only its name and size replaced, so the label keeps its other
    // attributes, such as bold.
    ui::Font font = f.ToolTip_Label01.font();
    font.name = main.ToolTip_Label01.font().name;
    font.size = main.ToolTip_Label01.font().size;
    f.ToolTip_Label01.setFont(font);
    f.ToolTip_Label01.setForeColor(main.ToolTip_Label01.foreColor());
    // Parks the tooltip out of sight to the right. With a width of 800 and a left of 100 it goes
    // to 1700, beyond the chooser's right edge.
    f.ToolTip.setLeft(2 * f.width() + f.left());
}

// A message window over the chooser: the chooser takes the activation back without rebuilding
// its page.
void overChooser(AppContext &ctx, const std::function<void()> &show)
{
    Form3 &f = *ctx.form3;
    // Saved because Form_Deactivate sets Form3_Paso to 0 when the message takes the activation;
    // without restoring it, a later accept would find no page. The flag is put back to its earlier
    // value rather than to false, so calls can nest.
    const int paso = f.Form3_Paso;
    const bool keep = f.NoBorrarP17b;
    f.NoBorrarP17b = true;
    show();
    f.Form3_Paso = paso;
    f.NoBorrarP17b = keep;
}

// The handlers keep references to ctx and the form, so both must outlive the controls' events.
// Indexes are captured by value because the loop variables are gone when a handler runs.
void wireFrame(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    f.onActivate = [&ctx] { Form_Activate(ctx); };
    f.onDeactivate = [&ctx] { Form_Deactivate(ctx); };
    f.onQueryUnload = [&ctx](bool &cancel) { Form_QueryUnload(ctx, cancel); };
    f.onUnload = [&ctx] { shell::Form_Unload(ctx); };
    f.onResize = [&ctx] { layout::Form3_Resize(ctx); };
    f.fr3_Aceptar.onClick = [&ctx] { fr3_Aceptar_Click(ctx); };
    f.Ayuda_Picture1.forEach([&ctx](int i, ui::PictureBox &icon) { icon.onClick = [&ctx, i] { Ayuda_Picture1_Click(ctx, i); }; });
    for (int i : {0, 1}) {
        f.DatosPort_Image01(i).onClick = [&ctx, i] { DatosPort_Image01_Click(ctx, i); };
        f.DatosPort_Image01(i).onMouseMove = [&ctx, &f, i](int, int, double, double) {
            setPictureIfPresent(ctx, f.DatosPort_Image01(i), i == 0 ? u"Imagenes/GLOSARIO_ON.gif"_s : u"Imagenes/TUTORIAL_ON.gif"_s);
        };
        f.DatosPort_Image01(i).onMouseLeave = [&ctx, &f, i] {
            setPictureIfPresent(ctx, f.DatosPort_Image01(i), i == 0 ? u"Imagenes/GLOSARIO_SELECC.gif"_s : u"Imagenes/TUTORIAL_SELECC.gif"_s);
        };
    }
    // Reaching the window's own background puts both pictures back at rest, in addition to each
    // picture's own leave handler.
    f.onMouseMove = [&ctx, &f](int, int, double, double) {
        setPictureIfPresent(ctx, f.DatosPort_Image01(0), u"Imagenes/GLOSARIO_SELECC.gif"_s);
        setPictureIfPresent(ctx, f.DatosPort_Image01(1), u"Imagenes/TUTORIAL_SELECC.gif"_s);
    };
    f.ToolTip.onMouseMove = [&f](int, int, double, double) { f.Texto_Flotante = QString(); };
    f.Timer1.onTimer = [&ctx] { Timer1_Timer(ctx); };
    // Every choice on a page clears the main window's steps after the page's own: asked first.
    f.onBeforeUserChange = [&ctx] {
        // Read before the question opens. On page 2 the question covers steps from 3, on page 14
        // from 15, and on pages 20 and 21 from 20. The answer goes back to the caller as the
        // handler's result.
        const int paso = ctx.form3->Form3_Paso;
        bool go = true;
        overChooser(ctx, [&] { go = wizard::askBeforeClearing(ctx, paso <= 14 ? paso + 1 : 20); });
        return go;
    };
}

} // namespace

void setBannerTitle(AppContext &ctx, const QString &title)
{
    Form3 &f = *ctx.form3;
    ui::Label &banner = f.Banner_Label1;
    const ui::Font font = banner.font();
    // Starts from the full banner size each time, so a short title after a long one isn't left at
    // the reduced size. The current font size serves when no full size is set.
    double size = f.BannerFontSize > 0 ? f.BannerFontSize : font.size;
    // Shrinks by half a point until the title fits: from 14 it tries 13.5, 13 and so on. At 10 or
    // below it stops, even if the title is still too wide.
    while (size > 10
           && QFontMetrics(fonts::font(font.name, size, font.bold)).horizontalAdvance(title) > banner.width())
        size -= 0.5;
    banner.setFontSize(size);
    banner.setCaption(title);
}

// ---- Load -----------------------------------------------------------------------------------------

void loadForm3(AppContext &ctx)
{
    // A second call does nothing, so the form and its handlers are set up once and the pages keep
    // their contents.
    if (ctx.form3)
        return;
    ctx.form3 = std::make_unique<Form3>();
    // The load handler: colours, looks and pictures, ending with the background painting.
    pictures::Form3_Load(ctx);

    wireFrame(ctx);
    wireFacadePage(ctx);
    wireRoofPage(ctx);
    wirePartyWallPage(ctx);
    wireGroundWallPage(ctx);
    wireOutdoorFloorPage(ctx);
    wireBaseSlabPage(ctx);
    wirePartitionPages(ctx);
    wireLevelButton(ctx);

    layout::Form3_Resize(ctx);
}

// ---- Activation ------------------------------------------------------------------------------------

void Form_Activate(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    const shell::Form1 &main = *ctx.form1;
    f.setTop(main.top());
    f.setLeft(main.left());
    f.ToolTip.setLeft(2 * f.width() + f.left());
    // The position is refreshed even when the page is kept. Everything below would hide the frames
    // and build the page again, losing what is shown behind a notice or help window.
    if (f.NoBorrarP17b)
        return;

    for (int i = 0; i < f.Frame_Pasos.count(); ++i) {
        f.Frame_Pasos(i).setVisible(false);
        desktop::yield();
    }
    f.Picture00.setVisible(false);
    f.Picture01.setVisible(false);
    f.Banner_Label1.setTop(79);

    if (const Page *page = pageOf(f.Form3_Paso)) {
        showPage(ctx, *page);
    } else if (f.Form3_Paso == 21) {
        // Step 21 only displays values already found, so accept is available at once and there is
        // no type to compare or remember. It shares the banner title of step 17b.
        setBannerTitle(ctx, main.TitPaso(19).caption());
        f.fr3_Aceptar.setEnabled(true);
        f.Frame_Pasos(13).setVisible(true);
        installationRoomValues(ctx);
    }
    layout::F3_VistaDePaso(ctx);
}

void Form_Deactivate(AppContext &ctx)
{
    ctx.form3->Form3_Paso = 0;
}

// ---- Accept, close, notices -----------------------------------------------------------------------

void fr3_Aceptar_Click(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    shell::Form1 &main = *ctx.form1;
    const int t = f.Form3_Pestana;
    const std::size_t i = std::size_t(t);
    // Lets the next opening show its requested page, even if the help had left the flag set.
    f.NoBorrarP17b = false;
    bool accepted = true;
    switch (f.Form3_Paso) {
    case 2:
    case 3: {
        const bool facade = f.Form3_Paso == 2;
        const int dnt = facade ? ctx.req.Paso02_D2m_nT_Atr.at(i) : ctx.req.Paso03_D2m_nT_Atr.at(i);
        const int ra = facade ? ctx.state.Paso02_FC_RA.at(i) : ctx.state.Paso03_QB_RA.at(i);
        ui::TextBox &openings = facade ? main.Paso02_Text01(t) : main.Paso03_Text01(t);
        ui::TextBox &window = facade ? main.Paso02_Text02(t) : main.Paso03_Text02(t);
        ui::Label &caption = facade ? main.Paso02_Label07(t) : main.Paso03_Label06(t);
        // The required window value depends on the chosen opaque part and the percentage of
        // openings, so it is worked out at accept, when both are known.
        if (!RHuecos(dnt, ra, openings, window)) {
            // No earlier window value may stand for this choice: the step stays open, and the
            // user, told why, chooses again (on this page or another type).
            window.setText(QString());
            window.setVisible(false);
            caption.setVisible(false);
            noticeOverChooser(ctx, u"Con la solución elegida no se puede determinar el aislamiento acústico que "
                                   u"deben tener las ventanas (RA,tr) para cumplir la exigencia.\r\n"
                                   u"Elija otra solución con mayor aislamiento o revise el porcentaje de huecos."_s);
            accepted = false;
            break;
        }
        caption.setVisible(true);
        window.setVisible(true);
        break;
    }
    // Type 1 takes its RA and mass from the page's text boxes, so they are read into the state
    // here, at accept. Other types leave both values untouched.
    case 6:
        if (f.Form3_Familia == 1) {
            ctx.state.Paso06_ST_RA.at(i) = queries::toInt16Saturated(queries::leadingNumber(f.Paso06_ST_Text02(t).text()));
            ctx.state.Paso06_ST_m.at(i) = queries::toInt16Saturated(queries::leadingNumber(f.Paso06_ST_Text03(t).text()));
        }
        break;
    default:
        break;
    }
    // Steps without a table row record nothing. After a refused window value the entry keeps the 0
    // that showPage gave it, so the step counts as not accepted although the chooser still hides.
    if (const Page *page = pageOf(f.Form3_Paso); page && accepted)
        acceptedOf(ctx, *page, t) = f.Form3_Familia;
    f.hide();
}

int acceptedType(AppContext &ctx, int paso, int tab)
{
    const Page *page = pageOf(paso);
    if (!page)
        return 0;
    const int type = acceptedOf(ctx, *page, tab);
    // Both records must agree. If type 3 was accepted but the page has since been rebuilt for type
    // 5, or its remembered type is 0, the answer is 0.
    return type != 0 && page->remembered(ctx.state, tab) == type ? type : 0;
}

void forgetAccepted(AppContext &ctx, int paso, int tab)
{
    // Only the acceptance is cleared. The remembered type stays, so opening the chooser again for
    // that type finds the page as it was.
    if (const Page *page = pageOf(paso))
        acceptedOf(ctx, *page, tab) = 0;
}

void Form_QueryUnload(AppContext &ctx, bool &cancel)
{
    // Starts as false, so the close is cancelled unless the question returns a yes.
    bool leave = false;
    overChooser(ctx, [&] { leave = shell::askToLeave(*ctx.form3); });
    cancel = !leave;
}

void noticeOverChooser(AppContext &ctx, const QString &text)
{
    overChooser(ctx, [&] { shell::showNotice(ctx, text); });
}

} // namespace chooser
