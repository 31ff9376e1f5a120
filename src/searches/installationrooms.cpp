// The installation and activity rooms of step 17b: the covering values of configurations B, C
// and D, and the covering combinations of configuration A.

#include "searches/combinationtables.h"
#include "searches/searches.h"
#include "searches/values.h"

#include "chooser/form3.h"
#include "shell/context.h"
#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace searches {

namespace {

QString quoted(const QString &text)
{
    return u"'"_s + db::sqlText(text) + u"'"_s;
}

// Copies a number of the row into the tab's value; a field without a number leaves it.
void copyNumber(const db::RecordSet &rs, const QString &column, int &value)
{
    if (const std::optional<int> v = int16Of(rs.field(column)))
        value = *v;
}

} // namespace

void Paso17b_ConsultaRIDiag(AppContext &ctx, const QString &configuracion, int tab)
{
    SearchResults &r = ctx.search;
    db::RecordSet rs = ctx.cnn.execute(u"SELECT * FROM RI_Diag WHERE Campo1 = "_s + quoted(configuracion)
                                       + u" AND Campo2 = "_s + quoted(ctx.state.Paso14_PH_temp));
    r.RI_Diag_Hallado[std::size_t(tab)] = !rs.eof();
    for (; !rs.eof(); rs.moveNext()) {
        copyNumber(rs, u"Campo3"_s, r.RI_Diag_ARA[std::size_t(tab)]);
        copyNumber(rs, u"Campo4"_s, r.RI_Diag_ALw[std::size_t(tab)]);
    }
}

void Paso17b_ConsultaRIVert(AppContext &ctx, int hoja, int tab)
{
    // The keys are found among the rows of the slab type: the single-leaf RA (held as digits)
    // first, then the partition among the rows of that RA.
    const QStringList slabRows{textEquals(u"Campo2"_s, ctx.state.Paso14_PH_temp)};
    int facade = 0;
    int partition = 0;
    QString facadeKey;
    if (hoja == 2) {
        facadeKey = u"F2H"_s;
        lookUpInOrder(ctx, u"RI_Vert"_s, {{u"Campo3"_s, ctx.state.Paso13_PV_RA, &partition}},
                      QStringList{u"Campo1 = 'F2H'"_s} + slabRows);
    } else {
        lookUpInOrder(ctx, u"RI_Vert"_s,
                      {{u"Campo1"_s, ctx.form1->RA1H_Desf, &facade}, {u"Campo3"_s, ctx.state.Paso13_PV_RA, &partition}},
                      QStringList{u"Campo1 <> 'F2H'"_s} + slabRows);
        facadeKey = QString::number(facade);
    }
    SearchResults &r = ctx.search;
    db::RecordSet rs = ctx.cnn.execute(u"SELECT * FROM RI_Vert WHERE Campo1 = "_s + quoted(facadeKey)
                                       + u" AND Campo2 = "_s + quoted(ctx.state.Paso14_PH_temp)
                                       + u" AND Campo3 = "_s + QString::number(partition));
    const std::size_t t = std::size_t(tab);
    r.RI_Vert_Hallado[t] = !rs.eof();
    for (; !rs.eof(); rs.moveNext()) {
        copyNumber(rs, u"Campo4"_s, r.RI_Vert_ARA_Suelo[t]);
        copyNumber(rs, u"Campo5"_s, r.RI_Vert_ALw_Suelo[t]);
        copyNumber(rs, u"Campo6"_s, r.RI_Vert_ARA_Techo[t]);
        copyNumber(rs, u"Campo7"_s, r.RI_Vert_ALw_Techo[t]);
    }
}

namespace {

// The query of the covering combinations of configuration A; empty while the tab's facade
// question is unanswered (nothing to search).
QString combinationQuery(AppContext &ctx, const QString &tabla, int tab, const QString &tipoMuro,
                         const QString &elemConstr)
{
    shell::Form1 &f = *ctx.form1;
    const QString slab = quoted(ctx.state.Paso14_PH_temp);
    const QString wall = quoted(tipoMuro);
    // Under the roof (a roof element given) the table leads with the roof element.
    const bool underRoof = !elemConstr.isEmpty();
    const QString kindColumn = underRoof ? u"Campo3"_s : u"Campo2"_s;
    const QString keyColumn = underRoof ? u"Campo4"_s : u"Campo3"_s;
    const QString wallColumn = underRoof ? u"Campo5"_s : u"Campo4"_s;
    const QString slabColumn = underRoof ? u"Campo2"_s : u"Campo1"_s;
    const QString roofTerm = underRoof ? u" AND Campo1 = "_s + quoted(elemConstr) : QString();

    if (f.Paso17b_Option04(tab).value()) {
        return u"SELECT * FROM "_s + tabla + u" WHERE "_s + kindColumn + u" = 'F2H' AND "_s + slabColumn + u" = "_s + slab
               + roofTerm + u" AND "_s + wallColumn + u" = "_s + wall;
    }
    if (f.Paso17b_Option03(tab).value()) {
        const QString rows = u" WHERE "_s + kindColumn + u" = 'F1H' AND "_s + slabColumn + u" = "_s + slab + roofTerm;
        const int key = ValorMaximoHasta(ctx, keyColumn, f.RA1H_Desf, tabla, rows + u" AND "_s + wallColumn + u" = "_s + wall);
        return u"SELECT * FROM "_s + tabla + rows + u" AND "_s + keyColumn + u" = '"_s + QString::number(key) + u"' AND "_s
               + wallColumn + u" = "_s + wall;
    }
    return {};
}

} // namespace

bool anyCombination(AppContext &ctx, const QString &tabla, int tab, const QString &tipoMuro,
                              const QString &elemConstr)
{
    const QString sql = combinationQuery(ctx, tabla, tab, tipoMuro, elemConstr);
    return !sql.isEmpty() && !ctx.cnn.execute(sql).eof();
}

void Paso17b_Combinaciones(AppContext &ctx, const QString &tabla, int tab, const QString &tipoMuro,
                           const QString &elemConstr)
{
    const QString sql = combinationQuery(ctx, tabla, tab, tipoMuro, elemConstr);
    if (sql.isEmpty())
        return;

    std::vector<ProjectState::CombinationRow> rows;
    for (db::RecordSet rs = ctx.cnn.execute(sql); !rs.eof(); rs.moveNext()) {
        ProjectState::CombinationRow row;
        for (int c = 1; c <= 10; ++c)
            row[std::size_t(c)] = rs.field(u"c"_s + QString::number(c)).textOrEmpty();
        rows.push_back(std::move(row));
    }
    if (rows.empty())
        return;

    ctx.state.Paso17b_Comb[std::size_t(tab)] = std::move(rows);
    if (ctx.form3) {
        ui::ComboBox &list = ctx.form3->Frame_Paso17b_Combo1(tab);
        list.clear();
        for (std::size_t i = 1; i <= ctx.state.Paso17b_Comb[std::size_t(tab)].size(); ++i)
            list.addItem(u"combinación nº "_s + QString::number(i));
    }
}

} // namespace searches
