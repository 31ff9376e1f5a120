// The party-wall page (step 4): main and second leaf give the subtype; each value level that
// reaches 47 dBA can be chosen and stores the tab's mass, RA and main-leaf mass.

#include "chooser/pages.h"

#include "formulas/formulas.h"
#include "platform/db/database.h"
#include "queries/levelrules.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

// ME01 .. ME07: the description of the type (its formula's captions are the formulas' own).
const std::array<const char16_t *, 7> partyWallDescriptions{{
    u"Dos hojas, hoja principal de 7 a 10 cm, sin cámara de aire,\r\naislante térmico",
    u"Dos hojas, hoja principal de 1/2 pie, sin cámara de aire, aislante térmico",
    u"Una hoja, hoja principal de 1 pie",
    u"Dos hojas, hoja principal de 7 a 10 cm, cámara sin ventilar,\r\naislante térmico interior",
    u"Dos hojas, hoja principal de 1/2 pie, cámara sin ventilar,\r\naislante térmico interior",
    u"Dos hojas, hoja principal de 7 a 10 cm, cámara sin ventilar,\r\naislante térmico interior",
    u"Dos hojas, hoja principal de 1/2 pie, cámara sin ventilar,\r\naislante térmico interior",
}};

// Adds no fields of its own, so the handlers can build a Page for a single event and drop it. What
// has to last between events is kept in the controls, ctx.req and ctx.state.
struct Page : TabPage
{
    using TabPage::TabPage;

    // ME03 has one leaf, and that main leaf is chosen in combo 2, with combo 1 hidden. Code that
    // reads the main leaf therefore has to ask this first.
    bool singleLeaf() const { return n == 3; }
    QString code() const { return u"ME0"_s + QString::number(n); }
    int requirement() const { return ctx.req.Paso04_RA_Minimo.at(std::size_t(t)); }
    // Ends the queries with the condition that at least one of the two levels reaches the minimum.
    // A row can pass with one level below it, which is why lookUp still enables the two options
    // separately.
    QString term() const { return queries::eitherLevelReaches(requirement()); }
    // Starts with a space and already holds a WHERE, so callers put it straight after the column
    // list and add further conditions with AND.
    QString where() const { return u" FROM Descripciones_Medianerias WHERE Codigo_solucion_tipo = "_s + quoted(code()); }

    void codeLook(bool filled)
    {
        filled ? filledLook(f.Paso04_ME_Label05(t)) : idleLook(f, f.Paso04_ME_Label05(t));
        filled ? filledLook(f.Paso04_ME_Text01(t)) : idleLook(f, f.Paso04_ME_Text01(t));
    }
    void levelsOff()
    {
        f.Paso04_ME_Option1(t).setEnabled(false);
        f.Paso04_ME_Option2(t).setEnabled(false);
        levelsUnselected();
    }
    // Kept apart from levelsOff because combo02Click has to clear the selection without undoing
    // the enabled states that lookUp has just set.
    void levelsUnselected()
    {
        f.Paso04_ME_Option1(t).setValue(false);
        f.Paso04_ME_Option2(t).setValue(false);
    }
    void mainLeafMassCleared() { hideMainLeafMass(f, f.Paso04_ME_Label12(t), f.Paso04_ME_Text02(t)); }
    void levelAreaHidden()
    {
        f.Paso04_ME_Label11(t).setVisible(false);
        f.Paso04_ME_Option1(t).setVisible(false);
        f.Paso04_ME_Option2(t).setVisible(false);
        mainLeafMassCleared();
    }

    // The end of a handler after which no subtype is on show.
    void subtypeClosed()
    {
        f.Paso04_ME_Text01(t).setText(QString());
        codeLook(false);
        levelsOff();
        levelAreaHidden();
        f.fr3_Aceptar.setEnabled(false);
        endOfHandler(ctx, 5);
    }

    // Shows the subtype of the chosen leaves; false when no row has a code.
    bool lookUp()
    {
        // For a single leaf, combo 2 is compared with Hoja_Principal and there is no second
        // condition. For two leaves, combo 1 gives Hoja_Principal and combo 2 gives
        // Hoja_Secundaria.
        QString sql = u"SELECT *"_s + where() + u" AND Hoja_Principal = "_s;
        if (singleLeaf())
            sql += quoted(f.Paso04_ME_Combo02(t).text()) + term();
        else
            sql += quoted(f.Paso04_ME_Combo01(t).text()) + u" AND Hoja_Secundaria = "_s
                 + quoted(f.Paso04_ME_Combo02(t).text()) + term();
        ui::OptionButton &option1 = f.Paso04_ME_Option1(t);
        ui::OptionButton &option2 = f.Paso04_ME_Option2(t);
        const std::size_t i = std::size_t(t);
        return lookUpSubtype(ctx, sql, f.Paso04_ME_Text01(t), [&](const db::RecordSet &rs) {
            option1.setCaption(wholeElementCaption(rs, 0));
            const Levels2 ra = twoLevels(rs, u"RA_completa"_s);
            // Each level is tested by itself. With a minimum of 47 and RA values of 45 and 48, the
            // first option is disabled and the second can be chosen.
            option1.setEnabled(ra[0] >= requirement());
            option2.setCaption(wholeElementCaption(rs, 1));
            option2.setEnabled(ra[1] >= requirement());
            // Both levels are stored now, so that levelClick can pick one by index without another
            // query.
            ctx.state.Paso04_ME_Masa_Completa[i] = twoLevels(rs, u"Masa_Completa"_s);
            ctx.state.Paso04_ME_RA_Completa[i] = ra;
            ctx.state.Paso04_ME_Masa_Hoja_Principal[i] = twoLevels(rs, u"Masa_Hoja_Principal"_s);
        });
    }

    void setUp()
    {
        // Has to come before the list is filled, because term() reads this minimum for the query.
        // Later lookups on the tab read it too.
        ctx.req.Paso04_RA_Minimo.at(std::size_t(t)) = queries::partyWallMinimum;
        ui::ComboBox &combo1 = f.Paso04_ME_Combo01(t);
        ui::ComboBox &combo2 = f.Paso04_ME_Combo02(t);
        combo1.clear();
        combo2.clear();
        // With two leaves, combo 2 waits disabled until combo 1 has a choice. With one leaf it is
        // the starting combo, so it is enabled here.
        if (singleLeaf()) {
            combo2.setEnabled(true);
            combo1.setVisible(false);
        } else {
            combo1.setVisible(true);
            combo2.clear();
            combo2.setEnabled(false);
        }
        f.Paso04_ME_Text01(t).setText(QString());
        levelsOff();
        f.Paso04_ME_Option1(t).setCaption(levelCaption(0));
        f.Paso04_ME_Option2(t).setCaption(levelCaption(1));
        f.Paso04_ME_Label11(t).setVisible(false);
        f.Paso04_ME_Option1(t).setVisible(false);
        f.Paso04_ME_Option2(t).setVisible(false);
        fillList(ctx, singleLeaf() ? combo2 : combo1, u"SELECT DISTINCT Hoja_Principal"_s + where() + term(),
                 u"Hoja_Principal"_s, true);

        f.Paso04_ME_Label01(t).setCaption(u"Solución escogida"_s);
        f.Paso04_ME_Label02(t).setCaption(code());
        f.Paso04_ME_Label04(t).setCaption(u"Seleccione el subtipo de medianería dentro del tipo de medianería elegida"_s);
        f.Paso04_ME_Label05(t).setCaption(u" Código"_s);
        f.Paso04_ME_Label11(t).setCaption(u"Seleccione los valores de m y RA del subtipo de medianería elegida:"_s);
        f.Paso04_ME_Label12(t).setCaption(QString());
        f.Paso04_ME_Label06(t).setCaption(u"HP"_s);
        f.Paso04_ME_Label08(t).setCaption(u"HI"_s);
        for (ui::Label *l : {&f.Paso04_ME_Label07(t), &f.Paso04_ME_Label09(t)})
            l->setCaption(formulas::caption(formulas::Element::PartyWall, n, l->name(), l->index()));
        f.Paso04_ME_Label10(t).setVisible(false);
        // Type 1 is at index 0, so ME03 reads entry 2, the one-leaf description.
        f.Paso04_ME_Label03(t).setCaption(QString::fromUtf16(partyWallDescriptions.at(std::size_t(n - 1))));
        // Replaces the headings set above: the main leaf is chosen in combo 2 here, so HP moves
        // from label 6 to label 8.
        if (singleLeaf()) {
            f.Paso04_ME_Label06(t).setCaption(QString());
            f.Paso04_ME_Label08(t).setCaption(u"HP"_s);
        }

        // Follows the visibility given to combo 1 earlier in this method, so that its heading does
        // not stand out as a coloured box when the combo is hidden.
        f.Paso04_ME_Label06(t).setBackColor(combo1.visible() ? f.codcolor_FondoLabels : f.codColor);
        f.Paso04_ME_Label07(t).setBackColor(f.Paso04_ME_Label07(t).caption().isEmpty() ? f.codColor : f.codcolor_FondoLabels);
        f.Paso04_ME_Label08(t).setBackColor(f.codcolor_FondoLabels);
        f.Paso04_ME_Label09(t).setBackColor(f.codcolor_FondoLabels);
        codeLook(false);
        for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso04_ME_Label11(t), &f.Paso04_ME_Option1(t),
                                                                   &f.Paso04_ME_Option2(t), &f.Paso04_ME_Label10(t)})
            c->setBackColor(f.codcolor_FondoOptButton);
        mainLeafMassCleared();
        // Checks the same combo that was filled above, after the rest of the page is complete.
        nothingToChoose(ctx, singleLeaf() ? combo2 : combo1);
    }

    // Editing the text drops the choice instead of searching for what was typed. The second leaf
    // goes with it, because its list was made for the previous main leaf.
    void combo01Change()
    {
        f.Paso04_ME_Combo01(t).setText(QString());
        f.Paso04_ME_Combo02(t).setEnabled(false);
        f.Paso04_ME_Combo02(t).setText(QString());
        subtypeClosed();
    }

    void combo01Click()
    {
        ui::ComboBox &combo2 = f.Paso04_ME_Combo02(t);
        combo2.setEnabled(true);
        // Offers the second leaves that occur with this main leaf in a row where a level reaches
        // the minimum, so combinations that cannot comply do not appear.
        fillList(ctx, combo2,
                 u"SELECT DISTINCT Hoja_Secundaria"_s + where() + u" AND Hoja_Principal = "_s
                     + quoted(f.Paso04_ME_Combo01(t).text()) + term(),
                 u"Hoja_Secundaria"_s, true);
        combo2.setText(QString());
        f.Paso04_ME_Text01(t).setText(QString());
        // The levels belong to the previous pair of leaves, so they stay out of sight until
        // combo02Click has looked up a new subtype.
        levelAreaHidden();
        codeLook(false);
        f.fr3_Aceptar.setEnabled(false);
        endOfHandler(ctx, 5);
        // The notice comes last, when the page is already in its final state.
        if (combo2.listCount() == 0)
            noSubtypeNotice(ctx);
    }

    void combo02Change()
    {
        f.Paso04_ME_Combo02(t).setText(QString());
        subtypeClosed();
    }

    void combo02Click()
    {
        // Disabled before the lookup so that a search without a result cannot leave the options
        // enabled from the previous subtype.
        f.Paso04_ME_Option1(t).setEnabled(false);
        f.Paso04_ME_Option2(t).setEnabled(false);
        const bool found = lookUp();
        mainLeafMassCleared();
        f.Paso04_ME_Label11(t).setVisible(true);
        f.Paso04_ME_Option1(t).setVisible(true);
        f.Paso04_ME_Option2(t).setVisible(true);
        // A level picked for the previous subtype does not carry over. The user has to pick again,
        // and Aceptar is disabled below until then.
        levelsUnselected();
        if (!found)
            f.Paso04_ME_Text01(t).setText(QString());
        codeLook(found);
        f.fr3_Aceptar.setEnabled(false);
        endOfHandler(ctx, 5);
        if (!found)
            noSubtypeNotice(ctx);
    }

    // Copies the chosen level from the pairs lookUp stored into the tab's final values: level 1
    // takes the second mass, RA and main-leaf mass. It relies on a successful lookup having come
    // first.
    void levelClick(int level)
    {
        const std::size_t i = std::size_t(t);
        const std::size_t l = std::size_t(level);
        ProjectState &s = ctx.state;
        s.Paso04_ME_m[i] = s.Paso04_ME_Masa_Completa[i][l];
        s.Paso04_ME_RA[i] = s.Paso04_ME_RA_Completa[i][l];
        s.Paso04_ME_m_HojaPrincipal[i] = s.Paso04_ME_Masa_Hoja_Principal[i][l];
        // In a one-leaf wall the main leaf is the whole wall, so its mass is not shown a second
        // time.
        if (!singleLeaf())
            showMainLeafMass(f.Paso04_ME_Label12(t), f.Paso04_ME_Text02(t), s.Paso04_ME_m_HojaPrincipal[i]);
        // The one place on this page that enables Aceptar; a change of leaf disables it again.
        f.fr3_Aceptar.setEnabled(true);
        endOfHandler(ctx, 5);
    }
};

} // namespace

void F3_Paso04_InicME(AppContext &ctx, int numero)
{
    Page(ctx, numero).setUp();
}

void wirePartyWallPage(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    // The five tabs get the same handlers. The tab number is captured by copy, and a new Page is
    // made when the event arrives.
    for (int t = 1; t <= 5; ++t) {
        f.Paso04_ME_Combo01(t).onChange = [&ctx, t] { Page(ctx, t).combo01Change(); };
        f.Paso04_ME_Combo01(t).onClick = ui::onNewChoice(f.Paso04_ME_Combo01(t), [&ctx, t] { Page(ctx, t).combo01Click(); });
        f.Paso04_ME_Combo02(t).onChange = [&ctx, t] { Page(ctx, t).combo02Change(); };
        f.Paso04_ME_Combo02(t).onClick = ui::onNewChoice(f.Paso04_ME_Combo02(t), [&ctx, t] { Page(ctx, t).combo02Click(); });
        f.Paso04_ME_Option1(t).onClick = [&ctx, t] { Page(ctx, t).levelClick(0); };
        f.Paso04_ME_Option2(t).onClick = [&ctx, t] { Page(ctx, t).levelClick(1); };
    }
}

} // namespace chooser
