// The list routines every chooser page uses: the order of the leaf classes, and the clearing of
// the main window's later steps.

#include "choosertest.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(OrdenarCombo, PutsTheHollowBrickClassesFirst)
{
    struct Case
    {
        const char *what;
        QStringList before, after;
    };
    const Case cases[] = {
        {"classes first, others in their order",
         {u"LHGF6 x"_s, u"LP(11,5-13)"_s, u"LH(7-9)"_s, u"LH6 y"_s},
         {u"LH6 y"_s, u"LH(7-9)"_s, u"LHGF6 x"_s, u"LP(11,5-13)"_s}},
        {"every class in its fixed order",
         {u"LHGF(>=10)"_s, u"LHGF(7-9)"_s, u"LHGF6"_s, u"LHGF(5-6)"_s, u"LH(>=10)"_s, u"LH(7-9)"_s, u"LH6"_s, u"LH(5-6)"_s},
         {u"LH(5-6)"_s, u"LH6"_s, u"LH(7-9)"_s, u"LH(>=10)"_s, u"LHGF(5-6)"_s, u"LHGF6"_s, u"LHGF(7-9)"_s, u"LHGF(>=10)"_s}},
        // A catalogue may name two leaves of one class: both stay, in their order.
        {"items of one class keep their order in its place",
         {u"LH(7-9) b"_s, u"BC"_s, u"LH6"_s, u"LH(7-9) a"_s},
         {u"LH6"_s, u"LH(7-9) b"_s, u"LH(7-9) a"_s, u"BC"_s}},
        // A class is known as the catalogue's columns compare its name: without regard to case.
        {"a class in other letters takes its place", {u"LP"_s, u"lhgf6"_s, u"Lh(7-9)"_s, u"lh6"_s},
         {u"lh6"_s, u"Lh(7-9)"_s, u"lhgf6"_s, u"LP"_s}},
        {"an empty item leaves the list", {u"LP"_s, QString(), u"LM"_s}, {u"LP"_s, u"LM"_s}},
        {"an empty list stays empty", {}, {}},
    };
    AppContext ctx;
    ui::Form window(u"Prueba"_s);
    for (const Case &c : cases) {
        ui::ComboBox combo(&window, u"Lista"_s);
        for (const QString &item : c.before)
            combo.addItem(item);
        chooser::F3_OrdenarCombo(ctx, combo);
        QStringList after;
        for (int i = 0; i < combo.listCount(); ++i)
            after << combo.list(i);
        EXPECT_EQ(after, c.after) << c.what;
        EXPECT_EQ(combo.listIndex(), -1) << c.what;
    }
}

class ListRoutines : public ChooserTest
{
};

TEST_F(ListRoutines, ResetPasosClearsFromTheStepGivenToTheLast)
{
    ASSERT_TRUE(start());
    enableAllSteps();
    chooser::F3_ResetPasos(*ctx, 15);
    EXPECT_EQ(disabledSteps(), (QList<int>{15, 16, 17, 18, 19}));

    enableAllSteps();
    chooser::F3_ResetPasos(*ctx, 20);
    EXPECT_EQ(disabledSteps(), QList<int>{});
}

} // namespace
