// Installation-room wall page (step 17b, configuration A), one set of controls per tab 1..5: the
// wall type (TIPO B = PV04, TRIPLE = PV05), its leaves, code and value level, and the covering
// combination.

#include "chooser/chooser.h"
#include "chooser/partitionpages.h"

#include "formulas/formulas.h"
#include "layout/layout.h"
#include "platform/db/database.h"
#include "queries/levelrules.h"
#include "queries/queries.h"
#include "queries/struck.h"
#include "searches/combinationtables.h"
#include "searches/searches.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/words.h"

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

// Drives the installation-room wall page, where each tab goes from wall type to leaves, then to a
// value level and a covering combination. Choosing a type rebuilds the tab and stores its query
// tail; each leaf click fills the next combo, and the last one looks up the subtype and copies its
// masses and RA values into the project state. A level click then picks one set of those values,
// and a combination click enables Accept. Any earlier choice that changes hides or empties what
// hangs on it and disables Accept again. Before that, each type is tested and struck out when the
// database cannot serve it.
LevelOptions levels(Form3 &f, int tab)
{
    return {&f.Paso17b_PV_Opt_min(tab), &f.Paso17b_PV_Opt_med(tab), &f.Paso17b_PV_Opt_max(tab)};
}

// Slot 0 is null so that the index equals the combo's number; loops over the result must start at
// 1.
std::array<ui::ComboBox *, 4> leaves(Form3 &f, int tab)
{
    return {nullptr, &f.Paso17b_Combo01(tab), &f.Paso17b_Combo02(tab), &f.Paso17b_Combo03(tab)};
}

// The order follows the fields of a combination row: entry i shows field i + 1, as
// Frame_Paso17b_Combo1_Click fills them.
std::array<ui::Label *, 10> values(Form3 &f, int tab)
{
    return {&f.Frame_Paso17b_Label01(tab), &f.Frame_Paso17b_Label02(tab), &f.Frame_Paso17b_Label03(tab),
            &f.Frame_Paso17b_Label04(tab), &f.Frame_Paso17b_Label05(tab), &f.Frame_Paso17b_Label06(tab),
            &f.Frame_Paso17b_Label07(tab), &f.Frame_Paso17b_Label08(tab), &f.Frame_Paso17b_Label09(tab),
            &f.Frame_Paso17b_Label10(tab)};
}

// Whatever is not 4 becomes TRIPLE, so a caller must rule out type 0 (nothing chosen) first, as
// refillCombinations does.
QString wallKey(int pv)
{
    return pv == 4 ? u"TIPO B"_s : u"TRIPLE"_s;
}

void emptyValues(Form3 &f, int tab)
{
    for (ui::Label *l : values(f, tab))
        l->setCaption(QString());
}

// The tab's combinations for its wall type, one list item per row.
void refillCombinations(AppContext &ctx, int tab)
{
    const int pv = installationRoomType(ctx, tab);
    if (pv == 0)
        return;
    searches::Paso17b_Combinaciones(ctx, ctx.state.Paso17b_Tabla_Hori[std::size_t(tab)], tab, wallKey(pv),
                                    ctx.state.Paso17b_Elem_constr[std::size_t(tab)]);
}

// What lies below the leaf combos goes back to its state before a subtype was found.
void hideLevels(Form3 &f, int tab) // R1
{
    levelsClosed(levels(f, tab), f.Paso17b_Label08(tab));
}

void codeWaiting(Form3 &f, int tab) // R3
{
    idleLook(f, f.Paso17b_Label00(tab));
    idleLook(f, f.Paso17b_Text1(tab));
}

void hideLeafValues(Form3 &f, int tab) // R4
{
    f.Paso17b_Label07(tab).setVisible(false);
    f.Paso17b_Text2(tab).setVisible(false);
    f.Paso17b_Text3(tab).setVisible(false);
}

void finish(AppContext &ctx) // R5, R6
{
    ctx.form3->fr3_Aceptar.setEnabled(false);
    layout::F3_VistaDePaso(ctx);
}

// Used while the subtype is still incomplete, after leaf 1 or 2. The layout call inside finish
// comes last because it has to see the visibility set by the steps before it.
void backToWaiting(AppContext &ctx, int tab) // R1 to R6
{
    Form3 &f = *ctx.form3;
    hideLevels(f, tab);
    f.Frame_Paso17b_Picture2(tab).setVisible(false);
    codeWaiting(f, tab);
    hideLeafValues(f, tab);
    finish(ctx);
}

void formulaCaptions(Form3 &f, int tab, int pv)
{
    // The two types share the controls but shift the leaves. TRIPLE has H1, H2 and H3 beside
    // Combo01, Combo02 and Combo03, while TIPO B leaves the first place blank and has H1 beside
    // Combo02 and H2 beside Combo03. The leaf queries rely on the same shift.
    const bool triple = pv == 5;
    f.Paso17b_Label02(tab).setCaption(triple ? u"H1"_s : QString());
    f.Paso17b_Label03(tab).setCaption(triple ? u"H2"_s : u"H1"_s);
    f.Paso17b_Label05(tab).setCaption(triple ? u"H3"_s : u"H2"_s);
    for (ui::Label *l : {&f.Paso17b_Label01(tab), &f.Paso17b_Label10(tab), &f.Paso17b_Label04(tab), &f.Paso17b_Label06(tab)})
        l->setCaption(formulas::caption(formulas::Element::RoomWall, pv, l->name(), l->index()));
}

} // namespace

// Only an option value of 1 counts as chosen. Both 0 (not chosen) and 2 (struck out) are passed
// over, so the result is 0 when neither button is at 1.
int installationRoomType(AppContext &ctx, int tab)
{
    Form3 &f = *ctx.form3;
    if (f.Frame_Paso17b_Opciones1(tab).value() == 1)
        return 4;
    if (f.Frame_Paso17b_Opciones2(tab).value() == 1)
        return 5;
    return 0;
}

namespace {

// The roof elements the under-roof combinations hold, in the order of their text.
QStringList underRoofElements(AppContext &ctx)
{
    QStringList elements;
    for (db::RecordSet rs = ctx.cnn.execute(u"SELECT DISTINCT Campo1 FROM RI_BC_Hori"_s); !rs.eof(); rs.moveNext()) {
        // DISTINCT compares by the database's own rules, so db::sameText is applied again to keep
        // one entry per element as this program compares text. Empty elements are skipped.
        const QString e = rs.field(u"Campo1"_s).textOrEmpty();
        if (!e.isEmpty() && std::none_of(elements.begin(), elements.end(), [&e](const QString &x) { return db::sameText(x, e); }))
            elements << e;
    }
    return elements;
}

// "solo recogen los elementos TC21, TC31 y TC41", "solo recogen el elemento TC21", "no recogen ninguno".
QString elementsInWords(const QStringList &elements)
{
    if (elements.isEmpty())
        return u"no recogen ninguno"_s;
    return (elements.size() == 1 ? u"solo recogen el elemento "_s : u"solo recogen los elementos "_s) + shell::listInWords(elements);
}

// Why the tab's room cannot take the wall type, as the struck types' note tells it: nothing when it
// can, that is when the catalogue has a wall of the type that reaches its requirement and a
// covering combination for it.
std::optional<queries::StruckType> wallTypeLacks(AppContext &ctx, int tab, int pv)
{
    // The tests run from the general to the particular, and the first that fails gives the reason:
    // no wall of the type, roof element absent from the table, single leaf too light, and finally
    // no combination at all. A later reason would mislead if an earlier one held, so keep the
    // order.
    Form3 &f = *ctx.form3;
    const std::size_t t = std::size_t(tab);
    const ui::ImageOption &button = pv == 4 ? f.Frame_Paso17b_Opciones1(tab) : f.Frame_Paso17b_Opciones2(tab);
    const QString type = pv == 4 ? u"PV04 (TIPO B)"_s : u"PV05 (TRIPLE)"_s;
    // Two wordings are passed, one for a single type and one for several, so the note can speak of
    // both types at once. The 44 dBA requirement is mentioned for PV04 only.
    if (queries::acceptedInstallationWalls(ctx, pv).isEmpty()) {
        const QString reach = pv == 4 ? u" que alcance 44 dBA en la pared y en su hoja H1"_s : QString();
        return queries::struckType(button, type, u"la base de datos no tiene ninguna separadora de ese tipo"_s + reach,
                                   u"la base de datos no tiene ninguna separadora de esos tipos"_s + reach);
    }
    // Asks with the same table, wall key and roof element that refillCombinations uses. Change the
    // arguments in both places together, or a type could be offered whose list then stays empty.
    if (!searches::anyCombination(ctx, ctx.state.Paso17b_Tabla_Hori[t], tab, wallKey(pv), ctx.state.Paso17b_Elem_constr[t])) {
        const QString element = ctx.state.Paso17b_Elem_constr[t];
        // Reached only when no combination exists. An empty element means there is no roof to
        // blame, so the search goes on to the next reason; otherwise the element must be missing
        // from RI_BC_Hori altogether, whatever the slab.
        if (!element.isEmpty() && !searches::anyRow(ctx, u"RI_BC_Hori"_s, searches::textEquals(u"Campo1"_s, element))) {
            const QString roof = queries::leastFavourableRoof(ctx);
            const QString why = u"la cubierta más desfavorable del paso 3"_s + (roof.isEmpty() ? QString() : u", "_s + roof)
                + u" (elemento constructivo "_s + element
                + u"), no figura en las combinaciones de recubrimientos bajo cubierta de la base de datos, que "_s
                + elementsInWords(underRoofElements(ctx));
            return queries::struckType(button, type, why);
        }
        // The single-leaf limit is looked up only if Paso17b_Option03 is selected; otherwise a
        // default key is tested. The message sets the lowest RA the combinations accept beside the
        // envelope's RA1H_Desf.
        const searches::SingleLeafKey key = ctx.form1->Paso17b_Option03(tab).value()
                                                ? searches::combinationSingleLeafKey(ctx, ctx.state.Paso17b_Tabla_Hori[t],
                                                                                     wallKey(pv), element)
                                                : searches::SingleLeafKey{};
        if (key.below()) {
            const QString covers = u" para este recinto son para cerramientos de una sola hoja de %1 dBA o más, y el más "
                                   u"desfavorable de la envolvente tiene un RA de %2 dBA: ninguna lo cubre"_s
                                       .arg(key.lowest)
                                       .arg(ctx.form1->RA1H_Desf);
            return queries::struckType(button, type,
                                       u"las combinaciones de recubrimientos de la base de datos con esa separadora"_s + covers,
                                       u"las combinaciones de recubrimientos de la base de datos con esas separadoras"_s + covers);
        }
        return queries::struckType(
            button, type, u"la base de datos no tiene ninguna combinación de recubrimientos para este recinto con esa separadora"_s,
            u"la base de datos no tiene ninguna combinación de recubrimientos para este recinto con esas separadoras"_s);
    }
    return std::nullopt;
}

// What would give the tab's room a covering when neither wall type has one: the roofs of step 3
// whose elements the under-roof combinations hold for the room's slab, and the configurations B
// to D whose tables have rows for it. Empty when none would.
QString installationRoomRemedy(AppContext &ctx, int tab)
{
    // Gathers up to two ways out, a different roof and a different configuration, and joins them
    // into one sentence. The roof is considered only when the tab has a roof element.
    const std::size_t t = std::size_t(tab);
    const QString slab = searches::textEquals(u"Campo2"_s, ctx.state.Paso14_PH_temp);
    QStringList ways;
    if (!ctx.state.Paso17b_Elem_constr[t].isEmpty()) {
        QStringList elements;
        // Being in the table is not enough: the element must have a row with this room's slab. If
        // TC21 and TC31 are listed but only TC21 has one, just the roofs of TC21 are proposed and
        // the text says "ese elemento".
        for (const QString &e : underRoofElements(ctx))
            if (searches::anyRow(ctx, u"RI_BC_Hori"_s, searches::textEquals(u"Campo1"_s, e) + u" AND "_s + slab))
                elements << e;
        QStringList quoted;
        for (const QString &e : elements)
            quoted << u"'"_s + db::sqlText(e) + u"'"_s;
        QStringList roofs;
        // With no element the IN list would be empty, which is not valid SQL in many databases, so
        // the query is skipped.
        if (!quoted.isEmpty())
            for (db::RecordSet rs = ctx.cnn.execute(u"SELECT DISTINCT Codigo_solucion_tipo FROM Descripciones_Cubiertas "
                                                    u"WHERE elem_constr IN ("_s + quoted.join(u", "_s) + u")"_s);
                 !rs.eof(); rs.moveNext())
                roofs << rs.field(u"Codigo_solucion_tipo"_s).textOrEmpty();
        if (!roofs.isEmpty())
            ways << u"en el paso 3 una cubierta de "_s + (elements.size() == 1 ? u"ese elemento ("_s : u"esos elementos ("_s)
                        + queries::codesInWords(roofs) + u")"_s;
    }
    QStringList configurations;
    // B as the room's answer to the single-leaf question asks it.
    if (searches::anyVerticalRow(ctx, ctx.form1->Paso17b_Option03(tab).value() ? 1 : 2))
        configurations << u"B"_s;
    for (const QString &c : {u"C"_s, u"D"_s})
        if (searches::anyRow(ctx, u"RI_Diag"_s, u"Campo1 = '"_s + c + u"' AND "_s + slab))
            configurations << c;
    // With roofs found and B and C possible, the result reads "Elija en el paso 3 una cubierta de
    // ..., o para este recinto la configuración B o C."
    if (!configurations.isEmpty())
        ways << u"para este recinto la configuración "_s + shell::listInWords(configurations, u" o "_s);
    if (ways.isEmpty())
        return {};
    return u"Elija "_s + ways.join(u", o "_s) + u"."_s;
}

} // namespace

// Rebuilds the tab's struck list from nothing on each call, sets the button of each failing type
// to 2 and shows the reasons in the tab's note. The result is true while at least one type
// remains; a type that passes keeps its button value.
bool installationRoomOffersCombination(AppContext &ctx, int tab)
{
    Form3 &f = *ctx.form3;
    queries::StruckTypes &struck = ctx.req.struck[18][std::size_t(tab)];
    struck = {};
    for (int pv : {4, 5}) {
        std::optional<queries::StruckType> lacks = wallTypeLacks(ctx, tab, pv);
        if (!lacks)
            continue;
        struck.add(*lacks);
        (pv == 4 ? f.Frame_Paso17b_Opciones1(tab) : f.Frame_Paso17b_Opciones2(tab)).setValue(2);
    }
    // A remedy is sought only when both types are struck, since with one left the user can simply
    // take it. If the database suggests nothing, a general piece of advice ends the note instead.
    if (struck.types.size() == 2) {
        struck.ending = installationRoomRemedy(ctx, tab);
        if (struck.ending.isEmpty())
            struck.ending = u"Revise las respuestas del recinto o los pasos anteriores, o emplee una base de datos más completa."_s;
    }
    const QString note = queries::struckNote(struck);
    showLevelNote(f.Frame_Paso17b_Nota(tab), note.isEmpty() ? QStringList() : QStringList{note});
    return struck.types.size() < 2;
}

void F3_Paso17b_InicPV(AppContext &ctx)
{
    setUpInstallationRoom(ctx, ctx.form3->Form3_Pestana);
}

// Puts the tab back to its starting state, then fills the first leaf list if a type is chosen. It
// reads the type from the option buttons, so they must be set before the call. With no type the
// wall panel stays hidden.
void setUpInstallationRoom(AppContext &ctx, int t)
{
    Form3 &f = *ctx.form3;
    emptyValues(f, t);

    levelsWithoutValues(levels(f, t));
    hideLevels(f, t);

    const auto combos = leaves(f, t);
    for (int c = 1; c <= 3; ++c) {
        combos[std::size_t(c)]->clear();
        combos[std::size_t(c)]->setEnabled(false);
    }
    f.Paso17b_Text1(t).setText(QString());

    f.Paso17b_Label09(t).setCaption(u"Seleccione el subtipo de separadora dentro del tipo de separadora elegido:"_s);
    f.Paso17b_Label00(t).setCaption(u" Código"_s);
    f.Paso17b_Label08(t).setCaption(u"Seleccione los valores de m (kg/m²) y RA (dBA) del subtipo de separadora elegida:"_s);

    f.Frame_Paso17b_A2(t).setVisible(false);
    f.Frame_Paso17b_Picture2(t).setVisible(false);

    const int pv = installationRoomType(ctx, t);
    if (pv != 0) {
        f.Frame_Paso17b_A2(t).setVisible(true);
        f.Frame_Paso17b_Nota(t).setVisible(false); // the wall panel takes its place
        // The tail must be stored before the first list is filled, because Form03_Paso17b_H1 and
        // the later leaf queries read it from here instead of working it out again.
        f.Paso17b_Coletilla[std::size_t(t)] = installationRoomTail(ctx, pv);
        for (int c = 1; c <= 3; ++c)
            combos[std::size_t(c)]->clear();
        f.Paso17b_Text1(t).setText(QString());
        if (pv == 4) {
            Form03_Paso17b_H1(ctx, t, 4, f.Paso17b_Combo02(t));
            // TIPO B has two leaves and starts at Combo02, so Combo01 is hidden. The combo for its
            // second leaf stays disabled until the first is chosen.
            f.Paso17b_Combo01(t).setVisible(false);
            f.Paso17b_Combo02(t).setVisible(true);
            f.Paso17b_Combo03(t).setVisible(true);
            f.Paso17b_Combo03(t).setEnabled(false);
        } else {
            Form03_Paso17b_H1(ctx, t, 5, f.Paso17b_Combo01(t));
            for (int c = 1; c <= 3; ++c)
                combos[std::size_t(c)]->setVisible(true);
            f.Paso17b_Combo02(t).setEnabled(false);
            f.Paso17b_Combo03(t).setEnabled(false);
        }
        formulaCaptions(f, t, pv);
    }

    const QRgb dark = f.codcolor_FondoLabels;
    // The colours are derived from captions and combo visibility, so this block has to follow the
    // type branch and formulaCaptions. A label with nothing to show takes the plain form colour
    // and blends in.
    f.Paso17b_Label01(t).setBackColor(f.Paso17b_Label01(t).caption().isEmpty() ? f.codColor : dark);
    f.Paso17b_Label02(t).setBackColor(f.Paso17b_Combo01(t).visible() ? dark : f.codColor);
    f.Paso17b_Label10(t).setBackColor(f.Paso17b_Label10(t).caption().isEmpty() ? f.codColor : dark);
    f.Paso17b_Label03(t).setBackColor(f.Paso17b_Combo02(t).visible() ? dark : f.codColor);
    for (ui::Label *l : {&f.Paso17b_Label04(t), &f.Paso17b_Label05(t), &f.Paso17b_Label06(t)})
        l->setBackColor(dark);

    codeWaiting(f, t);
    f.Paso17b_Label07(t).setBackColor(f.codcolor_FondoOptButton);
    f.Paso17b_Label08(t).setBackColor(f.codcolor_FondoOptButton);
    for (ui::OptionButton *o : levels(f, t))
        o->setBackColor(f.codcolor_FondoOptButton);

    f.Paso17b_Label07(t).setVisible(false);
    filledLook(f.Paso17b_Label07(t));
    f.Paso17b_Text2(t).setVisible(false);
    f.Paso17b_Text3(t).setVisible(false);

    // Whoever wants combinations listed must call refillCombinations after this function, as
    // Paso17b_WallTypeClick does.
    f.Frame_Paso17b_Combo1(t).clear();
}

// No leaf is passed, so the list shows the distinct H1 values of the type, limited by the stored
// tail.
void Form03_Paso17b_H1(AppContext &ctx, int tab, int PV1, ui::ComboBox &Combo)
{
    fillLeafList(ctx, Combo, PV1, {}, ctx.form3->Paso17b_Coletilla[std::size_t(tab)]);
    Combo.setEnabled(true);
}

// The parameter names tell positions, not columns: Combo1 holds the H1 choice and Combo2 receives
// H2. For TIPO B the caller passes the page's Combo02 and Combo03 here.
void Form03_Paso17b_H2(AppContext &ctx, int tab, ui::ComboBox &Combo2, ui::ComboBox &Combo1)
{
    fillLeafList(ctx, Combo2, installationRoomType(ctx, tab), {Combo1.text()},
                 ctx.form3->Paso17b_Coletilla[std::size_t(tab)]);
    Combo2.setEnabled(true);
}

// Needed for TRIPLE only, as the sole type with a third leaf; both earlier choices narrow the
// list.
void Form03_Paso17b_H3(AppContext &ctx, int tab, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1)
{
    fillLeafList(ctx, Combo3, installationRoomType(ctx, tab), {Combo1.text(), Combo2.text()},
                 ctx.form3->Paso17b_Coletilla[std::size_t(tab)]);
    Combo3.setEnabled(true);
}

// Looks up the subtype that the chosen leaves describe and loads its values into the state, where
// index 0 is the minimum, 1 the mean and 2 the maximum. Paso17b_LevelClick reads them from there.
// Returns false when no subtype is found.
bool Form03_Paso17b_Codigo(AppContext &ctx, int tab, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1,
                           ui::TextBox &TextoCodigo)
{
    Form3 &f = *ctx.form3;
    ProjectState &s = ctx.state;
    const std::size_t t = std::size_t(tab);
    Levels3 &mass = s.Paso17b_Masa_Pared_completa[t];
    Levels3 &ra = s.Paso17b_RA_Pared_completa[t];
    mass[2] = 0;
    ra[2] = 0;

    const int pv = installationRoomType(ctx, tab);
    // The texts must line up with H1, H2, H3. For TIPO B the hidden Combo01 is left out, otherwise
    // its text would be compared with H1 and the others would move one column along.
    const QStringList leafTexts = pv == 4 ? QStringList{Combo2.text(), Combo3.text()}
                                          : QStringList{Combo1.text(), Combo2.text(), Combo3.text()};
    const QString sql = partitionQuery(u"*"_s, pv, leafTexts, f.Paso17b_Coletilla[t]);

    const bool found = lookUpSubtype(ctx, sql, TextoCodigo, [&](const db::RecordSet &rs) {
        // Emptied before reading, so that no figure of the previously chosen subtype can remain in
        // a level.
        mass = {};
        ra = {};
        s.Paso17b_Masa_Hoja[t] = {};
        s.Paso17b_RA_Hoja[t] = {};
        readLevels(rs, u"Masa_Pared_completa"_s, u"_Maximo"_s, mass);
        readLevels(rs, u"RA_Pared_completa"_s, u"_Maximo"_s, ra);
        // The leaf whose mass and RA are shown is H1 for TIPO B and H2 for TRIPLE.
        // Paso17b_WallTypeClick makes the same choice for the caption, so the two must agree.
        const QString leaf = pv == 4 ? u"H1"_s : u"H2"_s;
        readLevels(rs, u"Masa_"_s + leaf, u"_Maxima"_s, s.Paso17b_Masa_Hoja[t]);
        readLevels(rs, u"RA_"_s + leaf, u"_Maxima"_s, s.Paso17b_RA_Hoja[t]);
        showLevelValues(levels(f, tab), mass, ra);
        // TIPO B is required on the whole wall and on its leaf H1, as its list was filtered.
        disableUnreached(levels(f, tab), queries::partitionLevels(rs, pv),
                         [pv](const queries::Level &l) { return queries::installationWallReaches(pv, l); });
        // An RA of 0 in the maximum means the subtype has no such level: the button goes back to
        // its bare caption and cannot be chosen.
        if (ra[2] == 0) {
            f.Paso17b_PV_Opt_max(tab).setCaption(levelCaption(2));
            f.Paso17b_PV_Opt_max(tab).setEnabled(false);
        }
    });
    if (!found)
        noSubtypeFound(TextoCodigo, levels(f, tab));
    return found;
}

// Empties the changed combo and those after it, but disables only those after it. For combo 2, the
// texts of 2 and 3 go and only 3 is disabled, so the user can choose again in 2.
void Paso17b_LeafChange(AppContext &ctx, int tab, int combo)
{
    Form3 &f = *ctx.form3;
    const auto combos = leaves(f, tab);
    for (int c = combo; c <= 3; ++c)
        combos[std::size_t(c)]->setText(QString());
    f.Paso17b_Text1(tab).setText(QString());
    for (int c = combo + 1; c <= 3; ++c)
        combos[std::size_t(c)]->setEnabled(false);
    // A change in leaf 1 or 2 stops here; one in the last leaf also refills the combinations and
    // blanks the values shown for the old selection.
    if (combo < 3) {
        backToWaiting(ctx, tab);
        return;
    }
    hideLevels(f, tab);
    f.Frame_Paso17b_Picture2(tab).setVisible(false);
    refillCombinations(ctx, tab);
    emptyValues(f, tab);
    codeWaiting(f, tab);
    hideLeafValues(f, tab);
    finish(ctx);
}

// For leaves 1 and 2 it fills the next combo and returns the rest of the tab to waiting; for leaf
// 3 it looks up the code. Notices come after the layout call, so the page is already up to date
// when the user reads them.
void Paso17b_LeafClick(AppContext &ctx, int tab, int combo)
{
    Form3 &f = *ctx.form3;
    ui::ComboBox &c1 = f.Paso17b_Combo01(tab);
    ui::ComboBox &c2 = f.Paso17b_Combo02(tab);
    ui::ComboBox &c3 = f.Paso17b_Combo03(tab);

    // Only TRIPLE gets here, as Combo01 is hidden for TIPO B.
    if (combo == 1) {
        Form03_Paso17b_H2(ctx, tab, c2, c1);
        c2.setEnabled(true);
        c2.setText(QString());
        c3.setText(QString());
        f.Paso17b_Text1(tab).setText(QString());
        c3.setEnabled(false);
        backToWaiting(ctx, tab);
        if (c2.listCount() == 0)
            noSubtypeNotice(ctx);
        return;
    }
    if (combo == 2) {
        // With TIPO B, Combo02 holds H1 and Combo03 is to hold H2, so a single earlier leaf
        // narrows the list. With TRIPLE the same click fills H3 from two leaves.
        if (installationRoomType(ctx, tab) == 4)
            Form03_Paso17b_H2(ctx, tab, c3, c2);
        else
            Form03_Paso17b_H3(ctx, tab, c3, c2, c1);
        c3.setEnabled(true);
        c3.setText(QString());
        f.Paso17b_Text1(tab).setText(QString());
        backToWaiting(ctx, tab);
        if (c3.listCount() == 0)
            noSubtypeNotice(ctx);
        return;
    }

    // The options are made ready before the lookup because the lookup disables those the subtype
    // does not reach. In the opposite order that result could be lost.
    levelsReady(levels(f, tab));
    const bool found = Form03_Paso17b_Codigo(ctx, tab, c3, c2, c1, f.Paso17b_Text1(tab));
    levelsShown(levels(f, tab), f.Paso17b_Label08(tab));
    f.Frame_Paso17b_Picture2(tab).setVisible(false);
    refillCombinations(ctx, tab);
    emptyValues(f, tab);
    if (found) {
        filledLook(f.Paso17b_Label00(tab));
        filledLook(f.Paso17b_Text1(tab));
    } else {
        codeWaiting(f, tab);
    }
    hideLeafValues(f, tab);
    finish(ctx);
    if (!found)
        noSubtypeNotice(ctx);
    else if (installationRoomType(ctx, tab) == 4)
        tellWhenNoLevel(ctx, levels(f, tab), queries::installationWallMinimum(4));
}

// Takes a level of 0 to 2 as index into the arrays filled by Form03_Paso17b_Codigo, so the lookup
// must have run first. The whole wall's mass and RA go to the state, while the leaf's go to the
// text boxes.
void Paso17b_LevelClick(AppContext &ctx, int tab, int level)
{
    Form3 &f = *ctx.form3;
    ProjectState &s = ctx.state;
    const std::size_t t = std::size_t(tab);
    const std::size_t k = std::size_t(level);
    s.Paso17b_PV_m[t] = s.Paso17b_Masa_Pared_completa[t][k];
    s.Paso17b_PV_RA[t] = s.Paso17b_RA_Pared_completa[t][k];
    f.Paso17b_Text2(tab).setText(QString::number(s.Paso17b_Masa_Hoja[t][k]));
    f.Paso17b_Text3(tab).setText(QString::number(s.Paso17b_RA_Hoja[t][k]));
    f.Paso17b_Label07(tab).setVisible(true);
    f.Paso17b_Text2(tab).setVisible(true);
    f.Paso17b_Text3(tab).setVisible(true);
    // This is where Frame_Paso17b_Picture2 becomes visible; the type and leaf handlers hide it, so
    // it shows only once a level is chosen.
    f.Frame_Paso17b_Picture2(tab).setVisible(true);
    layout::F3_VistaDePaso(ctx);
}

void Paso17b_WallTypeClick(AppContext &ctx, int tab, int pv)
{
    Form3 &f = *ctx.form3;
    ui::ImageOption &other = pv == 4 ? f.Frame_Paso17b_Opciones2(tab) : f.Frame_Paso17b_Opciones1(tab);
    if (other.value() != 2) // a struck wall type stays struck
        other.setValue(0);
    // The setup clears the combination list, so the refill has to come second. The clicked button
    // must already be at 1, since both calls ask installationRoomType.
    setUpInstallationRoom(ctx, tab);
    refillCombinations(ctx, tab);
    const QString leaf = pv == 4 ? u"H1"_s : u"H2"_s;
    f.Paso17b_Label07(tab).setCaption(u"Masa de la hoja "_s + leaf + u"\r\n\r\n\r\n\r\nRA de la hoja "_s + leaf);
    f.fr3_Aceptar.setEnabled(false);
    layout::F3_VistaDePaso(ctx);
    ui::ComboBox &first = pv == 4 ? f.Paso17b_Combo02(tab) : f.Paso17b_Combo01(tab);
    if (first.listCount() == 0) {
        // Nothing to choose: the tab's page is built afresh on its next opening.
        ctx.state.Paso17b_Familia[std::size_t(tab)] = 0;
        nothingToChoose(ctx, first);
    } else if (f.Frame_Paso17b_Combo1(tab).listCount() == 0) {
        // Accept needs a combination: with this wall none could be picked. The page was opened
        // only because the other wall offers some.
        noticeOverChooser(ctx, u"No hay en la base de datos ninguna combinación de recubrimientos para este "
                               u"recinto con esta separadora.\r\nElija la otra separadora."_s);
    }
}

void Frame_Paso17b_Combo1_Click(AppContext &ctx, int tab)
{
    Form3 &f = *ctx.form3;
    const std::size_t t = std::size_t(tab);
    const int n = f.Frame_Paso17b_Combo1(tab).listIndex();
    const auto &rows = ctx.state.Paso17b_Comb[t];
    // List position n stands for row n of the stored combinations. A list without selection gives
    // a negative index, and a position past the rows is ignored too.
    if (n < 0 || std::size_t(n) >= rows.size())
        return;
    const ProjectState::CombinationRow &c = rows[std::size_t(n)];
    const auto label = values(f, tab);
    label[0]->setCaption(u"Recubrimiento de suelo\r\nΔRA "_s + c[1] + u" dBA"_s);
    label[1]->setCaption(u"ΔLw "_s + c[2] + u" dB"_s);
    label[2]->setCaption(u"Falso techo\r\nΔRA "_s + c[3] + u" dBA"_s);
    label[3]->setCaption(u"ΔLw "_s + c[4] + u" dB"_s);
    label[4]->setCaption(u"Trasdosado de fachada\r\n"_s + c[5]);
    label[5]->setCaption(u"Recubrimiento de suelo\r\nΔRA "_s + c[6] + u" dBA"_s);
    label[6]->setCaption(u"ΔLw "_s + c[7] + u" dB"_s);
    label[7]->setCaption(u"Falso techo\r\nΔRA "_s + c[8] + u" dBA"_s);
    label[8]->setCaption(u"ΔLw "_s + c[9] + u" dB"_s);
    label[9]->setCaption(u"Trasdosado de fachada\r\n"_s + c[10]);

    ProjectState::CombinationRow &chosen = ctx.state.Paso17b_c[t];
    // Fields 5 and 10 are lining names and are copied as they are. The other eight are
    // improvements in dB, stored with a sign place: "5" becomes " 5" and "-1" stays "-1". Index 0
    // is not used.
    for (int i = 1; i <= 10; ++i)
        chosen[std::size_t(i)] = (i == 5 || i == 10) ? c[std::size_t(i)] : signedNumberText(c[std::size_t(i)]);
    ctx.state.Paso17b_c_RA1H[t] = ctx.state.Paso17b_Comb_RA1H[t];
    // Accept is enabled here and nowhere else on this page, so every handler that undoes a choice
    // has to disable it.
    f.fr3_Aceptar.setEnabled(true);
    layout::F3_VistaDePaso(ctx);
}

// Blanks the displayed values and blocks Accept until a row is clicked again. The row last stored
// in Paso17b_c is left as it was.
void Frame_Paso17b_Combo1_Change(AppContext &ctx, int tab)
{
    emptyValues(*ctx.form3, tab);
    ctx.form3->fr3_Aceptar.setEnabled(false);
    layout::F3_VistaDePaso(ctx);
}

} // namespace chooser
