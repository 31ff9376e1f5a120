/*
 * Builds project states for report tests by writing straight into window controls and the shared
 * ctx, with no chooser run. Texts and selected answers go to the controls of f() and form3(),
 * while masses, RA values, columns and search results go to ctx->state and ctx->search. SetUp
 * disables menu entries 1 to 19; separatingWall and coverings then enable the step they fill,
 * whereas slab and installationRoom leave the menu as it is.
 */
#include "dbhrtest.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void choose(ui::ComboBox &combo, const QString &item)
{
    combo.clear();
    if (item.isEmpty())
        return; // a leaf the type leaves out: an empty list
    combo.addItem(item);
    combo.setListIndex(0);
}

} // namespace

void DbhrTest::SetUp()
{
    // The base set-up comes first because the lines below write into ctx and the form.
    ReportTest::SetUp();
    ctx->report.TipoInforme = u"dbh"_s;
    ctx->report.GrosorLinea = 3;
    // As the start-up leaves them: no step reached yet.
    for (int i = 1; i <= 19; ++i)
        f().Menu_Pasos(i).setEnabled(false);
}

void DbhrTest::separatingWall(int step, const QStringList &joints, const QStringList &leaves, int m, int ra,
                              bool protectedRoom)
{
    chooser::Form3 &f3 = form3();
    // The step is padded to two digits to match the control names: step 7 gives "Paso07_PV_", and
    // left(6) later cuts it to "Paso07".
    const QString prefix = u"Paso%1_PV_"_s.arg(step, 2, 10, QLatin1Char('0'));
    // Control indexes in the order of the joints, so joints[1] lands in label 15. A list that is
    // too short gives empty captions.
    const int labels[4] = {6, 15, 9, 11};
    for (int k = 0; k < 4; ++k)
        control<ui::Label>(f3, prefix + u"Label"_s, labels[k]).setCaption(joints.value(k));
    for (int k = 0; k < 3; ++k)
        choose(control<ui::ComboBox>(f3, prefix + u"Combo0%1"_s.arg(k + 1)), leaves.value(k));
    ctx->state.separatingWall(step).PV_m = m;
    ctx->state.separatingWall(step).PV_RA = ra;
    f().Menu_Pasos(step).setEnabled(true);
    control<ui::OptionButton>(f(), prefix.left(6) + u"_OptionA"_s, protectedRoom ? 0 : 1).setValue(true);
}

void DbhrTest::slab(const QString &support, const QString &m, const QString &ra, int lnw)
{
    chooser::Form3 &f3 = form3();
    f3.Paso14_PH_Label(6).setCaption(u"P + NM +"_s);
    f3.Paso14_PH_Label(10).setCaption(u"+ RF"_s);
    choose(f3.Paso14_PH_Combo01, support);
    f3.Paso14_PH_Text03.setText(m);
    f3.Paso14_PH_Text02.setText(ra);
    ctx->state.Paso14_PH_Lnw = lnw;
}

void DbhrTest::coverings(const QStringList &intermediate, const QStringList &underRoof)
{
    f().Menu_Pasos(15).setEnabled(true);
    for (int k = 0; k < 4; ++k)
        f().Paso15_TextA(k).setText(intermediate.value(k));
    // Cells 0 to 6 are emptied first so that values from an earlier call don't survive a shorter
    // list: two values fill cells 0 and 1.
    for (int k = 0; k <= 6; ++k)
        f().Paso15_TextB(k).setText({});
    for (int k = 0; k < underRoof.size(); ++k)
        f().Paso15_TextB(k).setText(underRoof.value(k));
}

void DbhrTest::installationRoom(int tab, const Room &room)
{
    chooser::Form3 &f3 = form3();
    f().Paso17b_Option01(tab).setValue(true);
    f().Paso17b_RI1(tab).setValue(room.configuration == 1 ? 1 : 0);
    f().Paso17b_RI2(tab).setValue(room.configuration == 2 ? 1 : 0);
    // Two comparisons rather than a negation, so -1 leaves both options off.
    f().Paso17b_Option05(tab).setValue(room.underRoof == 1);
    f().Paso17b_Option06(tab).setValue(room.underRoof == 0);
    f3.Paso17b_Label01(tab).setCaption(u"ENL + "_s);
    f3.Paso17b_Label10(tab).setCaption({});
    f3.Paso17b_Label04(tab).setCaption(u"+ AP +"_s);
    f3.Paso17b_Label06(tab).setCaption(u"+ ENL"_s);
    choose(f3.Paso17b_Combo01(tab), room.leaf);
    choose(f3.Paso17b_Combo02(tab), QString());
    choose(f3.Paso17b_Combo03(tab), room.leaf);
    ctx->state.Paso17b_PV_m[size_t(tab)] = room.m;
    ctx->state.Paso17b_PV_RA[size_t(tab)] = room.ra;
    // The chooser remembers the page it built for the tab's answers (1: a one-leaf neighbour).
    ctx->state.Paso17b_Familia[size_t(tab)] = room.configuration == 1 && room.accepted ? 1 : 0;
    // Columns fill from c1 without gaps: "3 5" sets c1 and c2 and leaves c3 to c10 empty. Repeated
    // blanks don't shift them.
    const QStringList columns = room.columns.split(u' ', Qt::SkipEmptyParts);
    for (int c = 1; c <= 10; ++c)
        ctx->state.Paso17b_c[size_t(tab)][size_t(c)] = columns.value(c - 1);
    ctx->search.RI_Vert_ARA_Suelo[size_t(tab)] = room.b[0];
    ctx->search.RI_Vert_ALw_Suelo[size_t(tab)] = room.b[1];
    ctx->search.RI_Vert_ARA_Techo[size_t(tab)] = room.b[2];
    ctx->search.RI_Vert_ALw_Techo[size_t(tab)] = room.b[3];
    ctx->search.RI_Vert_Hallado[size_t(tab)] = room.found;
    f().Paso17b_Option03(tab).setValue(room.singleLeafKey > 0);
    // The key goes to the place its configuration uses and the other is zeroed: key 4 with
    // configuration 2 gives 0 here and 4 in RI_Vert_RA1H.
    ctx->state.Paso17b_c_RA1H[size_t(tab)] = room.configuration == 1 ? room.singleLeafKey : 0;
    ctx->search.RI_Vert_RA1H[size_t(tab)] = room.configuration == 2 ? room.singleLeafKey : 0;
}
