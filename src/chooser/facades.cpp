// The facade page (step 2): main leaf, secondary leaf and cladding fixing lead to one subtype
// of the facade catalogue; a value level (and, for ventilated types, the ventilation of the
// cavity) stores the tab's mass, RA and main-leaf mass.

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

// FC01 .. FC28: the description of the type (its formula's captions are the formulas' own).
const std::array<const char16_t *, 28> facadeDescriptions{{
    u"Hoja principal vista de 1/2 pie, con revestimiento intermedio,\r\nsin cámara, aislante térmico por el interior.",
    u"Hoja principal vista de 1 pie, con revestimiento intermedio,\r\nsin cámara, aislante térmico por el interior.",
    u"Hoja principal de 1/2 pie con revestimiento continuo,\r\nsin cámara, aislante térmico por el exterior.",
    u"Hoja principal de 1 pie con revestimiento continuo,\r\nsin cámara, aislante térmico por el exterior.",
    u"Hoja principal de 1/2 pie con revestimiento continuo,\r\nsin cámara, aislante térmico por el interior.",
    u"Hoja principal de 1 pie con revestimiento continuo, sin cámara,\r\ncon aislante térmico por el interior.",
    u"Hoja principal de 1 pie con revestimiento continuo.",
    u"Hoja principal de 1/2 pie con revestimiento discontinuo,\r\nsin cámara, aislante térmico por el interior.",
    u"Hoja principal de 1 pie con revestimiento discontinuo,\r\nsin cámara, aislante térmico por el interior.",
    u"Hoja principal de 1 pie con revestimiento discontinuo.",
    u"Hoja principal vista de 1/2 pie, con revestimiento intermedio,\r\ncámara sin ventilar, aislante térmico por el interior.",
    u"Hoja principal vista de 1 pie, con revestimiento intermedio,\r\ncámara sin ventilar, aislante térmico por el interior.",
    u"Hoja principal de 1/2 pie con revestimiento continuo,\r\ncámara sin ventilar, aislante térmico por el interior.",
    u"Hoja principal de 1 pie con revestimiento continuo,\r\ncámara sin ventilar, aislante térmico por el interior.",
    u"Hoja principal de 1/2 pie con revestimiento discontinuo,\r\ncámara sin ventilar, aislante térmico por el interior.",
    u"Hoja principal de 1 pie con revestimiento discontinuo,\r\ncámara sin ventilar, aislante térmico por el interior.",
    u"Hoja principal vista de 1/2 pie, con revestimiento intermedio,\r\naislante térmico por el interior, cámara sin ventilar.",
    u"Hoja principal vista de 1 pie, con revestimiento intermedio,\r\naislante térmico por el interior, cámara sin ventilar.",
    u"Hoja principal de 1/2 pie con revestimiento continuo,\r\naislante térmico por el interior, cámara sin ventilar.",
    u"Hoja principal de 1 pie con revestimiento continuo,\r\naislante térmico por el interior, cámara sin ventilar.",
    u"Hoja principal de 1/2 pie con revestimiento discontinuo,\r\naislante térmico por el interior, cámara sin ventilar.",
    u"Hoja principal de 1 pie con revestimiento discontinuo,\r\naislante térmico por el interior, cámara sin ventilar.",
    u"Hoja principal vista de 1/2 pie, con cámara ventilada por el interior,\r\naislante térmico por el interior.",
    u"Hoja principal de 1/2 pie con revestimiento continuo,\r\ncámara ventilada por el interior, aislante térmico por el interior.",
    u"Hoja principal de 1/2 pie con revestimiento discontinuo,\r\ncámara ventilada por el exterior, aislante térmico por el exterior.",
    u"Hoja principal de 1/2 pie con revestimiento discontinuo,\r\ncámara ventilada por el interior, aislante térmico por el interior.",
    u"Hoja principal de 1/2 pie con revestimiento discontinuo,\r\ncámara ventilada por el exterior, aislante térmico por el interior.",
    u"Hoja principal de 1 pie con revestimiento discontinuo,\r\ncámara ventilada por el exterior.",
}};

// Types 23, 24 and 26 are the ones whose description has the cavity ventilated "por el interior".
// For them levelClick opens the ventilation frame. Types 25, 27 and 28, ventilated "por el
// exterior", take the plain path without that question.
bool ventilated(int n)
{
    return n == 23 || n == 24 || n == 26;
}

// Two-leaf types whose first formula label stays hidden.
bool firstLabelHidden(int n)
{
    // These are exactly the types described as "vista", with an exposed main leaf.
    return n == 1 || n == 2 || n == 11 || n == 12 || n == 17 || n == 18 || n == 23;
}

// Handlers for one facade tab. A new Page is built for every event, so nothing may be kept in the
// object between handlers: what lasts is in the form's controls, in Paso02_FC_RA_Exigido and in
// ctx.state. The choices run main leaf, secondary leaf, cladding fixing where the type has one,
// level, then ventilation where the type asks for it. Each step closes everything after it, and
// the accept button opens only at the last one.
struct Page : TabPage
{
    using TabPage::TabPage;

    // Serves both as the key compared with Codigo_solucion_tipo and as the code shown in Label05.
    QString code() const { return twoDigitCode(u"FC"_s, n); }
    // Written by setUp, so setUp has to run before any list or lookup query of the tab.
    int threshold() const { return f.Paso02_FC_RA_Exigido[std::size_t(t)]; }

    // The single-leaf clause, unless the building is of type 2 or 3.
    QString extraClause()
    {
        // A minimum of 0 means that the clause does not apply, and the query then gets an empty
        // string.
        const int single = queries::facadeSingleLeafMinimum(n, buildingType(ctx));
        return single == 0 ? QString() : queries::eitherLevelReaches(single);
    }
    // What a level of the subtype must reach: the step's rule.
    bool reaches(int ra) const
    {
        // Judges one level by itself, against a minimum that also depends on the building type,
        // not against threshold(). If that minimum is 45, a level of 44 is greyed and one of 45 is
        // offered.
        return ra >= queries::facadeLevelMinimum(ctx.req.Paso02_RA_Minimo[std::size_t(t)], n, buildingType(ctx));
    }

    // The same tail goes on the list queries and on the lookup, so both filter by the same
    // threshold.
    QString requirement() const { return queries::eitherLevelReaches(threshold()); }

    // Follows directly on the column list and opens the WHERE, so the callers add their further
    // conditions with AND.
    QString where() const { return u" FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = "_s + quoted(code()); }

    // Applies one action to all three level buttons. The third is shown, hidden and disabled with
    // the others, but lookUp captions and enables only the first two, and only those have a click
    // handler.
    void levelOptions(auto &&each)
    {
        each(f.Paso02_FC_OptBut01_min(t));
        each(f.Paso02_FC_OptBut01_med(t));
        each(f.Paso02_FC_OptBut01_max(t));
    }
    // The buttons' numbers 1 to 3 are also the argument of ventilationClick and of
    // facadeVentilationLoss.
    void ventilationOptions(auto &&each)
    {
        each(f.Paso02_FC_OptBut02_1(t));
        each(f.Paso02_FC_OptBut02_2(t));
        each(f.Paso02_FC_OptBut02_3(t));
    }

    // Changes only the look of the code caption and code box. The handlers empty the text
    // themselves.
    void greyed()
    {
        idleLook(f, f.Paso02_FC_Label10(t));
        idleLook(f, f.Paso02_FC_Text01(t));
    }
    void highlighted()
    {
        filledLook(f.Paso02_FC_Label10(t));
        filledLook(f.Paso02_FC_Text01(t));
    }
    // Has to run before lookUp, which enables the levels that qualify. Run afterwards, it would
    // take them away again.
    void levelsDisabled()
    {
        levelOptions([](ui::OptionButton &o) { o.setEnabled(false); });
    }
    // The prompt goes with the buttons. Hiding does not unselect them, hence the separate
    // levelsUnselected.
    void levelsHidden()
    {
        levelOptions([](ui::OptionButton &o) { o.setVisible(false); });
        f.Paso02_FC_Label17(t).setVisible(false);
    }
    void levelsShown()
    {
        levelOptions([](ui::OptionButton &o) { o.setVisible(true); });
        f.Paso02_FC_Label17(t).setVisible(true);
    }
    // A leftover selection would matter later, because ventilationClick reads the first button's
    // value to know which level applies.
    void levelsUnselected()
    {
        levelOptions([](ui::OptionButton &o) { o.setValue(false); });
    }
    void ventilationUnselected()
    {
        ventilationOptions([](ui::OptionButton &o) { o.setValue(false); });
    }
    // Counterpart of the showMainLeafMass call in levelClick.
    void mainLeafMassCleared() { hideMainLeafMass(f, f.Paso02_FC_Label09(t), f.Paso02_FC_Text02(t)); }
    // The end of a handler that leaves no level chosen: the ventilation frame and the main-leaf
    // mass hidden, the accept disabled.
    void endWithoutChoice()
    {
        f.Paso02_Frame01(t).setVisible(false);
        mainLeafMassCleared();
        f.fr3_Aceptar.setEnabled(false);
        endOfHandler(ctx, 3);
    }
    // The same after the subtype is gone: no level or ventilation offered or chosen.
    void subtypeClosed()
    {
        levelsDisabled();
        levelsHidden();
        levelsUnselected();
        ventilationUnselected();
        endWithoutChoice();
    }
    void claddingClosed()
    {
        // Leaves the items in the list. The second combo's handlers empty it themselves where no
        // cladding is to be chosen.
        f.Paso02_FC_Combo03(t).setEnabled(false);
        f.Paso02_FC_Combo03(t).setVisible(false);
        f.Paso02_FC_Label16(t).setVisible(false);
    }

    // ---- Lists ------------------------------------------------------------------------------

    void fillMainLeaves(ui::ComboBox &combo)
    {
        // The target combo is a parameter because single-leaf types offer their main leaves in the
        // second combo. DISTINCT is needed since several subtypes can share one main leaf.
        fillList(ctx, combo, u"SELECT DISTINCT Hoja_Principal"_s + where() + requirement() + extraClause(),
                 u"Hoja_Principal"_s, true);
    }

    void fillSecondaryLeaves()
    {
        // Depends on the text of the first combo, so it is called only once a main leaf has been
        // clicked there.
        fillList(ctx, f.Paso02_FC_Combo02(t),
                 u"SELECT DISTINCT Hoja_Secundaria"_s + where() + u" AND Hoja_Principal = "_s
                     + quoted(f.Paso02_FC_Combo01(t).text()) + requirement(),
                 u"Hoja_Secundaria"_s, true);
    }

    void fillCladding()
    {
        ui::ComboBox &combo1 = f.Paso02_FC_Combo01(t);
        ui::ComboBox &combo3 = f.Paso02_FC_Combo03(t);
        QString sql;
        // setUp shows the first combo only for two-leaf types, so its visibility tells where the
        // main leaf is. When visible, the query filters on both leaves. When hidden, the second
        // combo holds the main leaf and there is no secondary leaf to filter on.
        if (combo1.visible())
            sql = u"SELECT DISTINCT temp"_s + where() + u" AND Hoja_Principal = "_s + quoted(combo1.text())
                + u" AND Hoja_Secundaria = "_s + quoted(f.Paso02_FC_Combo02(t).text()) + requirement();
        else
            sql = u"SELECT DISTINCT temp"_s + where() + u" AND Hoja_Principal = "_s
                + quoted(f.Paso02_FC_Combo02(t).text()) + requirement() + extraClause();
        // Reverses claddingClosed except for the prompt Label16, which combo02Click shows.
        combo3.setEnabled(true);
        combo3.setVisible(true);
        fillList(ctx, combo3, sql, u"temp"_s, false);
    }

    // ---- Subtype lookup -------------------------------------------------------------------

    // Finds the subtype of the chosen leaves (and cladding); false when no row has a code.
    bool lookUp(bool withCladding)
    {
        // Builds the query from the texts of the combos. The callback then copies from the row all
        // that the later steps need: captions, enabled levels, masses and RA. That is why it
        // selects every column, and why levelClick needs no query of its own.
        QString sql = u"SELECT *"_s + where() + u" AND Hoja_Principal = "_s;
        if (formulas::facadeSingleLeaf(n))
            sql += quoted(f.Paso02_FC_Combo02(t).text());
        else
            sql += quoted(f.Paso02_FC_Combo01(t).text()) + u" AND Hoja_Secundaria = "_s
                 + quoted(f.Paso02_FC_Combo02(t).text());
        // Only combo03Click asks for this, once a fixing has been chosen. The column that holds
        // the fixing is called temp.
        if (withCladding)
            sql += u" AND temp = "_s + quoted(f.Paso02_FC_Combo03(t).text());
        // Repeats the conditions on RA, so that a row with the right leaves but too low an RA is
        // not taken as the subtype.
        sql += requirement() + extraClause();

        ui::OptionButton &optMin = f.Paso02_FC_OptBut01_min(t);
        ui::OptionButton &optMed = f.Paso02_FC_OptBut01_med(t);
        return lookUpSubtype(ctx, sql, f.Paso02_FC_Text01(t), [&](const db::RecordSet &rs) {
            optMin.setCaption(wholeElementCaption(rs, 0));
            optMed.setCaption(wholeElementCaption(rs, 1));
            // The two levels are tested separately, so a row may offer the medium one while the
            // minimum one stays greyed.
            optMin.setEnabled(reaches(rs.field(u"RA_completa_Minima"_s).toInt16()));
            optMed.setEnabled(reaches(rs.field(u"RA_completa_Media"_s).toInt16()));
            ProjectState &s = ctx.state;
            const std::size_t i = std::size_t(t);
            // The order within each pair matters: levelClick reads index 0 for the minimum button
            // and index 1 for the medium one.
            s.Paso02_FC_Masa_Completa[i] = twoLevels(rs, u"Masa_Completa"_s);
            s.Paso02_FC_RA_Completa[i] = twoLevels(rs, u"RA_completa"_s);
            s.Paso02_FC_Masa_Hoja_Principal[i] = twoLevels(rs, u"Masa_Hoja_Principal"_s);
        });
    }

    // ---- Set-up ------------------------------------------------------------------------------

    void setUp()
    {
        // Decides the role of the combos for the whole set-up. With two leaves the first combo
        // takes the main leaf and the second the secondary one. With a single leaf the first is
        // hidden and the second takes the main leaf.
        const bool single = formulas::facadeSingleLeaf(n);

        f.Paso02_FC_Text01(t).setText(QString());
        f.Paso02_FC_OptBut01_min(t).setCaption(levelCaption(0));
        f.Paso02_FC_OptBut01_med(t).setCaption(levelCaption(1));
        f.Paso02_FC_OptBut01_max(t).setCaption(levelCaption(2));
        levelsDisabled();
        levelsHidden();
        f.Paso02_Frame01(t).setVisible(false);

        // Set for every type, though the frame with these options appears only after a level click
        // on a ventilated type.
        f.Paso02_FC_OptBut02_1(t).setCaption(u"Fachadas con cámara de aire ligeramente ventiladas según HE y no ventiladas\r\n"
                                             u"según HS1 (500 mm² < S aberturas ≤ 1500 mm²)"_s);
        f.Paso02_FC_OptBut02_2(t).setCaption(u"Fachadas con cámara de aire muy ventiladas según HE y no ventiladas según\r\n"
                                             u"HS1 (1500 mm² < S aberturas)"_s);
        f.Paso02_FC_OptBut02_3(t).setCaption(u"Fachadas con cámara de aire muy ventiladas según HE y ventiladas según HS1\r\n"
                                             u"(S aberturas ≥ 120 cm² por cada 10 m² de paño)"_s);

        ui::ComboBox &combo1 = f.Paso02_FC_Combo01(t);
        ui::ComboBox &combo2 = f.Paso02_FC_Combo02(t);
        combo1.clear();
        combo2.clear();
        // Hidden for single-leaf types together with the first combo, and for the exposed-leaf
        // types although their first combo stays visible.
        f.Paso02_FC_Label01(t).setVisible(!single && !firstLabelHidden(n));
        combo1.setVisible(!single);
        f.Paso02_FC_Label02(t).setVisible(true);
        combo2.setVisible(true);
        // With two leaves the second combo waits for combo01Click, which fills it. With a single
        // leaf it is the starting point and must be usable at once.
        combo2.setEnabled(single);
        f.Paso02_FC_Label03(t).setVisible(true);
        f.Paso02_FC_Combo03(t).setEnabled(false);
        f.Paso02_FC_Combo03(t).setVisible(false);
        f.Paso02_FC_Combo03(t).clear();
        f.Paso02_FC_Label16(t).setVisible(false);

        // Must come before fillMainLeaves, whose query reads this threshold.
        f.Paso02_FC_RA_Exigido[std::size_t(t)] = queries::facadeTypeMinimum(ctx.req.Paso02_RA_Minimo[std::size_t(t)], n);
        fillMainLeaves(single ? combo2 : combo1);

        // Each label passes its own control name and index, so the formula module can tell which
        // part of the formula is asked for.
        for (ui::Label *l : {&f.Paso02_FC_Label01(t), &f.Paso02_FC_Label02(t), &f.Paso02_FC_Label03(t)})
            l->setCaption(formulas::caption(formulas::Element::Facade, n, l->name(), l->index()));

        f.Paso02_FC_Label04(t).setCaption(u"Solución escogida"_s);
        f.Paso02_FC_Label05(t).setCaption(code());
        f.Paso02_FC_Label10(t).setCaption(u" Código"_s);
        for (ui::Label *l : {&f.Paso02_FC_Label11(t), &f.Paso02_FC_Label13(t), &f.Paso02_FC_Label15(t)})
            l->setCaption(QString());
        // With a single leaf the HP caption moves from Label12 to Label14, just as the main leaf
        // moves from the first combo to the second.
        f.Paso02_FC_Label12(t).setCaption(single ? QString() : u"HP"_s);
        f.Paso02_FC_Label14(t).setCaption(single ? u"HP"_s : u"HI"_s);
        f.Paso02_FC_Label09(t).setCaption(QString());
        f.Paso02_FC_Label07(t).setCaption(u"Seleccione el subtipo de fachada dentro del tipo de fachada elegida"_s);
        f.Paso02_FC_Label17(t).setCaption(u"Seleccione los valores de m y RA del subtipo de fachada elegida"_s);
        f.Paso02_FC_Label16(t).setCaption(u"Seleccione el modo de fijación del aplacado"_s);
        f.Paso02_FC_Label18(t).setCaption(u"Seleccione el grado de ventilación de la cámara de su fachada"_s);
        f.Paso02_FC_Label08(t).setVisible(false);
        // Types count from 1 and the table from 0: FC01 reads entry 0 and FC28 entry 27. The index
        // is not range-checked, so the type number must lie in 1 to 28.
        f.Paso02_FC_Label06(t).setCaption(QString::fromUtf16(facadeDescriptions[std::size_t(n - 1)]));

        // A label without text gets codColor instead of the label background. This tests the
        // caption, so it must run after the formula captions are set.
        const auto formulaColour = [this](ui::Label &l) {
            l.setBackColor(l.caption().isEmpty() ? f.codColor : f.codcolor_FondoLabels);
        };
        formulaColour(f.Paso02_FC_Label01(t));
        formulaColour(f.Paso02_FC_Label02(t));
        // Label12 follows the first combo, not its own caption: coloured as a label only while
        // that combo is visible.
        f.Paso02_FC_Label12(t).setBackColor(combo1.visible() ? f.codcolor_FondoLabels : f.codColor);
        f.Paso02_FC_Label14(t).setBackColor(f.codcolor_FondoLabels);
        f.Paso02_FC_Label03(t).setBackColor(f.codcolor_FondoLabels);
        greyed();
        // The list type is spelled out because the controls are of different classes, and a plain
        // braced list of their pointers would not compile.
        for (ui::Control *c : std::initializer_list<ui::Control *>{
                 &f.Paso02_FC_Label17(t), &f.Paso02_FC_Label08(t), &f.Paso02_FC_OptBut01_min(t),
                 &f.Paso02_FC_OptBut01_med(t), &f.Paso02_FC_OptBut01_max(t), &f.Paso02_FC_Label16(t),
                 &f.Paso02_Frame01(t), &f.Paso02_FC_Label18(t), &f.Paso02_FC_OptBut02_1(t),
                 &f.Paso02_FC_OptBut02_2(t), &f.Paso02_FC_OptBut02_3(t)})
            c->setBackColor(f.codcolor_FondoOptButton);
        mainLeafMassCleared();
        // Gets the same combo that was filled above, the one where the choice starts.
        nothingToChoose(ctx, single ? combo2 : combo1);
    }

    // ---- Handlers ----------------------------------------------------------------------------

    void combo01Change()
    {
        // Blanks the combo itself and all that was derived from it. The second combo stays
        // disabled until combo01Click fills it for a new main leaf.
        f.Paso02_FC_Combo01(t).setText(QString());
        f.Paso02_FC_Combo02(t).setEnabled(false);
        f.Paso02_FC_Combo02(t).setText(QString());
        claddingClosed();
        f.Paso02_FC_Text01(t).setText(QString());
        // The page no longer shows a subtype, so it cannot be accepted as it stands.
        subtypeClosed();
    }

    void combo01Click()
    {
        // A new main leaf makes the old secondary leaves obsolete, so the list is filled again and
        // everything behind it is closed.
        ui::ComboBox &combo2 = f.Paso02_FC_Combo02(t);
        combo2.setEnabled(true);
        fillSecondaryLeaves();
        // Emptied after the fill, so the user still has to pick a secondary leaf before any
        // subtype is looked up.
        combo2.setText(QString());
        claddingClosed();
        f.Paso02_FC_Text01(t).setText(QString());
        greyed();
        subtypeClosed();
        // The notice comes last, when the page is already in its closed state.
        if (combo2.listCount() == 0)
            noSubtypeNotice(ctx);
    }

    void combo02Change()
    {
        // Unlike combo01Change this leaves the first combo alone, so another secondary leaf can be
        // picked for the same main leaf.
        f.Paso02_FC_Combo02(t).setText(QString());
        claddingClosed();
        f.Paso02_FC_Combo03(t).clear();
        f.Paso02_FC_Text01(t).setText(QString());
        greyed();
        subtypeClosed();
    }

    void combo02Click()
    {
        // Remembers that the choice leads to no subtype, either through an empty cladding list or
        // a failed lookup, so that the notice can wait until all controls are set.
        bool dead = false;
        levelsDisabled();
        // Types with a fixed cladding need one more choice. Their lookup is left to combo03Click
        // and the levels stay hidden until then. The other types are looked up right here.
        if (formulas::facadeCladdingFixed(n)) {
            fillCladding();
            f.Paso02_FC_Label16(t).setVisible(true);
            levelsHidden();
            dead = f.Paso02_FC_Combo03(t).listCount() == 0;
        } else {
            claddingClosed();
            f.Paso02_FC_Combo03(t).clear();
            if (lookUp(false)) {
                highlighted();
            } else {
                f.Paso02_FC_Text01(t).setText(QString());
                greyed();
                dead = true;
            }
            levelsShown();
        }
        // A level picked earlier belonged to the previous subtype, so it has to be clicked again
        // before the page can be accepted.
        levelsUnselected();
        endWithoutChoice();
        if (dead)
            noSubtypeNotice(ctx);
    }

    void combo03Change()
    {
        // Only the fixing and what follows from it are dropped. Both leaves stay chosen.
        f.Paso02_FC_Combo03(t).setText(QString());
        subtypeClosed();
    }

    void combo03Click()
    {
        // The levels are reset first because lookUp enables those of the new subtype.
        levelsUnselected();
        levelsDisabled();
        // Kept in a variable because it is needed twice: for the look of the code box now and for
        // the notice at the end.
        const bool found = lookUp(true);
        if (found) {
            highlighted();
        } else {
            f.Paso02_FC_Text01(t).setText(QString());
            greyed();
        }
        levelsShown();
        endWithoutChoice();
        if (!found)
            noSubtypeNotice(ctx);
    }

    void levelClick(int level)
    {
        ProjectState &s = ctx.state;
        const std::size_t i = std::size_t(t);
        const std::size_t l = std::size_t(level);
        // Takes the values that lookUp stored for this tab, so a successful lookup must have come
        // first. The level is 0 for minimum and 1 for medium.
        s.Paso02_FC_m[i] = s.Paso02_FC_Masa_Completa[i][l];
        s.Paso02_FC_RA[i] = s.Paso02_FC_RA_Completa[i][l];
        // Stored for every type, but shown on the page only for two-leaf types.
        s.Paso02_FC_m_HojaPrincipal[i] = s.Paso02_FC_Masa_Hoja_Principal[i][l];
        if (!formulas::facadeSingleLeaf(n))
            showMainLeafMass(f.Paso02_FC_Label09(t), f.Paso02_FC_Text02(t), s.Paso02_FC_m_HojaPrincipal[i]);
        // For these types the level is not the last step: the accept stays disabled until
        // ventilationClick.
        if (ventilated(n)) {
            // The tab's own minimum decides here, not threshold(). With a minimum of 45 and an RA
            // of 47, an option that costs 2 leaves 45 and is offered, while one that costs 3
            // leaves 44 and is greyed.
            const int minimum = ctx.req.Paso02_RA_Minimo[i];
            f.Paso02_Frame01(t).setVisible(true);
            // The RA was just set back to its unreduced value, so a ventilation picked for an
            // earlier level no longer matches it.
            ventilationUnselected();
            f.fr3_Aceptar.setEnabled(false);
            // The ventilation takes 1 to 3 dBA off: the RA stored still reaches the tab's minimum.
            f.Paso02_FC_OptBut02_1(t).setEnabled(s.Paso02_FC_RA[i] - queries::facadeVentilationLoss(1) >= minimum);
            f.Paso02_FC_OptBut02_2(t).setEnabled(s.Paso02_FC_RA[i] - queries::facadeVentilationLoss(2) >= minimum);
            f.Paso02_FC_OptBut02_3(t).setEnabled(s.Paso02_FC_RA[i] - queries::facadeVentilationLoss(3) >= minimum);
        } else {
            f.fr3_Aceptar.setEnabled(true);
        }
        endOfHandler(ctx, 3);
    }

    // The reduction replaces any earlier one: it is taken from the level still selected.
    void ventilationClick(int k)
    {
        const std::size_t i = std::size_t(t);
        // The frame opens only from a click on the minimum or the medium level, so if the first is
        // not selected it is the medium one.
        const int level = f.Paso02_FC_OptBut01_min(t).value() ? 0 : 1;
        // Starts from the full RA of the level, not from the RA already stored. With a full RA of
        // 50, a loss of 2 stores 48, and a later click with a loss of 3 stores 47, not 45. The
        // masses stay as levelClick set them.
        ctx.state.Paso02_FC_RA[i] = ctx.state.Paso02_FC_RA_Completa[i][std::size_t(level)] - queries::facadeVentilationLoss(k);
        f.fr3_Aceptar.setEnabled(true);
        endOfHandler(ctx, 3);
    }
};

} // namespace

// The number goes to the same constructor argument as the tab in wireFacadePage, so it is a tab
// number and not that of a facade type.
void F3_Paso02_InicFC(AppContext &ctx, int numero)
{
    Page(ctx, numero).setUp();
}

// Connects the controls of all the facade tabs to their handlers. ctx.form3 must already point to
// the window.
void wireFacadePage(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    // The handlers copy this lambda, which holds ctx by reference, so ctx must live as long as
    // they can be called.
    const auto page = [&ctx](int t) { return Page(ctx, t); };
    for (int t = 1; t <= 10; ++t) {
        f.Paso02_FC_Combo01(t).onChange = [page, t] { page(t).combo01Change(); };
        f.Paso02_FC_Combo01(t).onClick = ui::onNewChoice(f.Paso02_FC_Combo01(t), [page, t] { page(t).combo01Click(); });
        f.Paso02_FC_Combo02(t).onChange = [page, t] { page(t).combo02Change(); };
        f.Paso02_FC_Combo02(t).onClick = ui::onNewChoice(f.Paso02_FC_Combo02(t), [page, t] { page(t).combo02Click(); });
        f.Paso02_FC_Combo03(t).onChange = [page, t] { page(t).combo03Change(); };
        f.Paso02_FC_Combo03(t).onClick = ui::onNewChoice(f.Paso02_FC_Combo03(t), [page, t] { page(t).combo03Click(); });
        // The arguments 0 and 1 are the level indexes into the pairs stored by lookUp.
        f.Paso02_FC_OptBut01_min(t).onClick = [page, t] { page(t).levelClick(0); };
        f.Paso02_FC_OptBut01_med(t).onClick = [page, t] { page(t).levelClick(1); };
        f.Paso02_FC_OptBut02_1(t).onClick = [page, t] { page(t).ventilationClick(1); };
        f.Paso02_FC_OptBut02_2(t).onClick = [page, t] { page(t).ventilationClick(2); };
        f.Paso02_FC_OptBut02_3(t).onClick = [page, t] { page(t).ventilationClick(3); };
    }
}

} // namespace chooser
