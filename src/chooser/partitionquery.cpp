// Catalogue queries and tails, and the separating walls' requirement threshold.

#include "chooser/partitionpages.h"

#include "chooser/form3.h"
#include "queries/requirements.h"
#include "shell/context.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

template<std::size_t N>
std::vector<int> listElements(const std::array<int, N> &list, int last)
{
    std::vector<int> values;
    for (int i = 1; i <= std::min(last, int(N) - 1); ++i)
        values.push_back(list[std::size_t(i)]);
    return values;
}

// The three RA columns a tail compares, by type family.
std::array<QString, 3> raColumns(int family)
{
    switch (family) {
    case 4: return {u"RA_H1_Minima"_s, u"RA_H1_Media"_s, u"RA_H1_Maxima"_s};
    case 5: return {u"RA_H2_Minima"_s, u"RA_H2_Media"_s, u"RA_H2_Maxima"_s};
    default: return {u"RA_Pared_completa_Minima"_s, u"RA_Pared_completa_Media"_s, u"RA_Pared_completa_Maximo"_s};
    }
}

QString comparisons(const std::array<QString, 3> &columns, int value)
{
    const QString v = QString::number(value);
    return columns[0] + u" >= "_s + v + u" OR "_s + columns[1] + u" >= "_s + v + u" OR "_s + columns[2] + u" >= "_s + v;
}

} // namespace

std::vector<int> requirementValues(const Requirements &req, int paso, int family, int pv02Resp)
{
    const bool shared = pv02Resp == 6;
    switch (paso) {
    case 7:
        switch (family) {
        case 2: return listElements(shared ? req.Paso07_Consulta1_PV02siZC_Ra_Pared : req.Paso07_Consulta1_PV02noZC_Ra_Pared, 2);
        case 3: return listElements(req.Paso07_Consulta1_PV03_Ra_Pared, 4);
        case 4:
        case 5: return listElements(req.Paso07_Consulta1_PV04y5_Ra_Pared, 4);
        default: return {};
        }
    case 8:
        switch (family) {
        case 2: return {req.Paso08_Consulta1_PV02_Ra_Pared};
        case 3: return listElements(req.Paso08_Consulta1_PV03_Ra_Pared, 4);
        case 4:
        case 5: return listElements(req.Paso08_Consulta1_PV04y5_Ra_Pared, 3);
        default: return {};
        }
    case 10:
        switch (family) {
        case 2: return listElements(shared ? req.Paso10_Consulta1_PV02siZC_Ra_Pared : req.Paso10_Consulta1_PV02noZC_Ra_Pared, 2);
        case 3: return listElements(req.Paso10_Consulta1_PV03_Ra_Pared, 4);
        case 4:
        case 5: return listElements(req.Paso10_Consulta1_PV04y5_Ra_Pared, 3);
        default: return {};
        }
    case 11:
        switch (family) {
        case 2: return {req.Paso11_Consulta1_PV02_Ra_Pared};
        case 3: return listElements(req.Paso11_Consulta1_PV03_Ra_Pared, 4);
        case 4:
        case 5: return listElements(req.Paso11_Consulta1_PV04y5_Ra_Pared, 3);
        default: return {};
        }
    default: return {};
    }
}

QString partitionTail(const Requirements &req, int paso, int family, int pv02Resp)
{
    const std::vector<int> values = requirementValues(req, paso, family, pv02Resp);
    if (values.empty())
        return {};
    const std::array<QString, 3> columns = raColumns(family);
    // The first element counts even when it is 0; a later 0 is skipped.
    QString tail = u" AND ("_s + comparisons(columns, values.front());
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] != 0)
            tail += u" OR "_s + comparisons(columns, values[i]);
    tail += u" )"_s;
    if (family == 2 && (paso == 8 || paso == 11))
        tail += u" AND (H1 <> 'LP(11,5-13) + LP(11,5-13)' AND H1 <> 'LP(24-28)')"_s;
    return tail;
}

QString installationRoomTail(int pv)
{
    return pv == 4 ? u" AND (RA_H1_Minima >= 44 OR RA_H1_Media >= 44 OR RA_H1_Maxima >= 44)"_s : QString();
}

int wallThreshold(AppContext &ctx, int paso)
{
    const Form3 &f = *ctx.form3;
    const int family = f.Form3_Familia;
    if (family < 2 || family > 5)
        return 0;
    const int resp = paso == 7 ? f.Paso07_PV02_Resp : paso == 10 ? f.Paso10_PV02_Resp : 0;
    const std::vector<int> values = requirementValues(ctx.req, paso, family, resp);
    return values.empty() ? 0 : values.front();
}

QString partitionQuery(const QString &what, int pv, const QStringList &leaves, const QString &tail)
{
    QString sql = u"SELECT "_s + what + u" FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo = "_s
        + quoted(u"PV0"_s + QString::number(pv));
    for (qsizetype i = 0; i < leaves.size(); ++i)
        sql += u" AND H"_s + QString::number(i + 1) + u" = "_s + quoted(leaves[i]);
    return sql + tail;
}

void fillLeafList(AppContext &ctx, ui::ComboBox &combo, int pv, const QStringList &leaves, const QString &tail)
{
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
    return number < 0 ? digits : u" "_s + digits;
}

} // namespace chooser
