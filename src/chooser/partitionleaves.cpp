// Separating-wall pages (steps 7, 8, 10, 11): the leaf combos, the subtype lookup and the value
// levels.

#include "chooser/chooser.h"
#include "chooser/partitionpages.h"
#include "chooser/partitionwallpage.h"

#include "platform/db/database.h"
#include "shell/context.h"

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

// The code caption and the code box: grey while no code is shown, white on orange with one.
void codeWaiting(Form3 &f, WallPage &p)
{
    idleLook(f, p.Label(5));
    idleLook(f, p.Text01);
}

void codeShown(WallPage &p)
{
    filledLook(p.Label(5));
    filledLook(p.Text01);
}

// These controls show the mass and RA of the decisive leaf. wallLevelClick fills them once a level
// is chosen, so until then they stay hidden.
void hideLeafValues(WallPage &p)
{
    p.Label(12).setVisible(false);
    p.Label(14).setVisible(false);
    p.Text02(0).setVisible(false);
    p.Text02(1).setVisible(false);
}

// What every leaf handler but the last pick ends with: no subtype on show, later steps cleared.
void backToWaiting(AppContext &ctx, WallPage &p)
{
    Form3 &f = *ctx.form3;
    levelsClosed(p.Level, p.Label(13));
    p.Label(16).setVisible(false);
    codeWaiting(f, p);
    hideLeafValues(p);
    f.fr3_Aceptar.setEnabled(false);
    endOfHandler(ctx, p.resetFrom);
}

// Does the lookup for all four steps; paso selects the state, the query tail and the rule. It
// builds the query from the combos, then each row with a code refills the state, captions and
// enabled levels, so the last such row decides. The reasons for grey levels are gathered on the
// way and shown at the end.
bool lookUpWall(AppContext &ctx, int paso, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1,
                ui::TextBox &TextoCodigo)
{
    Form3 &f = *ctx.form3;
    WallPage p = wallPage(ctx, paso);
    SeparatingWallState &s = p.state;
    const int family = f.Form3_Familia;

    // The maximum is dropped before the query, so a lookup without any result does not keep the
    // previous subtype's maximum. The other values are replaced when a row arrives.
    s.Masa_Pared_completa[2] = 0;
    s.RA_Pared_completa[2] = 0;

    // Leaves fill the combos from the right, so the last leaf is in Combo3. Type 5 has H1, H2 and
    // H3 in combos 1, 2 and 3; types 3 and 4 have H1 in Combo2 and H2 in Combo3; the others have
    // H1 in Combo3. The list must start with H1, as partitionQuery matches leaves by position.
    QStringList leaves;
    if (family == 5)
        leaves = {Combo1.text(), Combo2.text(), Combo3.text()};
    else if (family == 3 || family == 4)
        leaves = {Combo2.text(), Combo3.text()};
    else
        leaves = {Combo3.text()};
    // The tail is the one used for the leaf lists, so the lookup obeys the same restriction as the
    // choices offered.
    const QString sql = partitionQuery(u"*"_s, family, leaves, f.Coletilla[std::size_t(paso)]);

    const queries::WallRule rule = pageWallRule(ctx, paso);
    QStringList why;
    const bool found = lookUpSubtype(ctx, sql, TextoCodigo, [&](const db::RecordSet &rs) {
        // Everything is zeroed for each row, since the types below fill different parts. A PV02 or
        // PV03 therefore has zero leaf values instead of those of an earlier PV04.
        s.Masa_Pared_completa = {};
        s.RA_Pared_completa = {};
        s.Masa_Hoja = {};
        s.RA_Hoja = {};
        if (family >= 2 && family <= 5) {
            readLevels(rs, u"Masa_Pared_completa"_s, u"_Maximo"_s, s.Masa_Pared_completa);
            readLevels(rs, u"RA_Pared_completa"_s, u"_Maximo"_s, s.RA_Pared_completa);
        }
        // The decisive leaf is H1 in PV04 and H2 in PV05. Its maximum columns end in "_Maxima",
        // those of the whole wall in "_Maximo".
        if (family == 4 || family == 5) {
            const QString leaf = family == 4 ? u"H1"_s : u"H2"_s;
            readLevels(rs, u"Masa_"_s + leaf, u"_Maxima"_s, s.Masa_Hoja);
            readLevels(rs, u"RA_"_s + leaf, u"_Maxima"_s, s.RA_Hoja);
        }
        showLevelValues(p.Level, s.Masa_Pared_completa, s.RA_Pared_completa);
        if (family >= 2 && family <= 5) {
            // A level is offered when it reaches a wall the tables admit: PV04 and PV05 on their
            // decisive leaf too, and a PV02 with the mass the tables ask beside its RA.
            why.clear();
            disableUnreached(p.Level, queries::partitionLevels(rs, family),
                             [&](const queries::Level &l) { return rule.reaches(l); });
            // Adds a line for each level that falls short and nothing for one without a reason.
            // The list was emptied for this row, so reasons of an earlier row do not pile up.
            for (int k = 0; k <= 2; ++k) {
                const QString reason = queries::whyLevelFallsShort(rule, queries::partitionLevels(rs, family)[std::size_t(k)]);
                if (!reason.isEmpty())
                    why << levelName(k) + u" en gris: "_s + reason + u"."_s;
            }
            // A maximum RA of 0 means the catalogue has none, so the caption just written with
            // zeros is replaced.
            if (s.RA_Pared_completa[2] == 0) {
                p.Level[2]->setCaption(levelCaption(2));
                // On step 10 a missing maximum is also disabled outright for PV04 and PV05,
                // whatever the rule said about it.
                if (paso == 10 && (family == 4 || family == 5))
                    p.Level[2]->setEnabled(false);
            }
        }
    });
    if (!found) {
        noSubtypeFound(TextoCodigo, p.Level);
        why.clear();
    }
    showLevelNote(p.Label(16), why);
    return found;
}

} // namespace

// Despite the 07 in their names, the three list functions serve every separating-wall step: paso
// picks the tail, and the open type picks the catalogue rows.
void Form03_Paso07_H1(AppContext &ctx, int paso, ui::ComboBox &Combo)
{
    fillLeafList(ctx, Combo, ctx.form3->Form3_Familia, {}, ctx.form3->Coletilla[std::size_t(paso)]);
}

// Combo1 is whichever combo holds H1, not necessarily the page's first. For types 3 and 4
// wallLeafClick passes the page's second combo here and its third as Combo2.
void Form03_Paso07_H2(AppContext &ctx, int paso, ui::ComboBox &Combo2, ui::ComboBox &Combo1)
{
    fillLeafList(ctx, Combo2, ctx.form3->Form3_Familia, {Combo1.text()}, ctx.form3->Coletilla[std::size_t(paso)]);
}

void Form03_Paso07_H3(AppContext &ctx, int paso, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1)
{
    fillLeafList(ctx, Combo3, ctx.form3->Form3_Familia, {Combo1.text(), Combo2.text()},
                 ctx.form3->Coletilla[std::size_t(paso)]);
}

// The four versions differ only in the step number they hand to lookUpWall.
bool Form03_Paso07_Codigo(AppContext &ctx, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1,
                          ui::TextBox &TextoCodigo)
{
    return lookUpWall(ctx, 7, Combo3, Combo2, Combo1, TextoCodigo);
}

bool Form03_Paso08_Codigo(AppContext &ctx, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1,
                          ui::TextBox &TextoCodigo)
{
    return lookUpWall(ctx, 8, Combo3, Combo2, Combo1, TextoCodigo);
}

bool Form03_Paso10_Codigo(AppContext &ctx, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1,
                          ui::TextBox &TextoCodigo)
{
    return lookUpWall(ctx, 10, Combo3, Combo2, Combo1, TextoCodigo);
}

bool Form03_Paso11_Codigo(AppContext &ctx, ui::ComboBox &Combo3, ui::ComboBox &Combo2, ui::ComboBox &Combo1,
                          ui::TextBox &TextoCodigo)
{
    return lookUpWall(ctx, 11, Combo3, Combo2, Combo1, TextoCodigo);
}

// A change in one leaf invalidates the leaves after it. For combo 2, combos 2 and 3 are emptied
// and combo 3 is disabled; combo 2 stays enabled for a new choice.
void wallLeafChange(AppContext &ctx, int paso, int combo)
{
    WallPage p = wallPage(ctx, paso);
    for (int c = combo; c <= 3; ++c)
        p.Combo[std::size_t(c)]->setText(QString());
    p.Text01.setText(QString());
    for (int c = combo + 1; c <= 3; ++c)
        p.Combo[std::size_t(c)]->setEnabled(false);
    backToWaiting(ctx, p);
}

// A pick in combo 1 or 2 only fills and opens the next combo; a pick in combo 3 completes the wall
// and starts the lookup.
void wallLeafClick(AppContext &ctx, int paso, int combo)
{
    WallPage p = wallPage(ctx, paso);
    ui::ComboBox &c1 = *p.Combo[1];
    ui::ComboBox &c2 = *p.Combo[2];
    ui::ComboBox &c3 = *p.Combo[3];
    const int family = ctx.form3->Form3_Familia;

    if (combo == 1) {
        Form03_Paso07_H2(ctx, paso, c2, c1);
        c2.setEnabled(true);
        c2.setText(QString());
        c3.setText(QString());
        p.Text01.setText(QString());
        // The third leaf depends on the second, so its combo stays shut until combo 2 is picked.
        c3.setEnabled(false);
        backToWaiting(ctx, p);
        if (c2.listCount() == 0)
            noSubtypeNotice(ctx);
        return;
    }
    if (combo == 2) {
        // In a two-leaf wall combo 2 holds H1, so combo 3 gets the H2 list. In a PV05 it holds H2,
        // and the H3 list needs both earlier leaves.
        if (family == 3 || family == 4)
            Form03_Paso07_H2(ctx, paso, c3, c2);
        else if (family == 5)
            Form03_Paso07_H3(ctx, paso, c3, c2, c1);
        c3.setEnabled(true);
        c3.setText(QString());
        p.Text01.setText(QString());
        backToWaiting(ctx, p);
        if (c3.listCount() == 0)
            noSubtypeNotice(ctx);
        return;
    }

    Form3 &f = *ctx.form3;
    // Must precede the lookup, which disables levels but does not enable them.
    levelsReady(p.Level);
    bool found = false;
    switch (paso) {
    case 7: found = Form03_Paso07_Codigo(ctx, c3, c2, c1, p.Text01); break;
    case 8: found = Form03_Paso08_Codigo(ctx, c3, c2, c1, p.Text01); break;
    case 10: found = Form03_Paso10_Codigo(ctx, c3, c2, c1, p.Text01); break;
    default: found = Form03_Paso11_Codigo(ctx, c3, c2, c1, p.Text01); break;
    }
    levelsShown(p.Level, p.Label(13));
    if (found)
        codeShown(p);
    else
        codeWaiting(f, p);
    // The leaf values belong to a chosen level, and a new subtype has none chosen yet, even when
    // the lookup succeeded.
    hideLeafValues(p);
    f.fr3_Aceptar.setEnabled(false);
    endOfHandler(ctx, p.resetFrom);
    if (!found)
        noSubtypeNotice(ctx);
    else
        tellWhenNoLevel(ctx, p.Level, pageWallRule(ctx, paso).leastRA());
}

// Stores the level from the arrays the last lookup filled, then allows the page to be accepted.
// PV_m and PV_RA describe the whole wall.
void wallLevelClick(AppContext &ctx, int paso, int level)
{
    Form3 &f = *ctx.form3;
    WallPage p = wallPage(ctx, paso);
    SeparatingWallState &s = p.state;
    const std::size_t k = std::size_t(level);

    s.PV_m = s.m_Consulta = s.Masa_Pared_completa[k];
    s.PV_RA = s.RA_Consulta = s.RA_Pared_completa[k];
    // For PV04 and PV05 the two Consulta values are replaced by those of the decisive leaf. With a
    // wall RA of 50 and a leaf RA of 35, PV_RA is 50 and RA_Consulta 35; for other types both are
    // 50.
    if (f.Form3_Familia == 4 || f.Form3_Familia == 5) {
        p.Text02(0).setText(QString::number(s.Masa_Hoja[k]));
        p.Text02(1).setText(QString::number(s.RA_Hoja[k]));
        p.Label(12).setVisible(true);
        p.Label(14).setVisible(true);
        p.Text02(0).setVisible(true);
        p.Text02(1).setVisible(true);
        s.m_Consulta = s.Masa_Hoja[k];
        s.RA_Consulta = s.RA_Hoja[k];
    }
    f.fr3_Aceptar.setEnabled(true);
    endOfHandler(ctx, p.resetFrom);
}

} // namespace chooser
