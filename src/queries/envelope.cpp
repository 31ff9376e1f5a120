// Facades, roofs, party walls, walls against the ground and floors over outdoor air: the
// requirement of a tab and the solution types of the catalogue that meet it.

#include "queries/queries.h"

#include "queries/levelrules.h"
#include "queries/struck.h"
#include "queries/textnumber.h"
#include "steps/numericinput.h"
#include "queries/trace.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "shell/words.h"
#include "steps/steps.h"

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace queries {

namespace {

using Buttons = ui::ControlArray<ui::ImageOption> shell::Form1::*;

const std::array<Buttons, 29> facadeButtons = {
    nullptr,
    &shell::Form1::Paso02_FC01, &shell::Form1::Paso02_FC02, &shell::Form1::Paso02_FC03, &shell::Form1::Paso02_FC04,
    &shell::Form1::Paso02_FC05, &shell::Form1::Paso02_FC06, &shell::Form1::Paso02_FC07, &shell::Form1::Paso02_FC08,
    &shell::Form1::Paso02_FC09, &shell::Form1::Paso02_FC10, &shell::Form1::Paso02_FC11, &shell::Form1::Paso02_FC12,
    &shell::Form1::Paso02_FC13, &shell::Form1::Paso02_FC14, &shell::Form1::Paso02_FC15, &shell::Form1::Paso02_FC16,
    &shell::Form1::Paso02_FC17, &shell::Form1::Paso02_FC18, &shell::Form1::Paso02_FC19, &shell::Form1::Paso02_FC20,
    &shell::Form1::Paso02_FC21, &shell::Form1::Paso02_FC22, &shell::Form1::Paso02_FC23, &shell::Form1::Paso02_FC24,
    &shell::Form1::Paso02_FC25, &shell::Form1::Paso02_FC26, &shell::Form1::Paso02_FC27, &shell::Form1::Paso02_FC28,
};

const std::array<Buttons, 16> roofButtons = {
    nullptr,
    &shell::Form1::Paso03_QB01, &shell::Form1::Paso03_QB02, &shell::Form1::Paso03_QB03, &shell::Form1::Paso03_QB04,
    &shell::Form1::Paso03_QB05, &shell::Form1::Paso03_QB06, &shell::Form1::Paso03_QB07, &shell::Form1::Paso03_QB08,
    &shell::Form1::Paso03_QB09, &shell::Form1::Paso03_QB10, &shell::Form1::Paso03_QB11, &shell::Form1::Paso03_QB12,
    &shell::Form1::Paso03_QB13, &shell::Form1::Paso03_QB14, &shell::Form1::Paso03_QB15,
};

const std::array<Buttons, 8> partyWallButtons = {
    nullptr,
    &shell::Form1::Paso04_ME1, &shell::Form1::Paso04_ME2, &shell::Form1::Paso04_ME3, &shell::Form1::Paso04_ME4,
    &shell::Form1::Paso04_ME5, &shell::Form1::Paso04_ME6, &shell::Form1::Paso04_ME7,
};

const std::array<Buttons, 4> groundWallButtons = {
    nullptr, &shell::Form1::Paso05_MT1, &shell::Form1::Paso05_MT2, &shell::Form1::Paso05_MT3,
};

// Button n of a tab: 0 when the query returns a row, 2 when it returns none.
void setAvailability(AppContext &ctx, ui::ImageOption &button, const QString &sql)
{
    button.setValue(ctx.cnn.execute(sql).eof() ? 2 : 0);
}

QString openingsText(bool withOpenings)
{
    return withOpenings ? u"con huecos"_s : u"sin huecos"_s;
}

QString dBA(int value)
{
    return QString::number(value) + u" dBA"_s;
}

// The reason of a type the catalogue has no row of: "la base de datos no tiene fachadas de ese
// tipo" ("de esos tipos").
StruckType lacking(const ui::ImageOption &button, const QString &code, const QString &elements)
{
    return struckType(button, code, u"la base de datos no tiene "_s + elements + u" de ese tipo"_s,
                      u"la base de datos no tiene "_s + elements + u" de esos tipos"_s);
}

// The reason of a type whose catalogue rows do not reach what the element needs: "la cubierta
// necesita un RA de 40 dBA (…) y la del catálogo llega a 38 dBA".
StruckType shortOf(const ui::ImageOption &button, const QString &code, const QString &needs, int reach,
                   const QString &reachText = {}, const QString &remedy = {})
{
    return {&button, code, needs + u" y la del catálogo llega a %1"_s, needs + u" y las del catálogo llegan como mucho a %1"_s,
            reach, reachText.isEmpty() ? dBA(reach) : reachText, remedy, {}};
}

// "un edificio en altura", "una vivienda adosada": the building types whose single-leaf facades
// flank the separating walls.
QString buildingInWords(int buildingType)
{
    switch (buildingType) {
    case 0: return u"un edificio en altura"_s;
    case 1: return u"una vivienda adosada"_s;
    case 2: return u"una vivienda adosada independiente"_s;
    default: return u"una vivienda aislada"_s;
    }
}

// Keeps why each struck type of a tab is struck: a type without rows in the catalogue lacks them,
// the others take the reason `why` gives for the highest RA of their rows.
template<std::size_t N, class Why>
void explainStruck(AppContext &ctx, StruckTypes &struck, const std::array<Buttons, N> &buttons, int tab, const QString &table,
                   const QString &prefix, const QStringList &columns, const QString &elements, Why why)
{
    struck = {};
    const int count = int(N) - 1;
    std::vector<int> best;
    for (int n = 1; n <= count; ++n) {
        const ui::ImageOption &button = ((*ctx.form1).*buttons[std::size_t(n)])(tab);
        if (button.value() != 2)
            continue;
        if (best.empty())
            best = highestByType(ctx, table, prefix, count, columns);
        const QString code = typeCode(prefix, n);
        const int reach = best[std::size_t(n)];
        struck.add(reach < 0 ? lacking(button, code, elements) : why(n, button, code, reach));
    }
}

// What the struck types of a tab reach together, for the note of a tab that offers none: the
// highest reach and how it reads, and the types that a tab without openings would offer.
struct StruckSummary
{
    int best = -1;
    QString bestText;
    QStringList withoutOpenings;

    void reached(int reach, const QString &text)
    {
        if (reach > best) {
            best = reach;
            bestText = text;
        }
    }
};

// Why each facade type of the tab is struck: the higher of what the tab asks of its type and the
// single-leaf floor of the building type binds.
StruckSummary explainFacades(AppContext &ctx, int tab, int d2m, bool openings)
{
    const int buildingType = steps::TipoEdificio(*ctx.form1);
    const int minimum = ctx.req.Paso02_RA_Minimo[std::size_t(tab)];
    const int withoutOpenings = TablaRAMinimo(d2m, false);
    StruckSummary summary;
    const auto why = [&](int n, const ui::ImageOption &button, const QString &code, int reach) {
        summary.reached(reach, dBA(reach));
        const int typeMinimum = facadeTypeMinimum(minimum, n);
        const int singleLeaf = facadeSingleLeafMinimum(n, buildingType);
        QString remedy;
        if (openings && withoutOpenings > 0 && reach >= facadeLevelMinimum(withoutOpenings, n, buildingType)) {
            remedy = u"Sin huecos (0 %) bastarían "_s + dBA(facadeLevelMinimum(withoutOpenings, n, buildingType));
            summary.withoutOpenings << code;
        }
        if (singleLeaf >= typeMinimum) {
            return shortOf(button, code,
                           u"en "_s + buildingInWords(buildingType)
                               + u" una fachada de una hoja flanquea las separadoras entre viviendas y debe alcanzar un RA de "_s
                               + dBA(singleLeaf) + u","_s,
                           reach, {}, remedy);
        }
        const int margin = facadeTypeMargin(n);
        const QString needs = u"la fachada necesita un RA de "_s + dBA(typeMinimum) + u" (D2m,nT,Atr de "_s + dBA(d2m) + u", "_s
            + openingsText(openings) + (margin > 0 ? u", y %1 más por ser de cámara ventilada)"_s.arg(margin) : u")"_s);
        return shortOf(button, code, needs, reach, {}, remedy);
    };
    explainStruck(ctx, ctx.req.struck[2][std::size_t(tab)], facadeButtons, tab, u"Descripciones_Fachadas"_s, u"FC"_s,
                  {u"RA_completa_Minima"_s, u"RA_completa_Media"_s}, u"fachadas"_s, why);
    return summary;
}

// Why each roof type of the tab is struck.
StruckSummary explainRoofs(AppContext &ctx, int tab, int d2m, bool openings)
{
    const int buildingType = steps::TipoEdificio(*ctx.form1);
    const int minimum = ctx.req.Paso03_RA_Minimo[std::size_t(tab)];
    const int withoutOpenings = TablaRAMinimo(d2m, false);
    StruckSummary summary;
    const auto why = [&](int n, const ui::ImageOption &button, const QString &code, int own) {
        const int credit = roofCeilingCredit(n, buildingType);
        const int reach = own + credit;
        const QString reachText = credit > 0 ? dBA(reach) + u" ("_s + QString::number(own) + u" + "_s
                                                   + QString::number(credit) + u" del falso techo)"_s
                                             : QString();
        summary.reached(reach, reachText.isEmpty() ? dBA(reach) : reachText);
        QStringList remedies;
        if (openings && withoutOpenings > 0 && reach >= withoutOpenings) {
            remedies << u"Sin huecos (0 %) bastarían "_s + dBA(withoutOpenings) + u"."_s;
            summary.withoutOpenings << code;
        }
        // The light roofs count the false ceiling only where the coverings step gives one.
        if (n >= 13 && credit == 0 && roofCeilingCredit(n, 0) + own >= minimum)
            remedies << u"En un edificio en altura o en una vivienda adosada se alcanzaría con los "_s
                            + QString::number(roofCeilingCredit(n, 0)) + u" dBA del falso techo bajo cubierta."_s;
        return shortOf(button, code,
                       u"la cubierta necesita un RA de "_s + dBA(minimum) + u" (D2m,nT,Atr de "_s + dBA(d2m) + u", "_s
                           + openingsText(openings) + u")"_s,
                       reach, reachText, remedies.join(u' '));
    };
    explainStruck(ctx, ctx.req.struck[3][std::size_t(tab)], roofButtons, tab, u"Descripciones_Cubiertas"_s, u"QB"_s,
                  {u"RA"_s}, u"cubiertas"_s, why);
    return summary;
}

// What the catalogue gives a tab that offers no type: the best of its elements and the types a
// tab without openings would offer, as sentences after the requirement.
QString bestAndWithoutOpenings(const StruckSummary &summary, const QString &elements, int withoutOpenings)
{
    QString text = summary.best < 0 ? QString(u" La base de datos no tiene "_s + elements + u"."_s)
                                    : QString(u" Las "_s + elements + u" de la base de datos llegan como mucho a "_s + summary.bestText + u"."_s);
    if (!summary.withoutOpenings.isEmpty())
        text += u" Sin huecos (0 %) el RA mínimo bajaría a "_s + dBA(withoutOpenings)
            + (summary.withoutOpenings.size() == 1 ? u" y se ofrecería "_s : u" y se ofrecerían "_s)
            + codesInWords(summary.withoutOpenings) + u"."_s;
    return text;
}

// The D2m,nT,Atr band of a day noise level (dBA).
int d2mForLevel(double level)
{
    if (level <= 60)
        return 30;
    if (level <= 65)
        return 32;
    if (level <= 70)
        return 37;
    if (level <= 75)
        return 42;
    return 47;
}

// A requirement no solution of the program can meet, which step 0 does not let through: the user
// is told why and taken to step 0 to correct the noise answers. Nothing is cleared, nothing of the
// tab is changed.
void refuseRequirement(AppContext &ctx, const QString &notice)
{
    const QString why = noiseBeyondCatalogue(ctx);
    shell::showNotice(ctx, why.isEmpty() ? notice : why);
    ctx.form1->Menu_Pasos(0).setValue(true); // enters step 0 through its click
}

constexpr int highestRequirement = 47;

// The highest minimum RA of a facade tab that some facade of the catalogue meets (0 for none): its
// RA less its type's margin. Step 0's check compares the minimum of its noise with it; read once a
// run, as the catalogue does not change.
int highestFacadeMinimumMet(AppContext &ctx)
{
    if (ctx.req.highestFacadeMinimumMet >= 0)
        return ctx.req.highestFacadeMinimumMet;
    int best = 0;
    db::RecordSet rs = ctx.cnn.execute(
        u"SELECT Codigo_solucion_tipo, RA_completa_Minima, RA_completa_Media FROM Descripciones_Fachadas"_s);
    for (; !rs.eof(); rs.moveNext()) {
        const QString code = rs[u"Codigo_solucion_tipo"_s].textOrEmpty().trimmed();
        for (int n = 1; n <= 28; ++n) {
            if (code.compare(typeCode(u"FC"_s, n), Qt::CaseInsensitive) != 0)
                continue;
            const int ra = std::max(rs[u"RA_completa_Minima"_s].toInt32(), rs[u"RA_completa_Media"_s].toInt32());
            best = std::max(best, ra - facadeTypeMargin(n));
        }
    }
    ctx.req.highestFacadeMinimumMet = best;
    return best;
}

// Whether a facade of the catalogue, the best one without openings, meets a D2m,nT,Atr, by the
// highest minimum RA met.
bool facadeReaches(int required, int minimumMet)
{
    const int minimum = TablaRAMinimo(required, false);
    return minimum != 0 && minimum <= minimumMet;
}

// Which D2m,nT,Atr bands the elements of the design read: the full Ld's (a facade not onto a quiet
// zone, a roof, a floor over outdoor air) and the quiet one's, 10 dBA lower. An element counts
// once its tab is answered "Si" (a facade once its kind is picked too); an element added later
// works out its requirement for the Ld then held.
struct LdTakers
{
    bool full = false;
    bool quiet = false;
};

LdTakers ldTakers(const shell::Form1 &f)
{
    LdTakers takers;
    for (int tab = 1; tab <= 10; ++tab) {
        if (!f.Paso02_OptionA(tab).value())
            continue;
        const int kind = f.Paso02_Combo01(tab).listIndex();
        takers.quiet = takers.quiet || kind == 0;
        takers.full = takers.full || kind > 0;
    }
    for (int tab = 1; tab <= 5; ++tab)
        takers.full = takers.full || f.Paso03_Option04(tab).value() || f.Paso06_Option01(tab).value();
    return takers;
}

} // namespace

QString noiseBeyondCatalogue(AppContext &ctx)
{
    const shell::Form1 &f = *ctx.form1;
    int d2m = 0;
    QString source;
    if (f.Paso00_Option01(1).value()) {
        static constexpr int otherKind[] = {30, 30, 32, 37, 37};
        const int zona = f.Paso00_combo01.listIndex();
        if (zona < 0 || zona > 4)
            return {};
        d2m = otherKind[zona];
        source = u"el área acústica %1 (Ld = %2 dBA)"_s.arg(zona + 1).arg(steps::Paso00_LdDelArea(zona));
    } else if (f.Paso00_Option01(0).value() && steps::holdsNumber(ctx.numbers.held(0))) {
        const double typed = leadingNumber(ctx.numbers.held(0));
        d2m = d2mForLevel(typed);
        source = u"el Ld de "_s + numberText(typed) + u" dBA"_s;
    } else {
        return {};
    }
    const bool aircraft = f.Paso00_Option02(0).value();
    const int required = d2m + (aircraft ? 4 : 0);
    const int minimumMet = highestFacadeMinimumMet(ctx);
    if (facadeReaches(required, minimumMet))
        return {};

    int reached = 0; // the highest requirement some facade meets
    for (int row : {30, 32, 34, 36, 37, 41, 42, 46, 47})
        if (TablaRAMinimo(row, false) <= minimumMet)
            reached = row;
    QString text = u"Con estas respuestas, las fachadas que no dan a una zona tranquila ni a un patio deben aislar "
                   u"D2m,nT,Atr = "_s
                   + QString::number(required) + u" dBA"_s;
    text += aircraft ? u" (%1 dBA por %2 y 4 más por la zona de aeronaves)"_s.arg(d2m).arg(source) : u" por "_s + source;
    text += reached > 0 ? u", y las fachadas de la base de datos llegan como mucho a %1 dBA."_s.arg(reached)
                        : u", y ninguna fachada de la base de datos llega a 30 dBA."_s;
    const QString noise = f.Paso00_Option01(1).value() ? u"el área acústica"_s : u"el Ld"_s;
    text += u"\r\nCorrija "_s + noise + (aircraft ? u" o la respuesta sobre aeronaves"_s : QString())
          + u": con estas respuestas no se puede diseñar el edificio."_s;
    return text;
}

bool ldSetsTheSame(AppContext &ctx, double held, double edited)
{
    const LdTakers takers = ldTakers(*ctx.form1);
    // A facade onto a quiet zone or a courtyard is classified 10 dBA lower.
    if (takers.quiet && d2mForLevel(held - 10) != d2mForLevel(edited - 10))
        return false;
    if (d2mForLevel(held) == d2mForLevel(edited))
        return true;
    if (takers.full)
        return false;
    // No element reads the full Ld's band: only step 0 does, to tell whether the catalogue's
    // facades reach it (noiseBeyondCatalogue).
    const int aircraft = ctx.form1->Paso00_Option02(0).value() ? 4 : 0;
    const int minimumMet = highestFacadeMinimumMet(ctx);
    return facadeReaches(d2mForLevel(held) + aircraft, minimumMet) == facadeReaches(d2mForLevel(edited) + aircraft, minimumMet);
}

void ldRetyped(AppContext &ctx)
{
    Requirements &r = ctx.req;
    const QString held = ctx.numbers.held(0);
    if (!ctx.form1->Paso00_Option01(0).value() || !steps::holdsNumber(held))
        return;
    const double typed = leadingNumber(held);
    r.Paso00_Ld = toInt16Saturated(typed);
    r.ldAsClassified = typed;
    // A floor over outdoor air answered later takes the requirement of the Ld held now.
    if (r.Paso06_D2m_nT_Atr != 0)
        r.Paso06_D2m_nT_Atr = d2mForLevel(typed) + (ctx.form1->Paso00_Option02(0).value() ? 4 : 0);
    // The floors over outdoor air quote the Ld where no floor of the catalogue reaches theirs.
    for (int tab = 1; tab <= 5; ++tab)
        if (!r.struck[6][std::size_t(tab)].opening.isEmpty())
            r.struck[6][std::size_t(tab)].opening = outdoorFloorRequirement(ctx);
}

QString typeCode(const QString &prefix, int n)
{
    return prefix + (n < 10 ? u"0"_s : QString()) + QString::number(n);
}

int TablaRAMinimo(int d2m, bool withOpenings)
{
    struct Row
    {
        int d2m, withOpenings, without;
    };
    static constexpr Row table[] = {
        {30, 40, 37}, {32, 42, 39}, {34, 43, 41}, {36, 46, 43}, {37, 46, 44},
        {41, 50, 48}, {42, 51, 49}, {46, 55, 53}, {47, 55, 54},
    };
    for (const Row &row : table) {
        if (row.d2m == d2m)
            return withOpenings ? row.withOpenings : row.without;
    }
    return 0;
}

void Consulta_Paso02(AppContext &ctx, int tab, int zona, int tipo)
{
    shell::Form1 &f = *ctx.form1;
    Requirements &r = ctx.req;
    int &d2m = r.Paso02_D2m_nT_Atr[std::size_t(tab)];
    int floor = 0; // the floor's, before the aircraft increase; 0: not worked out here

    if (f.Paso00_Option01(1).value()) {
        static constexpr int otherKind[] = {30, 30, 32, 37, 37};
        if (zona >= 0 && zona <= 4) {
            r.Paso00_Ld = steps::Paso00_LdDelArea(zona);
            r.ldAsClassified = r.Paso00_Ld;
            d2m = tipo == 0 ? 30 : otherKind[zona];
            floor = otherKind[zona];
        }
    } else {
        // Classified on the typed value itself, however large; only the stored Ld is rounded.
        const double typed = leadingNumber(ctx.numbers.held(0));
        r.Paso00_Ld = toInt16Saturated(typed);
        r.ldAsClassified = typed;
        d2m = d2mForLevel(tipo == 0 ? typed - 10 : typed);
        floor = d2mForLevel(typed);
    }
    if (d2m != 0)
        r.D2m_nT_Atr_SinAeronaves = d2m;
    // The aircraft increase applies to every element between a protected room and the outside:
    // the floor over outdoor air takes it as the facades do.
    const int aircraft = f.Paso00_Option02(0).value() ? 4 : 0;
    d2m += aircraft;
    if (floor != 0)
        r.Paso06_D2m_nT_Atr = floor + aircraft;

    if (d2m > highestRequirement) {
        refuseRequirement(ctx, u"El programa por el momento no dispone de fachadas que se adecúen al requisito exigido. Proceda a diseñar un nuevo edificio"_s);
        return;
    }

    const bool openings = leadingNumber(f.Paso02_Text01(tab).text()) > 0;
    if (const int minimum = TablaRAMinimo(d2m, openings))
        r.Paso02_RA_Minimo[std::size_t(tab)] = minimum;

    const int buildingType = steps::TipoEdificio(f);
    QString sql;
    for (int n = 1; n <= 28; ++n) {
        sql = u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = '"_s + typeCode(u"FC"_s, n) + u"'"_s
            + eitherLevelReaches(facadeTypeMinimum(r.Paso02_RA_Minimo[std::size_t(tab)], n));
        if (const int singleLeaf = facadeSingleLeafMinimum(n, buildingType))
            sql += eitherLevelReaches(singleLeaf);
        setAvailability(ctx, (f.*facadeButtons[std::size_t(n)])(tab), sql);
    }
    const StruckSummary summary = explainFacades(ctx, tab, d2m, openings);

    QString &why = r.facadesNothingOffered[std::size_t(tab)];
    why.clear();
    if (steps::allStruck(steps::facadeTypes(f), tab)) {
        const int minimum = r.Paso02_RA_Minimo[std::size_t(tab)];
        // The single-leaf floor (FC04's stands for every single-leaf type but FC28) counts only while
        // it is above what the others need; FC28 is then told apart, once.
        const int singleLeaf = facadeSingleLeafMinimum(4, buildingType);
        const bool singleLeafFree = singleLeaf == 0;
        const bool singleLeafFloor = minimum < singleLeaf;
        why = u"Ninguna fachada de la base de datos cumple lo que exige esta fachada (D2m,nT,Atr de "_s
            + QString::number(d2m) + u" dBA, "_s + openingsText(openings) + u"): un RA mínimo de "_s
            + QString::number(minimum) + u" dBA"_s + (singleLeafFloor ? u", "_s : u" y "_s)
            + QString::number(facadeTypeMinimum(minimum, firstVentilatedFacade)) + u" los tipos "_s
            + typeCode(u"FC"_s, firstVentilatedFacade) + u" a "_s + (singleLeafFloor ? u"FC27"_s : u"FC28"_s);
        if (singleLeafFloor)
            why += u" y, en este tipo de edificio, %1 las demás de una hoja y %2 la FC28"_s.arg(
                QString::number(singleLeaf), QString::number(facadeSingleLeafMinimum(28, buildingType)));
        why += u"."_s + bestAndWithoutOpenings(summary, u"fachadas"_s, TablaRAMinimo(d2m, false));
        why += singleLeafFree ? u"\r\n\r\nCompruebe el ruido exterior del paso 0 y las respuestas de esta pestaña"_s
                              : u"\r\n\r\nCompruebe el ruido exterior del paso 0, el tipo de edificio y las respuestas "
                                u"de esta pestaña"_s;
        why += u"; si son correctos, esta base de datos no tiene fachadas para esa exigencia."_s;
    }

    if (f.Debuger) {
        appendTrace({u"D2m,nT,Atr = "_s + QString::number(d2m),
                     u"RA mínimo = "_s + QString::number(r.Paso02_RA_Minimo[std::size_t(tab)]),
                     u"Consulta a base de datos para comprobar si el boton FC28 debe estar o no habilitado - Fachada "_s
                         + QString::number(tab) + u":\r\n"_s + sql + u"\r\n"_s});
    }
}

void Consulta_Paso03(AppContext &ctx, int tab, int zona)
{
    shell::Form1 &f = *ctx.form1;
    Requirements &r = ctx.req;
    int &d2m = r.Paso03_D2m_nT_Atr[std::size_t(tab)];

    if (f.Paso00_Option01(1).value()) {
        static constexpr int byArea[] = {30, 30, 32, 37, 37};
        if (zona >= 0 && zona <= 4)
            d2m = byArea[zona];
    } else {
        // Classified on the typed value, as the facade is: 60.4 lies in the band above 60.
        d2m = d2mForLevel(leadingNumber(ctx.numbers.held(0)));
    }
    if (f.Paso00_Option02(0).value())
        d2m += 4;

    // The minimum-RA table ends at 47: a roof above it could not be checked, so it is refused
    // as a facade is, instead of being offered against an earlier or missing minimum.
    if (d2m > highestRequirement) {
        refuseRequirement(ctx, u"El programa por el momento no dispone de cubiertas que se adecúen al requisito exigido. Proceda a diseñar un nuevo edificio"_s);
        return;
    }

    const bool openings = leadingNumber(f.Paso03_Text01(tab).text()) > 0;
    if (const int minimum = TablaRAMinimo(d2m, openings))
        r.Paso03_RA_Minimo[std::size_t(tab)] = minimum;

    QString sql;
    const int tipo = steps::TipoEdificio(f);
    for (int n = 1; n <= 15; ++n) {
        sql = u"SELECT * FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = '"_s + typeCode(u"QB"_s, n) + u"'"_s
            + roofRequirementTerm(n, tipo, r.Paso03_RA_Minimo[std::size_t(tab)]);
        setAvailability(ctx, (f.*roofButtons[std::size_t(n)])(tab), sql);
    }
    const StruckSummary summary = explainRoofs(ctx, tab, d2m, openings);
    QString &why = r.roofsNothingOffered[std::size_t(tab)];
    why.clear();
    if (steps::allStruck(steps::roofTypes(f), tab)) {
        const int minimum = r.Paso03_RA_Minimo[std::size_t(tab)];
        why = u"Ninguna cubierta de la base de datos alcanza el RA mínimo de "_s + QString::number(minimum)
            + u" dBA que exige esta cubierta (D2m,nT,Atr de "_s + QString::number(d2m) + u" dBA, "_s
            + openingsText(openings) + u")."_s + bestAndWithoutOpenings(summary, u"cubiertas"_s, TablaRAMinimo(d2m, false))
            + u"\r\n\r\n"_s;
        // The light roofs that the false ceiling of the coverings step would carry to the minimum in
        // the building types that have that step.
        QStringList withCeiling;
        for (int n = 13; n <= 15 && roofCeilingCredit(n, tipo) == 0; ++n) {
            const QString code = typeCode(u"QB"_s, n);
            if (!ctx.cnn.execute(u"SELECT * FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = '"_s + code + u"'"_s
                                 + roofRequirementTerm(n, 0, minimum)).eof())
                withCeiling << code;
        }
        if (withCeiling.isEmpty())
            why += u"Compruebe el ruido exterior del paso 0 y el porcentaje de huecos"_s;
        else
            why += u"Compruebe el ruido exterior del paso 0, el porcentaje de huecos y el tipo de edificio del paso 1: "
                   u"en un edificio en altura o de viviendas adosadas, "_s
                + (withCeiling.size() == 1 ? u"la "_s : u"las "_s) + shell::listInWords(withCeiling)
                + (withCeiling.size() == 1 ? u" lo alcanzaría"_s : u" lo alcanzarían"_s)
                + u" con los 3 dBA del falso techo bajo cubierta que allí se proyecta"_s;
        why += u"; si son correctos, esta base de datos no tiene cubiertas para esa exigencia."_s;
    }

    if (f.Debuger)
        appendTrace({u"Comprobacion busqueda QB15 - Cubierta "_s + QString::number(tab) + u":\r\n"_s + sql});
}

int roofCeilingCredit(int roofType, int buildingType)
{
    return roofType >= 13 && (buildingType == 0 || buildingType == 1) ? 3 : 0;
}

QString roofRequirementTerm(int roofType, int buildingType, int minimum)
{
    const QString ra = roofCeilingCredit(roofType, buildingType) ? u"(RA + 3)"_s : u"RA"_s;
    return u" AND "_s + ra + u" >= "_s + QString::number(minimum);
}

CountedRoofCeiling countedRoofCeiling(AppContext &ctx)
{
    const ProjectState &s = ctx.state;
    const int tipo = steps::TipoEdificio(*ctx.form1);
    CountedRoofCeiling counted;
    for (std::size_t tab = 1; tab <= 5; ++tab) {
        const int type = s.Paso03_QB_Familia[tab];
        const int credit = type != 0 && s.Paso03_QB_RA[tab] > 0 ? roofCeilingCredit(type, tipo) : 0;
        if (credit == 0)
            continue;
        counted.dBA = std::max(counted.dBA, credit);
        const QString code = typeCode(u"QB"_s, type);
        if (!counted.roofs.contains(code))
            counted.roofs << code;
    }
    return counted;
}

void Consulta_Paso04(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    QString sql;
    for (int n = 1; n <= 7; ++n) {
        // This query writes two blanks before OR.
        const QString ra = QString::number(partyWallMinimum);
        sql = u"SELECT * FROM Descripciones_Medianerias WHERE Codigo_solucion_tipo = '"_s + typeCode(u"ME"_s, n)
            + u"' AND (RA_completa_Minima >= "_s + ra + u"  OR RA_completa_Media >= "_s + ra + u")"_s;
        setAvailability(ctx, (f.*partyWallButtons[std::size_t(n)])(tab), sql);
    }
    // The requirement stands on the answer of the tab: without habitable rooms there is none.
    const QString withoutRooms = u"Si ningún recinto habitable linda con la medianería, responda «No» a la pregunta de "
                                 u"esta pestaña: entonces no se le exige aislamiento acústico"_s;
    StruckSummary summary;
    explainStruck(ctx, ctx.req.struck[4][std::size_t(tab)], partyWallButtons, tab, u"Descripciones_Medianerias"_s, u"ME"_s,
                  {u"RA_completa_Minima"_s, u"RA_completa_Media"_s}, u"medianerías"_s,
                  [&](int, const ui::ImageOption &button, const QString &code, int reach) {
                      summary.reached(reach, dBA(reach));
                      return shortOf(button, code, u"una medianería con recintos habitables necesita un RA de "_s + dBA(partyWallMinimum), reach,
                                     {}, withoutRooms);
                  });
    QString &why = ctx.req.partyWallsNothingOffered[std::size_t(tab)];
    why.clear();
    if (steps::allStruck(steps::partyWallTypes(f), tab))
        why = u"Ninguna medianería de la base de datos alcanza el RA de "_s + dBA(partyWallMinimum)
            + u" que se exige a una medianería con recintos habitables"_s
            + (summary.best < 0 ? u": la base de datos no tiene medianerías."_s
                                : QString(u": la mejor llega a "_s + summary.bestText + u"."_s))
            + u"\r\n\r\n"_s + withoutRooms
            + u". Si lo hay, con esta base de datos no se puede diseñar: emplee una que tenga medianerías de ese aislamiento."_s;
    if (f.Debuger)
        appendTrace({u"Comprobacion busqueda ME7 - Medianeria "_s + QString::number(tab) + u":\r\n"_s + sql});
}

void Consulta_Paso05(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    const int minimum = groundWallMinimum(steps::TipoEdificio(f));
    ctx.req.Paso05_RA_Minimo[std::size_t(tab)] = minimum;
    StruckTypes &struck = ctx.req.struck[5][std::size_t(tab)];
    struck = {};
    struck.feminine = false;
    int struckCount = 0;
    for (int n = 1; n <= 3; ++n) {
        ui::ImageOption &button = (f.*groundWallButtons[std::size_t(n)])(tab);
        const bool offered = !acceptedGroundWalls(ctx, n, minimum).isEmpty();
        button.setValue(offered ? 0 : 2);
        if (offered)
            continue;
        ++struckCount;
        const QString code = typeCode(u"MT "_s, n);
        const int best = highestGroundWallRA(ctx, n);
        if (best < 0 || minimum == 0)
            struck.add(struckType(button, code, u"la base de datos no tiene ningún muro de ese tipo"_s,
                                  u"la base de datos no tiene ningún muro de esos tipos"_s));
        else
            // The other building types ask no RA of these walls: any of the catalogue's would do.
            struck.add({&button, code,
                        u"ningún subtipo de la base de datos alcanza el RA de "_s + dBA(minimum)
                            + u" que se exige a este muro en este tipo de edificio (el mejor llega a %1)"_s,
                        u"ningún subtipo de la base de datos alcanza el RA de "_s + dBA(minimum)
                            + u" que se exige a estos muros en este tipo de edificio (el mejor llega a %1)"_s,
                        best, dBA(best),
                        best > 0 ? u"En una vivienda adosada independiente o aislada no se le exige RA"_s : QString(),
                        best > 0 ? u"En una vivienda adosada independiente o aislada no se les exige RA"_s : QString()});
    }
    if (struckCount == 3)
        struck.ending = minimum > 0 ? u"Con esta base de datos no se puede diseñar este muro en este tipo de edificio: emplee una que lo tenga."_s
                                    : u"Con esta base de datos no se puede diseñar este muro: emplee una que lo tenga."_s;
}

QString outdoorFloorRequirement(AppContext &ctx)
{
    const int minimum = outdoorFloorMinimum(ctx.req);
    if (minimum == 0)
        return {};
    const int d2m = ctx.req.Paso06_D2m_nT_Atr;
    const QString ld = u"la tabla 2.1 para un Ld de "_s + numberText(ctx.req.ldAsClassified) + u" dBA"_s;
    const QString origin = ctx.form1->Paso00_Option02(0).value()
                               ? QString(dBA(d2m - 4) + u" de "_s + ld + u" y 4 más por la zona de aeronaves"_s)
                               : QString(u"el de "_s + ld);
    return u"Este suelo debe alcanzar un RA de "_s + dBA(minimum) + u", el de una fachada sin huecos para su D2m,nT,Atr de "_s
        + dBA(d2m) + u" ("_s + origin + u")."_s;
}

void Consulta_Paso06(AppContext &ctx, int tab)
{
    shell::Form1 &f = *ctx.form1;
    const int minimum = outdoorFloorMinimum(ctx.req);
    ctx.req.Paso06_RA_Minimo[std::size_t(tab)] = minimum;
    const bool offered = !acceptedOutdoorFloors(ctx).isEmpty();
    ui::ImageOption &button = f.Paso06_ST1(tab);
    button.setValue(offered ? 0 : 2);

    StruckTypes &struck = ctx.req.struck[6][std::size_t(tab)];
    struck = {};
    struck.feminine = false;
    if (offered)
        return;
    const QString code = u"SA01"_s;
    if (minimum == 0) {
        const QString why = u"la exigencia de este suelo sale del ruido exterior de las fachadas: descríbalas antes (paso 2)"_s;
        struck.add(struckType(button, code, why));
        return;
    }
    struck.opening = outdoorFloorRequirement(ctx);
    struck.ending = u"Con esta base de datos no se puede diseñar este suelo: emplee una que lo tenga."_s;
    const int best = highestOutdoorFloorRA(ctx);
    const QString why = u"ningún suelo de la base de datos lo alcanza"_s;
    if (best < 0)
        struck.add(struckType(button, code, why));
    else
        struck.add({&button, code, why + u" (el mejor llega a %1)"_s, {}, best, dBA(best), {}, {}});
}

} // namespace queries
