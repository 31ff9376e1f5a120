/*
 * Fills and sorts the chooser's lists and looks after the form as a whole. fillList turns one
 * column of a query into combo items and, if asked, passes the combo to F3_OrdenarCombo, which
 * arranges it by leaf class. The other two functions hand a step reset to the steps module and
 * repaint the form's backgrounds.
 */
#include "chooser/chooser.h"

#include "platform/db/database.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "steps/steps.h"

#include <array>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

struct LeafClass
{
    const char16_t *prefix;
    int group; // 0 LH, 1 LHGF
    int slot;  // 0..3
};

// The order in which the prefixes are compared: the first match wins.
constexpr std::array<LeafClass, 8> leafClasses{{
    {u"LH(5-6)", 0, 0},
    {u"LH6", 0, 1},
    {u"LH(7-9)", 0, 2},
    {u"LH(>=10)", 0, 3},
    {u"LHGF(5-6)", 1, 0},
    {u"LHGF6", 1, 1},
    {u"LHGF(7-9)", 1, 2},
    {u"LHGF(>=10)", 1, 3},
}};

// Other kinds of control keep their colour, but their children are still visited. Labels and
// options tinted by a page's setUp are overwritten too, so tinting has to follow this.
void paintBackgrounds(ui::Control &control, QRgb color)
{
    switch (control.kind()) {
    case ui::Kind::OptionButton:
    case ui::Kind::Frame:
    case ui::Kind::Label:
        control.setBackColor(color);
        break;
    default:
        break;
    }
    for (ui::Control *child : control.children())
        paintBackgrounds(*child, color);
}

} // namespace

void F3_OrdenarCombo(AppContext &, ui::ComboBox &combo)
{
    // Every item stays: items of one class keep their order within the class's place, so that a
    // catalogue naming two leaves of a class ("LH(7-9)" and "LH(7-9) 70") offers both.
    const int n = combo.listCount();
    std::array<std::array<std::vector<QString>, 4>, 2> slots;
    std::vector<QString> others;
    for (int i = 0; i < n; ++i) {
        const QString s = combo.list(i);
        bool classified = false;
        for (const LeafClass &c : leafClasses) {
            const QStringView prefix(c.prefix);
            if (db::sameText(QStringView(s).left(prefix.size()), prefix)) {
                slots[std::size_t(c.group)][std::size_t(c.slot)].push_back(s);
                classified = true;
                break;
            }
        }
        if (!classified)
            others.push_back(s);
    }
    combo.clear();
    // Group goes before slot, and unclassified items come last: LHGF6, X, LH(7-9) 70, LH(7-9)
    // becomes LH(7-9) 70, LH(7-9), LHGF6, X.
    for (const auto &group : slots)
        for (const std::vector<QString> &slot : group)
            for (const QString &s : slot)
                combo.addItem(s);
    for (const QString &s : others)
        if (!s.isEmpty())
            combo.addItem(s);
}

void F3_ResetPasos(AppContext &ctx, int desde)
{
    steps::resetFrom(ctx, desde, true);
}

void F3_PintarFondos(AppContext &ctx)
{
    Form3 &f = *ctx.form3;
    for (ui::Control *child : f.children())
        paintBackgrounds(*child, f.codColor);
    // The walk above starts at the children, so the form's own background is set separately.
    f.setBackColor(f.codColor);
}

void fillList(AppContext &ctx, ui::ComboBox &combo, const QString &sql, const QString &column, bool ordered)
{
    db::RecordSet rs = ctx.cnn.execute(sql);
    combo.clear();
    for (; !rs.eof(); rs.moveNext()) {
        const QString value = rs.field(column).textOrEmpty();
        if (!value.isEmpty())
            combo.addItem(value);
    }
    // Sorting afterwards only changes the order, as blank values were already skipped.
    shell::AjustarAnchoCombo(ctx, *ctx.form3, combo);
    if (ordered)
        F3_OrdenarCombo(ctx, combo);
}

} // namespace chooser
