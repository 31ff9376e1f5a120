// The page of floors over outdoor air (step 6): one supporting structure of a floor that reaches
// the requirement gives the subtype, its RA and its mass; the accept stores them for the tab.

#include "chooser/pages.h"

#include "formulas/formulas.h"
#include "platform/db/database.h"
#include "queries/levelrules.h"
#include "shell/context.h"

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

struct Page : TabPage
{
    using TabPage::TabPage;

    QString code() const { return u"SA0"_s + QString::number(n); }
    // The floors that reach the minimum RA of an opaque element for the site, and only those.
    QString where() const
    {
        return u" FROM Descripciones_Suelos_Cto_Aire_ext WHERE Codigo_solucion_tipo = "_s + quoted(code())
            + queries::amongSubtypes(queries::acceptedOutdoorFloors(ctx));
    }

    StructureArea area()
    {
        return {f.Paso06_ST_Combo01(t),
                {&f.Paso06_ST_Label5(t), &f.Paso06_ST_Label8(t), &f.Paso06_ST_Label9(t)},
                {&f.Paso06_ST_Text01(t), &f.Paso06_ST_Text02(t), &f.Paso06_ST_Text03(t)},
                7};
    }

    bool lookUp()
    {
        const QString sql = u"SELECT *"_s + where() + u" AND Soportes_resistentes = "_s + quoted(f.Paso06_ST_Combo01(t).text());
        return lookUpSubtype(ctx, sql, f.Paso06_ST_Text01(t), [&](const db::RecordSet &rs) {
            f.Paso06_ST_Text02(t).setText(rs.field(u"RA"_s).toText());
            f.Paso06_ST_Text03(t).setText(rs.field(u"m"_s).toText());
        });
    }

    void setUp()
    {
        emptyBoxes(area());
        ui::ComboBox &combo = f.Paso06_ST_Combo01(t);
        combo.clear();
        combo.setEnabled(true);
        fillList(ctx, combo, u"SELECT DISTINCT Soportes_resistentes"_s + where(), u"Soportes_resistentes"_s, true);
        f.Paso06_ST_Label1(t).setCaption(u"Solución escogida"_s);
        f.Paso06_ST_Label2(t).setCaption(code());
        f.Paso06_ST_Label3(t).setCaption(u"Suelo en contacto con el aire."_s);
        f.Paso06_ST_Label4(t).setCaption(u"Seleccione el subtipo de suelo dentro del tipo de suelo elegido"_s);
        f.Paso06_ST_Label5(t).setCaption(u" Código"_s);
        f.Paso06_ST_Label7(t).setCaption(u"Soporte resistente"_s);
        f.Paso06_ST_Label8(t).setCaption(u" m (kg/m²)"_s);
        f.Paso06_ST_Label9(t).setCaption(u" RA (dBA)"_s);
        for (ui::Label *l : {&f.Paso06_ST_Label6(t), &f.Paso06_ST_Label10(t)})
            l->setCaption(formulas::caption(formulas::Element::OutdoorFloor, n, l->name(), l->index()));
        for (ui::Label *l : {&f.Paso06_ST_Label6(t), &f.Paso06_ST_Label7(t), &f.Paso06_ST_Label10(t)})
            l->setBackColor(f.codcolor_FondoLabels);
        areaLook(f, area(), false);
        // The step's only type: only the catalogue can lack a floor that reaches the requirement.
        if (combo.listCount() == 0)
            nothingToChoose(ctx, u"No hay en la base de datos ningún suelo en contacto con el aire exterior (SA01) que "
                                 u"alcance el RA mínimo de "_s
                                     + QString::number(queries::outdoorFloorMinimum(ctx.req))
                                     + u" dBA.\r\nCon esta base de datos no se puede diseñar este suelo: emplee una que lo tenga."_s);
    }

    void combo01Change() { structureTyped(ctx, area()); }
    void combo01Click() { structurePicked(ctx, area(), lookUp()); }
};

} // namespace

void F3_Paso06_InicST(AppContext &ctx, int numero)
{
    Page(ctx, numero).setUp();
}

void wireOutdoorFloorPage(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    f.Paso06_ST_Combo01(1).onChange = [&ctx] { Page(ctx, 1).combo01Change(); };
    f.Paso06_ST_Combo01(1).onClick = ui::onNewChoice(f.Paso06_ST_Combo01(1), [&ctx] { Page(ctx, 1).combo01Click(); });
}

} // namespace chooser
