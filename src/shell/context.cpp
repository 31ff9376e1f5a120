/*
 * Builds the context by giving the program-wide values their registry names, and destroys it where
 * the window types are complete. The constructor names the window members first, then hands the
 * same registry to each module for its own state. No window is created here: the start-up or the
 * first use does that later.
 */
#include "shell/context.h"

#include "chooser/chooser.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/noticewindow.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void registerForm1(AppContext &ctx)
{
    using shell::Form1;
    StateRegistry &r = ctx.registry;
    // form1 is still null when this runs, so the binding gets the owning pointer and a pointer to
    // member, not the address of a field.
    bindMember(r, u"ColorLetra1"_s, ctx.form1, &Form1::ColorLetra1);
    bindMember(r, u"ColorLetra2"_s, ctx.form1, &Form1::ColorLetra2);
    bindMember(r, u"Debuger"_s, ctx.form1, &Form1::Debuger);
    bindMember(r, u"RA1H_Desf"_s, ctx.form1, &Form1::RA1H_Desf);
    bindMember(r, u"RA2H_Desf"_s, ctx.form1, &Form1::RA2H_Desf);
    bindMember(r, u"RA_Cub_Desf"_s, ctx.form1, &Form1::RA_Cub_Desf);
    bindMember(r, u"RA_Cub_Desf_Elem_constr"_s, ctx.form1, &Form1::RA_Cub_Desf_Elem_constr);
    bindMember(r, u"ImagenPortada"_s, ctx.form1, &Form1::ImagenPortada);
    bindMember(r, u"Texto_Flotante"_s, ctx.form1, &Form1::Texto_Flotante);
    bindMember(r, u"NotaLateral"_s, ctx.form1, &Form1::NotaLateral);
    bindMember(r, u"NotaLateralCortada"_s, ctx.form1, &Form1::NotaLateralCortada);
    bindMember(r, u"MargenIz"_s, ctx.form1, &Form1::MargenIz);
    bindMember(r, u"PasoActual"_s, ctx.form1, &Form1::PasoActual);
    bindMember(r, u"Extension_gif"_s, ctx.form1, &Form1::Extension_gif);
    bindMember(r, u"Extension_jpg"_s, ctx.form1, &Form1::Extension_jpg);
    bindMember(r, u"Flotante_X"_s, ctx.form1, &Form1::Flotante_X);
    bindMember(r, u"Flotante_Y"_s, ctx.form1, &Form1::Flotante_Y);
    bindMember(r, u"SaltarPaso_EnAltura"_s, ctx.form1, &Form1::SaltarPaso_EnAltura);
    bindMember(r, u"SaltarPaso_Adosado"_s, ctx.form1, &Form1::SaltarPaso_Adosado);
    bindMember(r, u"SaltarPaso_AdosadosIndep"_s, ctx.form1, &Form1::SaltarPaso_AdosadosIndep);
    bindMember(r, u"SaltarPaso_Aislado"_s, ctx.form1, &Form1::SaltarPaso_Aislado);
}

void registerDialogs(AppContext &ctx)
{
    bindMember(ctx.registry, u"Ayuda"_s, ctx.form2, &shell::Form2::Ayuda);
    bindMember(ctx.registry, u"NumPaso"_s, ctx.form2, &shell::Form2::NumPaso);
    bindMember(ctx.registry, u"Avisos_Texto"_s, ctx.form4, &shell::Form4::Avisos_Texto);
    bindMember(ctx.registry, u"Valor"_s, ctx.form5, &shell::Form5::Valor);
    // The question lives in the context itself, not in a window, so it can be bound directly.
    ctx.registry.bind(u"PreguntaBorrado"_s, ctx.clearing.question);
}

} // namespace

AppContext::AppContext()
{
    // The body runs after all members are built, so the registry and the state structures bound
    // below already exist.
    registerForm1(*this);
    registerDialogs(*this);
    steps::registerProjectState(registry, state);
    queries::registerRequirements(registry, req);
    searches::registerSearchResults(registry, search);
    reports::registerExportState(registry, report);
    chooser::registerState(*this);
}

// Defaulted here because unique_ptr needs the complete window types to delete them. Members go in
// reverse order of declaration: the registry and the state first, then the windows, the connection
// last, so a window's destructor may use the connection but not the state.
AppContext::~AppContext() = default;
