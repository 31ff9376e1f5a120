// Interior-partition page (step 13): one PV01 leaf, its code and its value level.

#include "chooser/chooser.h"
#include "chooser/partitionpages.h"

#include "formulas/formulas.h"
#include "platform/db/database.h"
#include "queries/levelrules.h"
#include "shell/context.h"
#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

// The order must match the indexes of the Levels3 arrays, because options and values are paired by
// position.
LevelOptions levels(Form3 &f)
{
    return {&f.Paso13_PV_Opt_min, &f.Paso13_PV_Opt_med, &f.Paso13_PV_Opt_max};
}

bool buildingIs(AppContext &ctx, int type)
{
    return ctx.form1->Paso01_Option01(type).value() == 1;
}

// Every handler ends by laying the page out again and clearing steps 14 onwards.
void finish(AppContext &ctx)
{
    endOfHandler(ctx, 14);
}

} // namespace

// Sets the page to its state before any choice: levels closed, the leaf list filled, captions and
// colours restored. The check for an empty list has to come last because it can close the chooser.
void F3_Paso13_InicPV(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    ui::ControlArray<ui::Label> &L = f.Paso13_PV_Label;

    levelsWithoutValues(levels(f));
    levelsClosed(levels(f), L(13));

    // The note about elastic bands belongs to building type 1 alone. Whether it is visible is
    // tested again below, where it gets its place.
    if (buildingIs(ctx, 1)) {
        f.Paso13_PV_Label1.setVisible(true);
        f.Paso13_PV_Label1.setCaption(
            u"  Los tabiques interiores que acometan contra una partición vertical PV02 deberán llevar bandas\r\n"
            u"   elásticas en vertical en todos los casos salvo si presentan un RA>42dBA."_s);
    } else {
        f.Paso13_PV_Label1.setVisible(false);
    }

    if (f.Form3_Familia == 1 || f.Form3_Familia == 2) {
        f.Paso13_PV_Combo03.clear();
        // A code left from an earlier choice would otherwise stand beside a list in which nothing
        // is chosen yet.
        f.Paso13_PV_Text01.setText(QString());
        Form03_Paso13_H1(ctx, f.Paso13_PV_Combo03);
        f.Paso13_PV_Combo03.setVisible(true);
    }

    L(1).setCaption(u"Solución escogida"_s);
    L(2).setCaption(u"PV01"_s);
    L(3).setCaption(u"Tabiques"_s);
    L(4).setCaption(u"Seleccione el subtipo de tabique dentro del tipo de tabique elegido:"_s);
    L(5).setCaption(u" Código"_s);
    for (int l : {7, 8, 14})
        L(l).setCaption(QString());
    L(10).setCaption(u"H1"_s);
    // These captions come from the formulas module, which takes type 2 for family 2 and type 1 for
    // any other family.
    for (int l : {6, 9, 11})
        L(l).setCaption(formulas::caption(formulas::Element::Partition, f.Form3_Familia == 2 ? 2 : 1, L(l).name(), l));
    L(12).setVisible(false);
    L(13).setCaption(u"Seleccione los valores de m (kg/m²) y RA (dBA) del subtipo de tabique elegido:"_s);

    for (int l : {6, 7, 8})
        L(l).setBackColor(f.codColor);
    for (int l : {9, 10, 11})
        L(l).setBackColor(f.codcolor_FondoLabels);
    idleLook(f, L(5));
    idleLook(f, f.Paso13_PV_Text01);
    L(12).setBackColor(f.codcolor_FondoOptButton);
    L(13).setBackColor(f.codcolor_FondoOptButton);
    for (ui::OptionButton *o : levels(f))
        o->setBackColor(f.codcolor_FondoOptButton);

    if (f.Paso13_PV_Label1.visible()) {
        ui::Label &note = f.Paso13_PV_Label1;
        note.setBackColor(f.codcolor_FondoOptButton);
        // The note starts 63 units below the heading's lower edge and takes the heading's width.
        // With a heading at top 200 and height 20 it starts at 283.
        note.move(L(13).left(), L(13).top() + L(13).height() + 63, L(13).width(), 39);
    }

    // Limited to the families whose list was filled above; for another family the item count would
    // say nothing about this page.
    if (f.Form3_Familia == 1 || f.Form3_Familia == 2)
        nothingToChoose(ctx, f.Paso13_PV_Combo03);
}

// Both families list leaves of PV01, and no earlier leaf is given, so the list holds H1. The
// family matters only in the tail, which restricts the list to the accepted subtypes.
void Form03_Paso13_H1(AppContext &ctx, ui::ComboBox &Combo)
{
    const int family = ctx.form3->Form3_Familia;
    fillLeafList(ctx, Combo, 1, {}, queries::amongSubtypes(queries::acceptedInteriorPartitions(ctx, family)));
}

bool Form03_Paso13_Codigo(AppContext &ctx, ui::ComboBox &Combo3, ui::TextBox &TextoCodigo)
{
    Form3 &f = *ctx.form3;
    ProjectState &s = ctx.state;
    // The query has no tail, unlike the one that filled the list. It goes by the leaf text alone,
    // and if several rows with a code match, the last one supplies the values.
    const QString sql = partitionQuery(u"*"_s, 1, {Combo3.text()}, QString());
    const bool found = lookUpSubtype(ctx, sql, TextoCodigo, [&](const db::RecordSet &rs) {
        readLevels(rs, u"Masa_Pared_completa"_s, u"_Maximo"_s, s.Paso13_Masa_Pared_completa);
        readLevels(rs, u"RA_Pared_completa"_s, u"_Maximo"_s, s.Paso13_RA_Pared_completa);
        showLevelValues(levels(f), s.Paso13_Masa_Pared_completa, s.Paso13_RA_Pared_completa);
        const queries::PartitionRule rule = queries::partitionRule(ctx, f.Form3_Familia);
        // Judges each level of the row by the rule for the family. This can only disable options,
        // so the click handler must enable them all before the lookup.
        disableUnreached(levels(f), queries::partitionLevels(rs, 1), [&](const queries::Level &l) { return rule.reaches(l); });
        // Has to follow showLevelValues, which has just written the missing maximum as "m 0 kg/m²
        // / RA 0 dBA".
        if (s.Paso13_RA_Pared_completa[2] == 0)
            f.Paso13_PV_Opt_max.setCaption(levelCaption(2));
    });
    if (!found)
        noSubtypeFound(TextoCodigo, levels(f));
    return found;
}

// Enables the levels, lets the lookup disable those that fall short, then shows them. Another
// order would undo the lookup's result or keep levels grey from the previous subtype.
void Paso13_PV_Combo03_Click(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    levelsReady(levels(f));
    const bool found = Form03_Paso13_Codigo(ctx, f.Paso13_PV_Combo03, f.Paso13_PV_Text01);
    levelsShown(levels(f), f.Paso13_PV_Label(13));
    if (found) {
        filledLook(f.Paso13_PV_Label(5));
        filledLook(f.Paso13_PV_Text01);
    } else {
        idleLook(f, f.Paso13_PV_Label(5));
        idleLook(f, f.Paso13_PV_Text01);
    }
    // Even a found subtype cannot be accepted yet: its level is still to be chosen, and
    // Paso13_LevelClick turns the button on.
    f.fr3_Aceptar.setEnabled(false);
    finish(ctx);
    // Of the two notices, the second is for a subtype that exists but has all three levels
    // disabled. It reads the options as the lookup left them.
    if (!found)
        noSubtypeNotice(ctx);
    else
        tellWhenNoLevel(ctx, levels(f), queries::partitionMinimum);
}

void Paso13_PV_Combo03_Change(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    // Emptying the combo's own text raises this handler once more; that run finds the text empty.
    f.Paso13_PV_Combo03.setText(QString());
    f.Paso13_PV_Text01.setText(QString());
    levelsClosed(levels(f), f.Paso13_PV_Label(13));
    idleLook(f, f.Paso13_PV_Label(5));
    idleLook(f, f.Paso13_PV_Text01);
    f.fr3_Aceptar.setEnabled(false);
    finish(ctx);
}

// Copies the chosen level out of the arrays filled by the last lookup, so a lookup must have come
// first and level must be 0 to 2. With RA values 38, 41 and 0, level 1 stores 41.
void Paso13_LevelClick(AppContext &ctx, int level)
{
    Form3 &f = *ctx.form3;
    const std::size_t k = std::size_t(level);
    ctx.state.Paso13_PV_m = ctx.state.Paso13_Masa_Pared_completa[k];
    ctx.state.Paso13_PV_RA = ctx.state.Paso13_RA_Pared_completa[k];
    f.fr3_Aceptar.setEnabled(true);
    finish(ctx);
}

} // namespace chooser
