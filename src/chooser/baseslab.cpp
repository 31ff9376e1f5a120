// The base-slab page (step 14): the slab structures that reach the largest slab RA the chosen
// separating walls need, without the slab types they do not admit; one structure gives the
// subtype and stores its RA, Lnw and slab type.

#include "chooser/pages.h"

#include "formulas/formulas.h"
#include "platform/db/database.h"
#include "searches/searches.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/words.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

// What the wall steps reached ask of the base slab: the slab RA (0 for none) and, by slab type
// (lho, ubc, ubh), the least RA of that type (0 for none); lowers the admission flags of the slab
// types a step does not admit. Each step's search runs once.
struct SlabRequirement
{
    int ra = 0;
    std::array<int, 3> byType{};
};

SlabRequirement slabRequirement(AppContext &ctx)
{
    const Requirements &r = ctx.req;
    const std::array<bool *, 3> flags = searches::slabTypeFlags(ctx.state);
    for (bool *flag : flags)
        *flag = true;
    SlabRequirement req;
    const std::pair<bool, int> steps[] = {
        {r.Paso07_Habilitado, 7}, {r.Paso08_Habilitado, 8}, {r.Paso10_Habilitado, 10}, {r.Paso11_Habilitado, 11}};
    for (const auto &[enabled, paso] : steps) {
        if (!enabled)
            continue;
        const searches::SlabNeed need = searches::slabNeed(ctx, paso);
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (need.admitted[i])
                req.byType[i] = std::max(req.byType[i], need.leastRA[i]);
            else
                *flags[i] = false;
        }
        if (need.least < 10000 && need.least > 0)
            req.ra = std::max(req.ra, need.least);
    }
    return req;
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

    // A slab is offered when the walls admit its type and it reaches what they ask of a slab of
    // that type. Returns the least RA asked of the slabs offered (0 none), and whether the walls
    // admit any slab type.
    std::pair<int, bool> fillStructures()
    {
        const SlabRequirement req = slabRequirement(ctx);
        QString sql = u"SELECT DISTINCT Soportes_resistentes FROM Descripciones_Part_hori WHERE "_s;
        if (buildingType(ctx) == 2) {
            sql += u"RA >= "_s + QString::number(req.ra);
            fillList(ctx, f.Paso14_PH_Combo01, sql, u"Soportes_resistentes"_s, true);
            return {req.ra, true};
        }
        const std::array<bool *, 3> admitted = searches::slabTypeFlags(ctx.state);
        const std::array<QString, 3> &types = searches::slabTypeNames();
        QStringList offered;
        int least = 0;
        for (std::size_t i = 0; i < types.size(); ++i) {
            if (!*admitted[i])
                continue;
            offered << u"(temp = '%1' AND RA >= %2)"_s.arg(types[i]).arg(req.byType[i]);
            least = least == 0 ? req.byType[i] : std::min(least, req.byType[i]);
        }
        sql += offered.isEmpty() ? u"0 = 1"_s : u"("_s + offered.join(u" OR "_s) + u")"_s;
        fillList(ctx, f.Paso14_PH_Combo01, sql, u"Soportes_resistentes"_s, true);
        return {least, !offered.isEmpty()};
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
        const auto [a, anyType] = fillStructures();
        const QString captions[] = {
            {},
            u"Solución escogida"_s,
            u"PH01"_s,
            u"Particiones interiores horizontales"_s,
            u"Seleccione el subtipo de su partición horizontal interior:"_s,
            u" Código"_s,
            {},
            u"Soporte resistente"_s,
            u" m (kg/m²)"_s,
            u" RA (dBA)"_s,
            {},
        };
        for (int i = 1; i <= 10; ++i)
            f.Paso14_PH_Label(i).setCaption(captions[i]);
        for (int i : {6, 10})
            f.Paso14_PH_Label(i).setCaption(formulas::caption(formulas::Element::BaseSlab, 0, f.Paso14_PH_Label(i).name(), i));
        f.Paso14_PH_Text02.setText(QString());
        f.Paso14_PH_Text03.setText(QString());
        for (int i : {6, 7, 10})
            f.Paso14_PH_Label(i).setBackColor(f.codcolor_FondoLabels);
        areaLook(f, area(), false);
        if (f.Paso14_PH_Combo01.listCount() == 0)
            nothingToChoose(ctx, nothingToChooseText(a, anyType));
    }

    // Why no slab is offered: the separating walls chosen, or, where no wall of a step would do,
    // the catalogue.
    QString nothingToChooseText(int least, bool anyType)
    {
        const Requirements &r = ctx.req;
        QStringList steps;
        int asked = 10000;
        const std::pair<bool, int> reached[] = {
            {r.Paso07_Habilitado, 7}, {r.Paso08_Habilitado, 8}, {r.Paso10_Habilitado, 10}, {r.Paso11_Habilitado, 11}};
        for (const auto &[enabled, paso] : reached) {
            if (!enabled)
                continue;
            if (const searches::AnyWallNeed need = searches::anyWallNeed(ctx, paso); !need.reached) {
                steps << ctx.form1->Menu_Pasos(paso).caption();
                asked = std::min(asked, need.least);
            }
        }
        if (!steps.isEmpty()) {
            const QString walls = u"las combinaciones de separadoras "_s
                                + (steps.size() == 1 ? u"del paso "_s : u"de los pasos "_s) + shell::listInWords(steps);
            const QString whatever = u", sean cuales sean las separadoras elegidas"_s;
            return (asked < 10000 ? QString(u"Ningún forjado de la base de datos alcanza lo que piden al forjado "_s + walls
                                            + whatever + u" (un RA de al menos "_s + QString::number(asked) + u" dBA)"_s)
                                  : QString(u"L"_s + walls.mid(1) + u" no admiten ningún tipo de forjado de la base de datos"_s
                                            + whatever))
                   + u", así que elegir otras no basta.\r\nCon esta base de datos no se puede diseñar el forjado: emplee "
                     u"una que tenga forjados de más aislamiento."_s;
        }
        return (anyType ? QString(u"Ningún forjado de la base de datos alcanza el aislamiento que exigen las "
                                  u"separadoras elegidas (RA de al menos "_s + QString::number(least) + u" dBA)."_s)
                        : u"Las combinaciones de la base de datos para las separadoras elegidas no admiten ningún tipo de "
                          u"forjado."_s)
               + u"\r\nVuelva a los pasos anteriores y elija otras separadoras, o emplee una base de datos con forjados "
                 u"de más aislamiento."_s;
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
