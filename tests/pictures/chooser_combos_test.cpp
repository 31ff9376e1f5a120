// The chooser's combo boxes with the sample catalogue's items at their designed widths: a chosen
// item that the field cuts off shows whole as the combo's tooltip, and the open list is wide enough
// for its longest item.

#include "chooserfixture.h"

#include "platform/db/database.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>

using namespace Qt::Literals::StringLiterals;

namespace {

// Room for the text in an editable combo box's field.
double fieldRoom(const QComboBox &w)
{
    QStyleOptionComboBox opt;
    opt.initFrom(&w);
    opt.editable = true;
    opt.frame = true;
    return w.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &w).width() - 4;
}

} // namespace

class ChooserCombosTest : public ChooserStartTest
{
};

TEST_F(ChooserCombosTest, CutItemsShowWholeAsTooltipAndListsFitTheirLongestItem)
{
    ASSERT_TRUE(start());
    const QString leaves = u"SELECT H1 AS v FROM Descripciones_Part_vert UNION SELECT H2 FROM Descripciones_Part_vert "
                           u"UNION SELECT H3 FROM Descripciones_Part_vert"_s;
    const struct
    {
        ui::ComboBox &combo;
        QString sql;
    } cases[] = {
        {f().Paso02_FC_Combo01(1), u"SELECT DISTINCT Hoja_Principal AS v FROM Descripciones_Fachadas"_s},
        {f().Paso03_QB_Combo01(2), u"SELECT DISTINCT Soportes_resistentes AS v FROM Descripciones_Cubiertas"_s},
        {f().Paso06_ST_Combo01(1), u"SELECT DISTINCT Soportes_resistentes AS v FROM Descripciones_Suelos_Cto_Aire_ext"_s},
        {f().Paso14_PH_Combo01, u"SELECT DISTINCT Soportes_resistentes AS v FROM Descripciones_Part_hori"_s},
        {f().Paso07_PV_Combo02, leaves},
        {f().Paso17b_Combo01(3), leaves},
    };
    f().show();
    int cut = 0, whole = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.combo.displayName().toStdString());
        // The pages' handlers need their page open; only the field is looked at here, its frames
        // shown as a user finds them.
        for (ui::Control *frame = c.combo.container(); frame && frame != &f(); frame = frame->container())
            frame->setVisible(true);
        c.combo.setVisible(true);
        c.combo.onClick = nullptr;
        c.combo.onChange = nullptr;
        c.combo.clear();
        for (db::RecordSet rs = ctx->cnn.execute(c.sql); !rs.eof(); rs.moveNext())
            c.combo.addItem(rs.field(u"v"_s).textOrEmpty());
        ASSERT_GT(c.combo.listCount(), 1);

        const auto &w = *static_cast<const QComboBox *>(c.combo.widget());
        const QFontMetricsF metrics(c.combo.font().toQFont());
        double widest = 0;
        for (int i = 0; i < c.combo.listCount(); ++i) {
            c.combo.userPick(i);
            const QString item = c.combo.list(i);
            widest = std::max(widest, metrics.horizontalAdvance(item));
            const bool fits = metrics.horizontalAdvance(item) <= fieldRoom(w);
            EXPECT_EQ(w.toolTip(), fits ? QString() : item) << item.toStdString();
            (fits ? whole : cut) += 1;
        }
        EXPECT_GE(w.view()->minimumWidth(), widest) << "the list cuts its longest item";
        // An emptied field takes its tooltip away.
        c.combo.clear();
        EXPECT_TRUE(w.toolTip().isEmpty());
    }
    // The sample catalogue has items of both kinds at these widths.
    EXPECT_GT(cut, 0);
    EXPECT_GT(whole, 0);
}
