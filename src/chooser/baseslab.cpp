// The base-slab page (step 14): the slab structures that reach the largest slab RA the chosen
// separating walls need, without the slab types they do not admit; one structure gives the
// subtype and stores its RA, Lnw and slab type.

#include "chooser/pages.h"

#include "platform/db/database.h"
#include "searches/searches.h"
#include "shell/context.h"

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

// The slab RA required by the wall steps reached (0 for none); lowers the admission flags of
// the slab types a step does not admit. Each step's search runs once.
int slabRequirement(AppContext &ctx)
{
    ProjectState &s = ctx.state;
    const Requirements &r = ctx.req;
    s.Paso14_Admite_lho = true;
    s.Paso14_Admite_ubc = true;
    s.Paso14_Admite_ubh = true;
    int a = 0;
    if (r.Paso07_Habilitado) {
        const int v = searches::RAForjado_Paso07(ctx);
        if (v < 10000 && v > 0)
            a = v;
    }
    const auto larger = [&a](int v) {
        if (v > a && v < 10000)
            a = v;
    };
    if (r.Paso08_Habilitado)
        larger(searches::RAForjado_Paso08(ctx));
    if (r.Paso10_Habilitado)
        larger(searches::RAForjado_Paso10(ctx));
    if (r.Paso11_Habilitado)
        larger(searches::RAForjado_Paso11(ctx));
    return a;
}

struct Page
{
    AppContext &ctx;
    Form3 &f;

    explicit Page(AppContext &c)
        : ctx(c)
        , f(*c.form3)
    {
    }

    StructureArea area()
    {
        return {f.Paso14_PH_Combo01,
                {&f.Paso14_PH_Label(5), &f.Paso14_PH_Label(8), &f.Paso14_PH_Label(9)},
                {&f.Paso14_PH_Text01, &f.Paso14_PH_Text02, &f.Paso14_PH_Text03},
                15};
    }

    // Returns the requirement the list was built for.
    int fillStructures()
    {
        const int a = slabRequirement(ctx);
        QString sql = u"SELECT DISTINCT Soportes_resistentes FROM Descripciones_Part_hori WHERE RA >= "_s + QString::number(a);
        if (buildingType(ctx) != 2) {
            if (!ctx.state.Paso14_Admite_lho)
                sql += u" AND temp <> 'lho'"_s;
            if (!ctx.state.Paso14_Admite_ubc)
                sql += u" AND temp <> 'ubc'"_s;
            if (!ctx.state.Paso14_Admite_ubh)
                sql += u" AND temp <> 'ubh'"_s;
        }
        fillList(ctx, f.Paso14_PH_Combo01, sql, u"Soportes_resistentes"_s, true);
        return a;
    }

    bool lookUp()
    {
        const QString sql = u"SELECT * FROM Descripciones_Part_hori WHERE Soportes_resistentes = "_s
                          + quoted(f.Paso14_PH_Combo01.text());
        ProjectState &s = ctx.state;
        return lookUpSubtype(ctx, sql, f.Paso14_PH_Text01, [&](const db::RecordSet &rs) {
            s.Paso14_PH_RA = rs.field(u"RA"_s).toInt16();
            s.Paso14_PH_Lnw = rs.field(u"Lnw"_s).toInt16();
            s.Paso14_PH_temp = rs.field(u"temp"_s).toText();
            f.Paso14_PH_Text02.setText(rs.field(u"RA"_s).toText());
            f.Paso14_PH_Text03.setText(rs.field(u"m"_s).toText());
        });
    }

    void setUp()
    {
        emptyBoxes(area());
        const int a = fillStructures();
        const QString captions[] = {
            {},
            u"Solución escogida"_s,
            u"PH01"_s,
            u"Particiones interiores horizontales"_s,
            u"Seleccione el subtipo de su partición horizontal interior:"_s,
            u" Código"_s,
            u"P + NM +"_s,
            u"Soporte resistente"_s,
            u" m (kg/m2)"_s,
            u" RA (dBA)"_s,
            u"+ RF"_s,
        };
        for (int i = 1; i <= 10; ++i)
            f.Paso14_PH_Label(i).setCaption(captions[i]);
        f.Paso14_PH_Text02.setText(QString());
        f.Paso14_PH_Text03.setText(QString());
        for (int i : {6, 7, 10})
            f.Paso14_PH_Label(i).setBackColor(f.codcolor_FondoLabels);
        areaLook(f, area(), false);
        if (f.Paso14_PH_Combo01.listCount() == 0) {
            // Nothing to choose: the user must change the separating walls first.
            nothingToChoose(ctx, u"Ningún forjado de la base de datos alcanza el aislamiento que exigen las "
                                 u"separadoras elegidas (RA de al menos "_s
                                     + QString::number(a)
                                     + u" dBA).\r\nVuelva a los pasos anteriores y elija otras separadoras."_s);
        }
    }

    void combo01Change() { structureTyped(ctx, area()); }
    void combo01Click() { structurePicked(ctx, area(), lookUp()); }
};

} // namespace

void F3_Paso14_InicPH(AppContext &ctx)
{
    Page(ctx).setUp();
}

void wireBaseSlabPage(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    f.Paso14_PH_Combo01.onChange = [&ctx] { Page(ctx).combo01Change(); };
    f.Paso14_PH_Combo01.onClick = ui::onNewChoice(f.Paso14_PH_Combo01, [&ctx] { Page(ctx).combo01Click(); });
}

} // namespace chooser
