// The roof page (step 3): one supporting structure gives the subtype, its RA, mass and
// construction-element code; roofs have a single value level.

#include "chooser/pages.h"

#include "formulas/formulas.h"
#include "platform/db/database.h"
#include "queries/queries.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

// QB01 .. QB15: the description of the type (its formula's captions are the formulas' own).
const std::array<const char16_t *, 15> roofDescriptions{{
    u"Plana, no ventilada, convencional e invertida, con solado fijo.",
    u"Plana, ventilada, convencional, con solado fijo.",
    u"Plana, no ventilada, invertida, con solado flotante con aislante.",
    u"Plana, no ventilada, convencional e invertida,\r\ncon solado flotante sobre soportes.",
    u"Plana, no ventilada, convencional e invertida, con grava.",
    u"Plana, no ventilada, convencional e invertida, ajardinada.",
    u"Plana, no ventilada, convencional, autoprotegida.",
    u"Plana, ventilada, convencional, autoprotegida.",
    u"Inclinada, con soporte resistente inclinado, no ventilada,\r\nconvencional e invertida, con tejado.",
    u"Inclinada, con soporte resistente inclinado, ventilada, convencional,\r\ncon tejado.",
    u"Inclinada, con soporte resistente inclinado, no ventilada, convencional,\r\nautoprotegida.",
    u"Inclinada, con soporte resistente horizontal, ventilada, convencional,\r\ncon tejado.",
    u"Inclinada, con tablero cerámico sobre vigas o cerchas, no ventilada,\r\nconvencional e invertida, con tejado.",
    u"Inclinada, con doble tablero cerámico sobre vigas o cerchas, convencional,\r\ncon tejado.",
    u"Inclinada, con tablero cerámico sobre vigas o cerchas, no ventilada,\r\nautoprotegida.",
}};

// Has no fields of its own, so a Page can be made for one event and dropped. The results are kept
// in the text boxes and in ctx.state.
struct Page : TabPage
{
    using TabPage::TabPage;

    QString code() const { return twoDigitCode(u"QB"_s, n); }

    // Light ceramic-board roofs count their false ceiling where the building has one.
    QString requirement() const
    {
        // The condition depends on the roof type and the building type as well as on the minimum.
        // The minimum has to be in ctx.req before the list is filled, since this page reads it and
        // does not set it.
        return queries::roofRequirementTerm(n, buildingType(ctx), ctx.req.Paso03_RA_Minimo.at(std::size_t(t)));
    }

    QString where() const { return u" FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = "_s + quoted(code()); }

    // Bundles the combo, labels and boxes for the shared helpers, so that set-up, typing and
    // picking work on the same controls.
    StructureArea area()
    {
        return {f.Paso03_QB_Combo01(t),
                {&f.Paso03_QB_Label5(t), &f.Paso03_QB_Label8(t), &f.Paso03_QB_Label9(t)},
                {&f.Paso03_QB_Text01(t), &f.Paso03_QB_Text02(t), &f.Paso03_QB_Text03(t)},
                4};
    }

    // The dBA added to the catalogue RA for the false ceiling. It takes the same roof and building
    // type as requirement(), and 0 means that nothing is added.
    int credit() const { return queries::roofCeilingCredit(n, buildingType(ctx)); }

    // Where the shown RA counts the false ceiling, the line under the values says so: with the
    // catalogue's RA once a subtype is shown, in general before. Elsewhere it is hidden.
    void showCredit(const QString &catalogueRA)
    {
        ui::Label &line = f.Paso03_QB_Label11(t);
        const int dBA = credit();
        line.setVisible(dBA != 0);
        // With a catalogue RA of 40 and a credit of 5 the line reads "RA = 40 del catálogo + 5 del
        // falso techo bajo cubierta (paso 13)". Without a subtype, "RA del catálogo" stands in
        // place of the 40.
        line.setCaption(dBA == 0 ? QString()
                                 : u"RA = "_s + (catalogueRA.isEmpty() ? u"RA del catálogo"_s : catalogueRA + u" del catálogo"_s)
                                       + u" + "_s + QString::number(dBA) + u" del falso techo bajo cubierta (paso 13)"_s);
    }

    // Shows and stores the subtype of the structure picked; false when no row has a code.
    bool lookUp()
    {
        const QString sql = u"SELECT DISTINCT Codigo_subtipos, m,RA, elem_constr"_s + where()
                          + u" AND Soportes_resistentes = "_s + quoted(f.Paso03_QB_Combo01(t).text()) + requirement();
        const int dBA = credit();
        const std::size_t i = std::size_t(t);
        // Goes back to the general wording before the search, so that a lookup without a result
        // does not leave the previous subtype's RA in the line.
        showCredit({});
        return lookUpSubtype(ctx, sql, f.Paso03_QB_Text01(t), [&](const db::RecordSet &rs) {
            const int catalogueRA = rs.field(u"RA"_s).toInt16();
            // The sum is what the box shows and the state stores, while the credit line keeps the
            // catalogue figure: 40 with a credit of 5 gives 45 in the box and in Paso03_QB_RA.
            // Code that reads the stored RA must not add the credit again.
            const int ra = catalogueRA + dBA;
            f.Paso03_QB_Text02(t).setText(QString::number(ra));
            showCredit(QString::number(catalogueRA));
            ctx.state.Paso03_QB_RA[i] = ra;
            f.Paso03_QB_Text03(t).setText(rs.field(u"m"_s).toText());
            ctx.state.Paso03_QB_m[i] = rs.field(u"m"_s).toInt16();
            ctx.state.Paso03_QB_Elem_constr[i] = rs.field(u"elem_constr"_s).textOrEmpty();
        });
    }

    void setUp()
    {
        // Empties the boxes before the list is filled, so that nothing from the previous roof type
        // remains on the tab.
        emptyBoxes(area());
        showCredit({});
        fillList(ctx, f.Paso03_QB_Combo01(t), u"SELECT DISTINCT Soportes_resistentes"_s + where() + requirement(),
                 u"Soportes_resistentes"_s, true);
        f.Paso03_QB_Label1(t).setCaption(u"Solución escogida"_s);
        f.Paso03_QB_Label2(t).setCaption(code());
        f.Paso03_QB_Label4(t).setCaption(u"Seleccione el subtipo de cubierta dentro del tipo de cubierta elegida"_s);
        f.Paso03_QB_Label5(t).setCaption(u" Código"_s);
        f.Paso03_QB_Label7(t).setCaption(u"Soporte resistente"_s);
        f.Paso03_QB_Label8(t).setCaption(u" m (kg/m²)"_s);
        f.Paso03_QB_Label9(t).setCaption(u" RA (dBA)"_s);
        for (ui::Label *l : {&f.Paso03_QB_Label6(t), &f.Paso03_QB_Label10(t)})
            l->setCaption(formulas::caption(formulas::Element::Roof, n, l->name(), l->index()));
        // QB01 is at index 0, so QB15 reads entry 14, the last one.
        f.Paso03_QB_Label3(t).setCaption(QString::fromUtf16(roofDescriptions.at(std::size_t(n - 1))));
        for (ui::Label *l : {&f.Paso03_QB_Label6(t), &f.Paso03_QB_Label7(t), &f.Paso03_QB_Label10(t)})
            l->setBackColor(f.codcolor_FondoLabels);
        areaLook(f, area(), false);
        // Comes last, so that an empty list is dealt with once the page is fully captioned and
        // coloured.
        nothingToChoose(ctx, f.Paso03_QB_Combo01(t));
    }

    // The choice goes with the text; so do the tab's stored values.
    void combo01Change()
    {
        // Cleared at once because the stored values describe the structure that was picked, and
        // edited text no longer stands for it. The element code goes back to the text "0", not to
        // an empty string.
        const std::size_t i = std::size_t(t);
        ctx.state.Paso03_QB_m[i] = 0;
        ctx.state.Paso03_QB_RA[i] = 0;
        ctx.state.Paso03_QB_Elem_constr[i] = u"0"_s;
        showCredit({});
        structureTyped(ctx, area());
    }

    // lookUp() is an argument, so it has finished filling the boxes and the state before
    // structurePicked starts and learns whether a subtype was found.
    void combo01Click() { structurePicked(ctx, area(), lookUp()); }
};

} // namespace

void F3_Paso03_InicQB(AppContext &ctx, int numero)
{
    Page(ctx, numero).setUp();
}

void wireRoofPage(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    // Two events per tab are enough: with a single value level there are no level buttons, and
    // picking the structure already stores the result.
    for (int t = 1; t <= 5; ++t) {
        f.Paso03_QB_Combo01(t).onChange = [&ctx, t] { Page(ctx, t).combo01Change(); };
        f.Paso03_QB_Combo01(t).onClick = ui::onNewChoice(f.Paso03_QB_Combo01(t), [&ctx, t] { Page(ctx, t).combo01Click(); });
    }
}

} // namespace chooser
