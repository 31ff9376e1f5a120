// Catalogue queries and tails, and the separating walls' rule.

#include "chooser/partitionpages.h"

#include "chooser/form3.h"
#include "queries/levelrules.h"
#include "shell/context.h"


using namespace Qt::Literals::StringLiterals;

namespace chooser {

// Builds the SELECT text that narrows the wall catalogue leaf by leaf, and the tail that limits it
// to accepted subtypes. The tail is worked out first and handed, with the leaves already chosen,
// to fillLeafList, which lists the next leaf through partitionQuery. A family outside 2 to 5 gets
// an empty tail.
QString partitionTail(AppContext &ctx, int paso, int family, int pv02Resp)
{
    if (family < 2 || family > 5)
        return {};
    return queries::amongSubtypes(
        queries::acceptedSeparatingWalls(ctx, paso, queries::wallRule(ctx.req, paso, family, pv02Resp)));
}

QString installationRoomTail(AppContext &ctx, int pv)
{
    return queries::amongSubtypes(queries::acceptedInstallationWalls(ctx, pv));
}

queries::WallRule pageWallRule(AppContext &ctx, int paso)
{
    const Form3 &f = *ctx.form3;
    const int resp = paso == 7 ? f.Paso07_PV02_Resp : paso == 10 ? f.Paso10_PV02_Resp : 0;
    return queries::wallRule(ctx.req, paso, f.Form3_Familia, resp);
}

QString partitionQuery(const QString &what, int pv, const QStringList &leaves, const QString &tail)
{
    QString sql = u"SELECT "_s + what + u" FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo = "_s
        + quoted(u"PV0"_s + QString::number(pv));
    // The leaves must come in H1, H2, H3 order, since position alone picks the column.
    for (qsizetype i = 0; i < leaves.size(); ++i)
        sql += u" AND H"_s + QString::number(i + 1) + u" = "_s + quoted(leaves[i]);
    return sql + tail;
}

void fillLeafList(AppContext &ctx, ui::ComboBox &combo, int pv, const QStringList &leaves, const QString &tail)
{
    // With two leaves chosen, the list shows H3.
    const QString column = u"H"_s + QString::number(leaves.size() + 1);
    fillList(ctx, combo, partitionQuery(u"DISTINCT "_s + column, pv, leaves, tail), column, true);
}

QString signedNumberText(const QString &value)
{
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok)
        return value;
    const QString digits = QString::number(number, 'g', 15);
    // A space takes the sign's place: "3.50" gives " 3.5", "-2" stays "-2".
    return number < 0 ? digits : u" "_s + digits;
}

} // namespace chooser
