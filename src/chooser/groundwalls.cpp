// The page of walls against the ground (step 5): the main leaf (and for type 3 the inner leaf)
// give the subtype; a value level that reaches the tab's minimum RA stores its mass and RA.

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

// MT 01 .. MT 03: the description of the type and the headings over its lists (its formula's
// captions are the formulas' own).
struct GroundWallType
{
    const char16_t *description;
    const char16_t *label06, *label08;
};

// Indexed by type number less one, so 'MT 02' is entry 1. The last two texts head Combo01 and
// Combo02: types 1 and 2 have no heading over the first, because their main leaf is chosen in
// Combo02, while type 3 takes HP from Combo01 and HI from Combo02.
const std::array<GroundWallType, 3> groundWallTypes{{
    {u"1 hoja de 1 pie con impermeabilización por el interior", u"", u"HP"},
    {u"1 hoja de 1 pie con impermeabilización por el exterior", u"", u"HP"},
    {u"Hoja principal de 1 pie y hoja interior con cámara ventilada", u"HP", u"HI"},
}};

// Handles one event on one tab. An object is built for each event and then dropped, so whatever
// must last between clicks lives in the controls or in ctx.state. setUp fills the first list, the
// combo handlers narrow the choice to one subtype, lookUp stores the mass and RA of both its
// levels, and levelClick copies the chosen level and opens the accept button.
struct Page : TabPage
{
    using TabPage::TabPage;

    // The catalogue writes the code with a blank: 'MT 01'.
    QString code() const { return u"MT 0"_s + QString::number(n); }
    // The step's requirement, 0 for none (queries::groundWallMinimum).
    int requirement() const { return ctx.req.Paso05_RA_Minimo.at(std::size_t(t)); }
    // The lists hold only the leaves of subtypes with a level that reaches the requirement.
    QString tail() const { return queries::amongSubtypes(queries::acceptedGroundWalls(ctx, n, requirement())); }
    // Starts with a blank and ends inside an open WHERE condition, so callers put a SELECT clause
    // in front and further AND conditions behind.
    QString where() const
    {
        return u" FROM Descripciones_Muros_Cto_Terreno WHERE Codigo_solucion_tipo = "_s + quoted(code());
    }

    void idleCode()
    {
        idleLook(f, f.Paso05_MT_Label05(t));
        idleLook(f, f.Paso05_MT_Text01(t));
    }
    void levelsOff()
    {
        f.Paso05_MT_Option1(t).setEnabled(false);
        f.Paso05_MT_Option2(t).setEnabled(false);
        levelsUnselected();
    }
    // Separate from levelsOff because combo02Click clears the selection after lookUp has decided
    // which levels are enabled, and that decision must survive.
    void levelsUnselected()
    {
        f.Paso05_MT_Option1(t).setValue(false);
        f.Paso05_MT_Option2(t).setValue(false);
    }
    void levelsShown(bool shown)
    {
        f.Paso05_MT_Label11(t).setVisible(shown);
        f.Paso05_MT_Option1(t).setVisible(shown);
        f.Paso05_MT_Option2(t).setVisible(shown);
    }

    // The end of a handler after which no subtype is on show.
    void subtypeClosed()
    {
        f.Paso05_MT_Text01(t).setText(QString());
        levelsOff();
        levelsShown(false);
        idleCode();
        f.fr3_Aceptar.setEnabled(false);
        endOfHandler(ctx, 6);
    }

    // Shows the subtype of the chosen leaves; false when no row has a code.
    bool lookUp()
    {
        // Type 3 is identified by both leaves, HP from Combo01 and HI from Combo02. The other
        // types have one leaf, and it is in Combo02, since Combo01 is hidden for them.
        QString sql = u"SELECT *"_s + where() + u" AND HP = "_s;
        if (n == 3)
            sql += quoted(f.Paso05_MT_Combo01(t).text()) + u" AND HI = "_s + quoted(f.Paso05_MT_Combo02(t).text());
        else
            sql += quoted(f.Paso05_MT_Combo02(t).text());
        sql += tail();
        ui::OptionButton &option1 = f.Paso05_MT_Option1(t);
        ui::OptionButton &option2 = f.Paso05_MT_Option2(t);
        const std::size_t i = std::size_t(t);
        return lookUpSubtype(ctx, sql, f.Paso05_MT_Text01(t), [&](const db::RecordSet &rs) {
            const Levels2 ra = twoLevels(rs, u"RA_completa"_s);
            option1.setCaption(wholeElementCaption(rs, 0));
            // A level can be chosen only if it has an RA and that RA reaches the requirement: with
            // 50 required and levels of 48 and 52, the first stays disabled and the second is
            // enabled. The test against zero matters when the requirement is 0, where a level
            // without a value would otherwise pass.
            option1.setEnabled(ra[0] > 0 && ra[0] >= requirement());
            option2.setCaption(wholeElementCaption(rs, 1));
            option2.setEnabled(ra[1] > 0 && ra[1] >= requirement());
            // Both levels are kept, even one that is disabled, so that levelClick can pick its
            // value by index without a second query.
            ctx.state.Paso05_MT_Masa_Completa[i] = twoLevels(rs, u"Masa_Completa"_s);
            ctx.state.Paso05_MT_RA_Completa[i] = ra;
        });
    }

    void setUp()
    {
        ui::ComboBox &combo1 = f.Paso05_MT_Combo01(t);
        ui::ComboBox &combo2 = f.Paso05_MT_Combo02(t);
        // Type 3 starts at Combo01 and keeps Combo02 disabled until a main leaf is picked, because
        // the inner leaves on offer depend on it. The other types start directly at Combo02.
        if (n == 3) {
            combo2.clear();
            combo2.setEnabled(false);
            combo1.setVisible(true);
        } else {
            combo1.setVisible(false);
            combo1.clear();
            combo2.clear();
            combo2.setEnabled(true);
        }
        f.Paso05_MT_Text01(t).setText(QString());
        levelsOff();
        f.Paso05_MT_Option1(t).setCaption(levelCaption(0));
        f.Paso05_MT_Option2(t).setCaption(levelCaption(1));
        levelsShown(false);
        // The first list holds main leaves for every type; only the combo differs. DISTINCT is
        // needed because several subtypes can share a main leaf.
        fillList(ctx, n == 3 ? combo1 : combo2, u"SELECT DISTINCT HP"_s + where() + tail(), u"HP"_s, true);

        f.Paso05_MT_Label01(t).setCaption(u"Solución escogida"_s);
        f.Paso05_MT_Label02(t).setCaption(u"MT 0"_s + QString::number(n));
        f.Paso05_MT_Label04(t).setCaption(u"Seleccione el subtipo de muro dentro del tipo de muro elegido"_s);
        f.Paso05_MT_Label05(t).setCaption(u" Código"_s);
        f.Paso05_MT_Label06(t).setCaption(QString());
        f.Paso05_MT_Label08(t).setCaption(u"HP"_s);
        f.Paso05_MT_Label10(t).setCaption(
            u"Valores Mínimos: valores que garantizan TODOS los ladrillos del mercado.\r\n\r\n"
            u"Valores Medios: valores que garantizan LA MAYORÍA de los ladrillos del mercado."_s);
        f.Paso05_MT_Label11(t).setCaption(u"Seleccione los valores de m y RA del subtipo de muro elegido"_s);
        f.Paso05_MT_Label12(t).setCaption(QString());
        // at() throws for a type outside 1 to 3, so a new type needs its row in the table first.
        const GroundWallType &type = groundWallTypes.at(std::size_t(n - 1));
        f.Paso05_MT_Label03(t).setCaption(QString::fromUtf16(type.description));
        f.Paso05_MT_Label06(t).setCaption(QString::fromUtf16(type.label06));
        f.Paso05_MT_Label08(t).setCaption(QString::fromUtf16(type.label08));
        for (ui::Label *l : {&f.Paso05_MT_Label07(t), &f.Paso05_MT_Label09(t)})
            l->setCaption(formulas::caption(formulas::Element::GroundWall, n, l->name(), l->index()));

        // Reads the visibility set in the type branch above, so it has to come after it. Without a
        // visible Combo01 the heading takes the plain form colour.
        f.Paso05_MT_Label06(t).setBackColor(combo1.visible() ? f.codcolor_FondoLabels : f.codColor);
        // Depends on the captions set just above: a label with no formula text takes the form
        // colour and so leaves no tinted box.
        for (ui::Label *l : {&f.Paso05_MT_Label07(t), &f.Paso05_MT_Label09(t)})
            l->setBackColor(l->caption().isEmpty() ? f.codColor : f.codcolor_FondoLabels);
        f.Paso05_MT_Label08(t).setBackColor(f.codcolor_FondoLabels);
        idleCode();
        for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso05_MT_Label11(t), &f.Paso05_MT_Option1(t),
                                                                   &f.Paso05_MT_Option2(t), &f.Paso05_MT_Label10(t)})
            c->setBackColor(f.codcolor_FondoOptButton);
        const ui::ComboBox &first = n == 3 ? combo1 : combo2;
        // Tells two kinds of empty list apart by asking again with a requirement of 0. If 55 is
        // required and the type's best level is 52, the list is empty but the second query is not,
        // so the user is told to take another type. All other cases go to the general check on the
        // list.
        if (first.listCount() == 0 && requirement() > 0 && !queries::acceptedGroundWalls(ctx, n, 0).isEmpty())
            nothingToChoose(ctx, u"Ningún subtipo de este tipo de muro alcanza el RA exigido ("_s
                                     + QString::number(requirement()) + u" dBA).\r\nElija otro tipo de muro."_s);
        else
            nothingToChoose(ctx, first);
    }

    // Wipes edited text so that a leaf can only come from the list, and closes Combo02, whose
    // items belonged to the previous main leaf. combo01Click refills and reopens it.
    void combo01Change()
    {
        f.Paso05_MT_Combo01(t).setText(QString());
        f.Paso05_MT_Combo02(t).setEnabled(false);
        f.Paso05_MT_Combo02(t).setText(QString());
        subtypeClosed();
    }

    // Serves type 3, the one type that shows Combo01. It loads the inner leaves that exist with
    // the picked main leaf and hides the levels until one of them is chosen.
    void combo01Click()
    {
        ui::ComboBox &combo2 = f.Paso05_MT_Combo02(t);
        combo2.setEnabled(true);
        fillList(ctx, combo2,
                 u"SELECT DISTINCT HI"_s + where() + u" AND HP = "_s + quoted(f.Paso05_MT_Combo01(t).text()) + tail(),
                 u"HI"_s, true);
        combo2.setText(QString());
        f.Paso05_MT_Text01(t).setText(QString());
        levelsShown(false);
        levelsUnselected();
        idleCode();
        f.fr3_Aceptar.setEnabled(false);
        endOfHandler(ctx, 6);
        // The notice comes last, when the page is already in its closed state.
        if (combo2.listCount() == 0)
            noSubtypeNotice(ctx);
    }

    void combo02Change()
    {
        f.Paso05_MT_Combo02(t).setText(QString());
        subtypeClosed();
    }

    void combo02Click()
    {
        // Both levels are disabled before the search so that a failed lookUp cannot leave those of
        // the previous subtype open.
        f.Paso05_MT_Option1(t).setEnabled(false);
        f.Paso05_MT_Option2(t).setEnabled(false);
        const bool found = lookUp();
        if (found) {
            filledLook(f.Paso05_MT_Label05(t));
            filledLook(f.Paso05_MT_Text01(t));
        } else {
            f.Paso05_MT_Text01(t).setText(QString());
            idleCode();
        }
        // The levels appear even when no subtype was found, but then they are still disabled from
        // the start of the handler.
        levelsShown(true);
        levelsUnselected();
        // A new subtype always needs a new level choice; on this page only levelClick enables the
        // accept button.
        f.fr3_Aceptar.setEnabled(false);
        endOfHandler(ctx, 6);
        if (!found) {
            noSubtypeNotice(ctx);
        } else if (!f.Paso05_MT_Option1(t).enabled() && !f.Paso05_MT_Option2(t).enabled()) {
            // Neither level reaches the requirement: the subtype can never complete the step.
            noticeOverChooser(ctx, u"Ninguno de los valores de este subtipo alcanza el RA exigido ("_s
                                       + QString::number(requirement()) + u" dBA).\r\nElija otras hojas."_s);
        }
    }

    void levelClick(int level)
    {
        const std::size_t i = std::size_t(t);
        const std::size_t l = std::size_t(level);
        // The first index is the tab and the second the level, 0 for minimum and 1 for mean. With
        // RA levels of 48 and 52, a click on the second option stores 52. The values are written
        // at the click, before the accept.
        ctx.state.Paso05_MT_m[i] = ctx.state.Paso05_MT_Masa_Completa[i][l];
        ctx.state.Paso05_MT_RA[i] = ctx.state.Paso05_MT_RA_Completa[i][l];
        f.fr3_Aceptar.setEnabled(true);
        endOfHandler(ctx, 6);
    }
};

} // namespace

void F3_Paso05_InicMT(AppContext &ctx, int numero)
{
    Page(ctx, numero).setUp();
}

// Needs ctx.form3 and its controls to exist. The handlers hold ctx by reference, so it must
// outlive them, but copy the tab number, since the loop variable is gone by the time they run.
void wireGroundWallPage(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    for (int t = 1; t <= 5; ++t) {
        f.Paso05_MT_Combo01(t).onChange = [&ctx, t] { Page(ctx, t).combo01Change(); };
        f.Paso05_MT_Combo01(t).onClick = ui::onNewChoice(f.Paso05_MT_Combo01(t), [&ctx, t] { Page(ctx, t).combo01Click(); });
        f.Paso05_MT_Combo02(t).onChange = [&ctx, t] { Page(ctx, t).combo02Change(); };
        f.Paso05_MT_Combo02(t).onClick = ui::onNewChoice(f.Paso05_MT_Combo02(t), [&ctx, t] { Page(ctx, t).combo02Click(); });
        f.Paso05_MT_Option1(t).onClick = [&ctx, t] { Page(ctx, t).levelClick(0); };
        f.Paso05_MT_Option2(t).onClick = [&ctx, t] { Page(ctx, t).levelClick(1); };
    }
}

} // namespace chooser
