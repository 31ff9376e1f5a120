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

// The lowest value above 0 of a column (texts that spell a number count as it) among the rows
// of the condition; 0 when there is none.
int lowestValue(AppContext &ctx, const QString &column, const QString &table, const QString &condition)
{
    int lowest = 0;
    for (db::RecordSet rs = ctx.cnn.execute(u"SELECT DISTINCT "_s + column + u" FROM "_s + table + condition); !rs.eof();
         rs.moveNext()) {
        const std::optional<int> v = int16Of(rs.field(column));
        if (v && *v > 0 && (lowest == 0 || *v < lowest))
            lowest = *v;
    }
    return lowest;
}

// The single-leaf key of the rows of the condition: the largest not above the least favourable
// single-leaf RA; with no single-leaf element chosen, none is known, and the lowest key gives
// the least favourable rows.
SingleLeafKey singleLeafKey(AppContext &ctx, const QString &column, const QString &table, const QString &condition)
{
    SingleLeafKey k;
    const int ra = ctx.form1->RA1H_Desf;
    k.lowest = lowestValue(ctx, column, table, condition);
    k.unknown = ra >= shell::noEnvelopeElement;
    k.key = k.unknown ? k.lowest : ValorMaximoHasta(ctx, column, ra, table, condition);
    return k;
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

SingleLeafKey verticalSingleLeafKey(AppContext &ctx)
{
    // Among the rows of the slab type whose partition the project's reaches.
    return singleLeafKey(ctx, u"Campo1"_s, u"RI_Vert"_s,
                         u" WHERE Campo1 <> 'F2H' AND "_s + textEquals(u"Campo2"_s, ctx.state.Paso14_PH_temp)
                             + u" AND Campo3 > 0 AND "_s + notAbove(u"Campo3"_s, ctx.state.Paso13_PV_RA));
}

namespace {

// A search's query and the single-leaf key of its rows (0 for the rows of no single-leaf element).
struct KeyedQuery
{
    QString sql;
    int singleLeafKey = 0;
};

// The query of configuration B's row for the answer hoja (1 single leaf, 2 not).
KeyedQuery verticalQuery(AppContext &ctx, int hoja)
{
    // The keys are found among the rows of the slab type: the single-leaf RA (held as digits)
    // first, then the partition among the rows of that RA.
    const int key = hoja == 2 ? 0 : verticalSingleLeafKey(ctx).key;
    const QString facadeKey = hoja == 2 ? u"F2H"_s : QString::number(key);
    int partition = 0;
    lookUpInOrder(ctx, u"RI_Vert"_s, {{u"Campo3"_s, ctx.state.Paso13_PV_RA, &partition}},
                  {textEquals(u"Campo1"_s, facadeKey), textEquals(u"Campo2"_s, ctx.state.Paso14_PH_temp)});
    return {u"SELECT * FROM RI_Vert WHERE Campo1 = "_s + quoted(facadeKey) + u" AND Campo2 = "_s
                + quoted(ctx.state.Paso14_PH_temp) + u" AND Campo3 = "_s + QString::number(partition),
            key};
}

} // namespace

bool anyVerticalRow(AppContext &ctx, int hoja)
{
    return !ctx.cnn.execute(verticalQuery(ctx, hoja).sql).eof();
}

void Paso17b_ConsultaRIVert(AppContext &ctx, int hoja, int tab)
{
    SearchResults &r = ctx.search;
    const KeyedQuery query = verticalQuery(ctx, hoja);
    db::RecordSet rs = ctx.cnn.execute(query.sql);
    const std::size_t t = std::size_t(tab);
    r.RI_Vert_Hallado[t] = !rs.eof();
    if (!rs.eof())
        r.RI_Vert_RA1H[t] = query.singleLeafKey;
    for (; !rs.eof(); rs.moveNext()) {
        copyNumber(rs, u"Campo4"_s, r.RI_Vert_ARA_Suelo[t]);
        copyNumber(rs, u"Campo5"_s, r.RI_Vert_ALw_Suelo[t]);
        copyNumber(rs, u"Campo6"_s, r.RI_Vert_ARA_Techo[t]);
        copyNumber(rs, u"Campo7"_s, r.RI_Vert_ALw_Techo[t]);
    }
}

namespace {

// The columns of the covering-combination tables: under the roof (a roof element given) the
// table leads with the roof element.
struct CombinationColumns
{
    QString kind, key, wall, slab, roofTerm;
};

CombinationColumns combinationColumns(const QString &elemConstr)
{
    const bool underRoof = !elemConstr.isEmpty();
    return {underRoof ? u"Campo3"_s : u"Campo2"_s, underRoof ? u"Campo4"_s : u"Campo3"_s,
            underRoof ? u"Campo5"_s : u"Campo4"_s, underRoof ? u"Campo2"_s : u"Campo1"_s,
            underRoof ? u" AND Campo1 = "_s + quoted(elemConstr) : QString()};
}

// " WHERE ..." selecting the rows of the facade-leaf kind ('F2H' or 'F1H'), the project's slab
// and the roof element; the wall type's term follows.
QString combinationRows(AppContext &ctx, const CombinationColumns &c, const QString &kind)
{
    return u" WHERE "_s + c.kind + u" = '"_s + kind + u"' AND "_s + c.slab + u" = "_s + quoted(ctx.state.Paso14_PH_temp)
           + c.roofTerm;
}

QString wallTerm(const CombinationColumns &c, const QString &tipoMuro)
{
    return u" AND "_s + c.wall + u" = "_s + quoted(tipoMuro);
}

// The query of the covering combinations of configuration A; empty while the tab's facade
// question is unanswered (nothing to search).
KeyedQuery combinationQuery(AppContext &ctx, const QString &tabla, int tab, const QString &tipoMuro,
                            const QString &elemConstr)
{
    shell::Form1 &f = *ctx.form1;
    const CombinationColumns c = combinationColumns(elemConstr);
    if (f.Paso17b_Option04(tab).value())
        return {u"SELECT * FROM "_s + tabla + combinationRows(ctx, c, u"F2H"_s) + wallTerm(c, tipoMuro)};
    if (f.Paso17b_Option03(tab).value()) {
        const int key = combinationSingleLeafKey(ctx, tabla, tipoMuro, elemConstr).key;
        return {u"SELECT * FROM "_s + tabla + combinationRows(ctx, c, u"F1H"_s) + u" AND "_s + c.key + u" = '"_s
                    + QString::number(key) + u"'"_s + wallTerm(c, tipoMuro),
                key};
    }
    return {};
}

} // namespace

SingleLeafKey combinationSingleLeafKey(AppContext &ctx, const QString &tabla, const QString &tipoMuro,
                                       const QString &elemConstr)
{
    const CombinationColumns c = combinationColumns(elemConstr);
    return singleLeafKey(ctx, c.key, tabla, combinationRows(ctx, c, u"F1H"_s) + wallTerm(c, tipoMuro));
}

bool anyCombination(AppContext &ctx, const QString &tabla, int tab, const QString &tipoMuro,
                              const QString &elemConstr)
{
    const QString sql = combinationQuery(ctx, tabla, tab, tipoMuro, elemConstr).sql;
    return !sql.isEmpty() && !ctx.cnn.execute(sql).eof();
}

void Paso17b_Combinaciones(AppContext &ctx, const QString &tabla, int tab, const QString &tipoMuro,
                           const QString &elemConstr)
{
    const KeyedQuery query = combinationQuery(ctx, tabla, tab, tipoMuro, elemConstr);
    if (query.sql.isEmpty())
        return;

    std::vector<ProjectState::CombinationRow> rows;
    for (db::RecordSet rs = ctx.cnn.execute(query.sql); !rs.eof(); rs.moveNext()) {
        ProjectState::CombinationRow row;
        for (int c = 1; c <= 10; ++c)
            row[std::size_t(c)] = rs.field(u"c"_s + QString::number(c)).textOrEmpty();
        rows.push_back(std::move(row));
    }
    if (rows.empty())
        return;

    ctx.state.Paso17b_Comb[std::size_t(tab)] = std::move(rows);
    ctx.state.Paso17b_Comb_RA1H[std::size_t(tab)] = query.singleLeafKey;
    if (ctx.form3) {
        ui::ComboBox &list = ctx.form3->Frame_Paso17b_Combo1(tab);
        list.clear();
        for (std::size_t i = 1; i <= ctx.state.Paso17b_Comb[std::size_t(tab)].size(); ++i)
            list.addItem(u"combinación nº "_s + QString::number(i));
    }
}

} // namespace searches
