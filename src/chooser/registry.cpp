/*
 * Publishes fields of the chooser window in the registry under text names. The local bindMember
 * passes ctx.form3 and a member pointer on to the global function of the same name, and
 * registerState calls it once per field.
 */
#include "chooser/chooser.h"

#include "shell/context.h"

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

// A member of the chooser window, which exists only once it is loaded.
template<class T>
void bindMember(AppContext &ctx, const QString &name, T Form3::*member)
{
    ::bindMember(ctx.registry, name, ctx.form3, member);
}

} // namespace

// The names are plain strings, separate from the C++ members: renaming a field does not change its
// registered name, and a new field needs its own line here.
void registerState(AppContext &ctx)
{
    bindMember(ctx, u"Form3_Paso"_s, &Form3::Form3_Paso);
    bindMember(ctx, u"Form3_Pestana"_s, &Form3::Form3_Pestana);
    bindMember(ctx, u"Form3_Familia"_s, &Form3::Form3_Familia);
    bindMember(ctx, u"NoBorrarP17b"_s, &Form3::NoBorrarP17b);
    bindMember(ctx, u"Coletilla"_s, &Form3::Coletilla);
    bindMember(ctx, u"Paso17b_Coletilla"_s, &Form3::Paso17b_Coletilla);
    bindMember(ctx, u"Paso07_PV02_Resp"_s, &Form3::Paso07_PV02_Resp);
    bindMember(ctx, u"Paso10_PV02_Resp"_s, &Form3::Paso10_PV02_Resp);
    bindMember(ctx, u"codColor"_s, &Form3::codColor);
    bindMember(ctx, u"codcolor_FondoLabels"_s, &Form3::codcolor_FondoLabels);
    bindMember(ctx, u"codcolor_FondoOptButton"_s, &Form3::codcolor_FondoOptButton);
    bindMember(ctx, u"Paso02_FC_RA_Exigido"_s, &Form3::Paso02_FC_RA_Exigido);
    // Names the main window has too.
    bindMember(ctx, u"Form3.ColorLetra1"_s, &Form3::ColorLetra1);
    // The prefix is part of the registered name, which keeps it distinct from the main window's
    // entry.
    bindMember(ctx, u"Form3.ColorLetra2"_s, &Form3::ColorLetra2);
    bindMember(ctx, u"Form3.MargenIz"_s, &Form3::MargenIz);
    bindMember(ctx, u"Form3.Texto_Flotante"_s, &Form3::Texto_Flotante);
}

} // namespace chooser
