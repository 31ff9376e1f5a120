// Interior partitions (step 13): whether partition type 1 (leaf BC14) may go with the separating
// walls chosen, what to choose on the wall steps for it, and which partition types the step offers.

#include "queries/queries.h"
#include "queries/separatingwalls.h"

#include "chooser/form3.h"
#include "platform/ui/picture.h"
#include "queries/levelrules.h"
#include "queries/struck.h"
#include "searches/combinationtables.h"
#include "searches/searches.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/programpicture.h"
#include "shell/wallpage.h"
#include "shell/words.h"
#include "steps/steps.h"

using namespace Qt::Literals::StringLiterals;

namespace queries {

namespace {

using walls::num;

// The class term of the depth the step holds: the deeper the room, the more rows qualify; below
// 2.5 m (or empty) none.
QString classTerm(const QString &depthText, const QString &classColumn)
{
    // Class 0 gives an empty term, which classCondition and rowsOf both leave out, so the searches
    // then run without a limit on the class column.
    const int clase = steps::depthClass(depthText);
    return clase == 0 ? QString() : searches::notAbove(classColumn, clase);
}

QString classCondition(const QString &term)
{
    // The result can be put straight after a WHERE condition, whether or not there is a class
    // limit.
    return term.isEmpty() ? QString() : u" AND "_s + term;
}

// The terms that hold for every row a look-up reads.
QStringList rowsOf(std::initializer_list<QString> terms)
{
    // Empty terms are dropped here so that the look-ups do not receive a blank condition.
    QStringList out;
    for (const QString &t : terms)
        if (!t.isEmpty())
            out << t;
    return out;
}

struct Pair
{
    // wallTables fills these by position, first table then second, so their order matters.
    QString twoLeaf, singleLeaf;
};

// The tables of the PV02 wall chosen on the step: the two-leaf one and its single-leaf partner.
Pair wallTables(AppContext &ctx, int paso)
{
    const searches::StepTables t = searches::tablesForStep(ctx, paso);
    return {t.first.name, t.second.name};
}

} // namespace

// Tells whether the PV02 chosen on step 7 leaves room for partition type 1. It works from the
// m_Consulta and RA_Consulta held in ctx.state.Paso07, so these must be up to date before the
// call. The two-leaf table has to pass, and the single-leaf table as well when RA1H_Desf has a
// usable value.
bool AdmiteTabique1_Paso07(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const shell::WallPage page = shell::wallPage(f, 7);
    // Without a PV02 picked, this step sets no condition on the partition and must not block it.
    if (page.sections(2).value() != 1)
        return true;
    const Pair t = wallTables(ctx, 7);
    const QString m = num(ctx.state.Paso07.m_Consulta);
    const int R = ctx.state.Paso07.RA_Consulta;
    const QString classLimit = classTerm(ctx.numbers.held(7), u"Campo25"_s);
    const QString cls = classCondition(classLimit);
    // These terms go with the look-ups; the hand-built conditions further down repeat the same
    // mass and class limits, so the two have to change together.
    const QStringList always = rowsOf({u"Campo3 <= "_s + m, classLimit});

    // Works in three stages: the look-up settles c, the Campo2 value to use for R; fc is then
    // taken from Campo25 among the rows with that value; last, one of the rows at c and fc must
    // have Campo13 above 33. A row with exactly 33 does not count.
    const auto twoLeafTest = [&] {
        int c = 0;
        searches::lookUpInOrder(ctx, t.twoLeaf, {{u"Campo2"_s, R, &c}}, always);
        const int fc = searches::ValorMaximo(
            ctx, u" FROM "_s + t.twoLeaf + u" WHERE Campo2 = "_s + num(c) + u" AND Campo3 <= "_s + m + cls, u"Campo25"_s);
        return searches::anyRow(ctx, t.twoLeaf, u"Campo2 = "_s + num(c) + u" AND Campo3 <= "_s + m
                                  + u" AND Campo25 = "_s + num(fc) + u" AND Campo13 > 33"_s);
    };

    // A value above 999 means there is no single-leaf figure to look up, so the two-leaf table
    // decides alone.
    if (f.RA1H_Desf > 999)
        return twoLeafTest();

    int d = 0;
    int e = 0;
    // This table is entered by two values, RA1H_Desf on Campo17 and R on Campo2, so the rows are
    // pinned by both d and e before the class is chosen.
    searches::lookUpInOrder(ctx, t.singleLeaf, {{u"Campo17"_s, f.RA1H_Desf, &d}, {u"Campo2"_s, R, &e}}, always);
    const int l = searches::ValorMaximo(ctx,
                                        u" FROM "_s + t.singleLeaf + u" WHERE Campo17 = "_s + num(d) + u" AND Campo3 <= "_s
                                            + m + u" AND Campo2 = "_s + num(e) + cls,
                                        u"Campo25"_s);
    // A failure here settles the answer; the two-leaf table is read only after this one has
    // passed.
    if (!searches::anyRow(ctx, t.singleLeaf, u"Campo17 = "_s + num(d) + u" AND Campo2 = "_s + num(e)
                            + u" AND Campo3 <= "_s + m + u" AND Campo25 = "_s + num(l) + u" AND Campo13 > 33"_s))
        return false;
    return twoLeafTest();
}

// Follows the same stages as AdmiteTabique1_Paso07, with the roof added as a search value, but the
// columns have other roles. Here Campo29 holds the class and Campo17 is compared with 33, while
// Campo13 is matched with the roof's RA. On step 7 Campo25 is the class, Campo13 is compared with
// 33 and Campo17 is matched with RA1H_Desf. Conditions cannot be copied from one function to the
// other unchanged.
bool AdmiteTabique1_Paso10(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const shell::WallPage page = shell::wallPage(f, 10);
    if (page.sections(2).value() != 1)
        return true;
    const Pair t = wallTables(ctx, 10);
    const QString m = num(ctx.state.Paso10.m_Consulta);
    const int R = ctx.state.Paso10.RA_Consulta;
    const QString classLimit = classTerm(ctx.numbers.held(10), u"Campo29"_s);
    const QString cls = classCondition(classLimit);
    // The rows of the least favourable roof's element.
    const QString element = searches::textEquals(u"Campo15"_s, f.RA_Cub_Desf_Elem_constr);
    const QStringList always = rowsOf({element, u"Campo3 <= "_s + m, classLimit});

    // Two values are settled first, b for the wall's RA and g for the roof's. The class v is then
    // chosen among rows with both, and one row at b, g and v must have Campo17 above 33.
    const auto twoLeafTest = [&] {
        int b = 0;
        int g = 0;
        searches::lookUpInOrder(ctx, t.twoLeaf, {{u"Campo2"_s, R, &b}, {u"Campo13"_s, f.RA_Cub_Desf, &g}}, always);
        const int v = searches::ValorMaximo(ctx,
                                            u" FROM "_s + t.twoLeaf + u" WHERE Campo2 = "_s + num(b) + cls
                                                + u" AND Campo3 <= "_s + m + u" AND Campo13 = "_s + num(g) + u" AND "_s + element,
                                            u"Campo29"_s);
        return searches::anyRow(ctx, t.twoLeaf, u"Campo2 = "_s + num(b) + u" AND Campo3 <= "_s + m
                                  + u" AND Campo13 = "_s + num(g) + u" AND "_s + element + u" AND Campo29 = "_s + num(v)
                                  + u" AND Campo17 > 33"_s);
    };

    // The same limit as on step 7: above 999 the single-leaf table is passed over.
    if (f.RA1H_Desf > 999)
        return twoLeafTest();

    int c = 0;
    int h = 0;
    int l = 0;
    // Three values pin the rows of this table: c from RA1H_Desf, h from the roof's RA and l from
    // the wall's RA. They are used again in the two conditions below.
    searches::lookUpInOrder(ctx, t.singleLeaf,
                            {{u"Campo21"_s, f.RA1H_Desf, &c}, {u"Campo13"_s, f.RA_Cub_Desf, &h}, {u"Campo2"_s, R, &l}}, always);
    const int r = searches::ValorMaximo(ctx,
                                        u" FROM "_s + t.singleLeaf + u" WHERE Campo21 = "_s + num(c) + u" AND Campo3 <= "_s
                                            + m + u" AND Campo13 = "_s + num(h) + u" AND "_s + element + u" AND Campo2 = "_s
                                            + num(l) + cls,
                                        u"Campo29"_s);
    // Both tables must pass, so a failure in this one returns before the two-leaf search.
    if (!searches::anyRow(ctx, t.singleLeaf, u"Campo21 = "_s + num(c) + u" AND Campo13 = "_s + num(h)
                            + u" AND "_s + element + u" AND Campo2 = "_s + num(l) + u" AND Campo3 <= "_s + m + u" AND Campo29 = "_s + num(r)
                            + u" AND Campo17 > 33"_s))
        return false;
    return twoLeafTest();
}

// Joins the verdicts of steps 7 and 10. The step 10 verdict counts only when there is a roof, that
// is, when RA_Cub_Desf is below the noEnvelopeElement mark. Without a roof, a failure on step 10
// and a pass on step 7 still give true.
bool bc14Admitted(AppContext &ctx)
{
    const bool roof = ctx.form1->RA_Cub_Desf < shell::noEnvelopeElement;
    const bool underRoof = AdmiteTabique1_Paso10(ctx);
    const bool intermediate = AdmiteTabique1_Paso07(ctx);
    return intermediate && (underRoof || !roof);
}

namespace {

// ", en el paso 7 respondiendo «Sí» a si …" for the dwellings' steps given (in the menu's numbers),
// each with the clause saying when it asks the question; empty for none.
QString answeringYes(const QStringList &steps, const QStringList &when)
{
    // The question is worded once, so the joint sentence and the step-by-step one stay the same.
    const QString question = u" respondiendo «Sí» a si la separadora con zona común será también PV02"_s;
    if (steps.isEmpty())
        return {};
    // Two steps can share one sentence only when neither has a clause of its own; otherwise each
    // is written out with its clause. steps and when run in parallel, so when needs an entry for
    // each step.
    if (steps.size() == 2 && when[0].isEmpty() && when[1].isEmpty())
        return u", en los pasos "_s + shell::listInWords(steps) + question;
    QString text = u", en el paso "_s + steps[0] + question + when[0];
    if (steps.size() == 2)
        text += u", y en el paso "_s + steps[1] + u" respondiendo «Sí» a la misma pregunta"_s + when[1];
    return text;
}

} // namespace

// Explains why partition type 1 is refused and, where the user can put it right, what to choose.
// For each dwellings' step and the common-zone step after it, the loop records a PV02 still to be
// picked in missing, or one that cannot be picked in blocked. The texts are then put together from
// those two lists.
PV02Everywhere pv02Everywhere(AppContext &ctx)
{
    using walls::shownStep;
    const shell::Form1 &f = *ctx.form1;
    // The return type is written out so that the lambda hands back a reference; with a deduced
    // type it would return a copy of the control array.
    const auto buttons = [&f](int paso) -> const ui::ControlArray<ui::ImageOption> & { return shell::wallPage(f, paso).sections; };
    const auto answer = [&ctx](int paso) {
        // Without a form3 the answer is 0, which counts as not having answered 6.
        return ctx.form3 ? (paso == 7 ? ctx.form3->Paso07_PV02_Resp : ctx.form3->Paso10_PV02_Resp) : 0;
    };
    QStringList missing; // the steps to choose the PV02 on, by their menu numbers
    QStringList blocked; // why it cannot be chosen everywhere
    QStringList yes;     // the dwellings' steps whose PV02 must answer «Sí»
    QStringList when;    // for each, when it asks the question ("" while it does)
    for (int paso : {7, 10}) {
        // A step disabled in the menu asks for no wall, so it can neither block nor be missing;
        // its common-zone step is then passed over as well.
        if (!f.Menu_Pasos(paso).enabled())
            continue;
        // The common-zone step follows directly: 8 for step 7 and 11 for step 10.
        const int common = paso + 1;
        const bool towardsCommon = f.Menu_Pasos(common).enabled();
        const bool chosen = buttons(paso)(2).value() == 1;
        // The question about the common zone matters only where that step is reached; elsewhere it
        // counts as answered.
        const bool answered = !towardsCommon || answer(paso) == 6;
        if (chosen && answered) {
            // nothing to change on this step
        } else if (!towardsCommon) {
            // No common-zone answer is involved here, so the button alone decides: value 2 is
            // struck and cannot be picked, anything else can still be chosen.
            if (buttons(paso)(2).value() == 2)
                blocked << u"en el paso "_s + shownStep(paso) + u" la PV02 queda tachada"_s;
            else
                missing << shownStep(paso);
        } else if (const std::optional<QString> clause =
                       walls::dwellingsChoices(ctx, paso == 7 ? walls::paso08() : walls::paso11(), true).yes) {
            // yes and when are filled together, as answeringYes reads them by the same index. The
            // step also goes into missing, even if its PV02 is already picked, because the answer
            // still has to change.
            missing << shownStep(paso);
            yes << shownStep(paso);
            when << *clause;
        } else if (buttons(paso)(2).value() == 2) {
            blocked << u"en el paso "_s + shownStep(paso) + u" la PV02 queda tachada"_s;
        } else {
            blocked << u"en el paso "_s + shownStep(paso)
                    + u" la PV02 no puede llevar la respuesta «Sí» a si la separadora con zona común será también PV02"_s;
        }
        // The common-zone step needs nothing when it is not reached or already has its PV02.
        if (!towardsCommon || buttons(common)(2).value() == 1)
            continue;
        // The common-zone step: its PV02 is struck by its own tables once the dwellings' wall is a
        // PV02 with «Sí», else it opens with that wall where its depth has rows.
        const walls::Step &step = common == 8 ? walls::paso08() : walls::paso11();
        const int clase = steps::answeredClass(ctx, common);
        // A struck button is still put down as missing if the strike may go once the dwellings'
        // wall changes. When that wall already is a PV02 with the needed answer, the strike stands
        // and the step is blocked. The test on clase comes before commonZoneWallServes, so an
        // unanswered depth does not reach that search.
        if (buttons(common)(2).value() != 2 || (!(chosen && answered) && clase > 0 && walls::commonZoneWallServes(ctx, step, clase)))
            missing << shownStep(common);
        else
            blocked << u"en el paso "_s + shownStep(common) + u" la PV02 queda tachada"_s;
    }

    PV02Everywhere result;
    // With nothing left to pick and nothing struck, the walls already are PV02 throughout, so the
    // refusal comes from their tables and there is no remedy to offer.
    if (missing.isEmpty() && blocked.isEmpty()) {
        result.why = u"las combinaciones de las separadoras PV02 elegidas no lo admiten"_s;
        return result;
    }
    result.why = u"solo se admite si todas las separadoras son PV02 y sus tablas lo admiten"_s;
    // One blocked step is enough to leave remedy empty, since picking the missing ones would still
    // not admit the partition.
    if (!blocked.isEmpty()) {
        result.why += u", y "_s + shell::listInWords(blocked);
        return result;
    }
    result.remedy = (missing.size() == 1 ? u"Para ofrecerlo, elija la PV02 en el paso "_s : u"Para ofrecerlo, elija la PV02 en los pasos "_s)
        + shell::listInWords(missing) + answeringYes(yes, when);
    return result;
}

namespace {

// A wall step the step menu reaches has the PV02 picked.
bool pv02Picked(const shell::Form1 &f, int paso)
{
    // The menu test comes first so that a pick on a disabled step does not count as a wall of the
    // building.
    return f.Menu_Pasos(paso).enabled() && shell::wallPage(f, paso).sections(2).value() == 1;
}

} // namespace

bool partitionsMeetPV02(AppContext &ctx)
{
    const shell::Form1 &f = *ctx.form1;
    // The rule on meeting a PV02 belongs to building type 1 alone. partitionRule relies on this
    // answer to ask for more than 42 dBA in the second section.
    if (f.Paso01_Option01(1).value() != 1)
        return false;
    return pv02Picked(f, 7) || pv02Picked(f, 10);
}

namespace {

// The name follows the bands, not the button number: on building type 0 button 2 carries the
// bands, on the other types button 1 does.
QString section(bool bands)
{
    return bands ? u"«Tabique sobre bandas elásticas»"_s : u"«Tabique apoyado sobre el forjado»"_s;
}

} // namespace

// Sets up the two partition buttons of step 13 and the reasons shown for those struck. It reads
// the building type, the walls picked on steps 7 to 11 and the results they left in ctx.state, so
// it has to run again when any of these change. The struck list is rebuilt on each call, which
// keeps old reasons from piling up.
void Consulta_Paso13(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    StruckTypes &struck = ctx.req.struck[13][0];
    // The reset has to come before feminine and opening are set, because it would wipe them.
    struck = {};
    struck.feminine = false; // «Tabique …»
    for (int i = 1; i <= 5; ++i)
        f.Paso13_Option01(i).setVisible(false);

    // The first picked type ends the search. If none is picked, the function returns with the five
    // buttons hidden and an empty struck list.
    int buildingType = -1;
    for (int i = 0; i <= 3 && buildingType < 0; ++i) {
        if (f.Paso01_Option01(i).value() == 1)
            buildingType = i;
    }
    if (buildingType < 0)
        return;

    f.Paso13_Option01(1).setVisible(true);
    f.Paso13_Option01(2).setVisible(true);

    // Value 2 is what marks the button as struck, both for the closing test below and for the rest
    // of the step. This route does not set byCatalogue, because the reason is given by the caller.
    const auto strike = [&](int element, bool bands, const QString &one, const QString &several, const QString &remedy = {}) {
        f.Paso13_Option01(element).setValue(2);
        struck.add(struckType(f.Paso13_Option01(element), section(bands), one, several, remedy));
    };
    // A section none of whose partitions reaches its requirement is struck.
    bool byCatalogue = false;
    // Leaves the button as it is when at least one partition passes. Otherwise it strikes the
    // button and sets byCatalogue, on which the closing sentence depends.
    const auto offerIfAny = [&](int element, bool bands) {
        if (!acceptedInteriorPartitions(ctx, element).isEmpty())
            return;
        byCatalogue = true;
        const int best = highestInteriorPartitionRA(ctx, element);
        f.Paso13_Option01(element).setValue(2);
        // Covers both -1, no complete row, and 0, rows without an RA, so that the text never
        // quotes a best value of 0 dBA.
        if (best <= 0) {
            struck.add(struckType(f.Paso13_Option01(element), section(bands), u"la base de datos no tiene tabiques de esa sección"_s,
                                  u"la base de datos no tiene tabiques de esas secciones"_s));
            return;
        }
        // The %1 stays in both wordings, and the best figure is handed over beside them, as a
        // number and as text.
        struck.add({&f.Paso13_Option01(element), section(bands),
                    u"ningún tabique de la base de datos de esa sección alcanza los 33 dBA que se exigen a un tabique (el "
                    u"mejor llega a %1)"_s,
                    u"ningún tabique de la base de datos de esas secciones alcanza los 33 dBA que se exigen a un tabique (el "
                    u"mejor llega a %1)"_s,
                    best, QString::number(best) + u" dBA"_s, {}, {}});
    };

    // Face 1 goes on the button of partition type 1 of a tall building; the other building types
    // swap the two faces.
    int faceOne = 1;
    int faceTwo = 2;
    if (buildingType == 0) {
        // Type 1 needs a PV02 on every separating-wall step reached, and walls that admit it.
        bool admissible = true;
        // Each reached step, common zones included, must have the PV02 picked; one that has not is
        // enough to refuse type 1.
        for (int paso : {7, 8, 10, 11}) {
            if (f.Menu_Pasos(paso).enabled() && shell::wallPage(f, paso).sections(2).value() != 1)
                admissible = false;
        }
        // The combination tables are searched only where the PV02 is picked, since the look-up has
        // nothing to judge without one.
        if (pv02Picked(f, 7) && !AdmiteTabique1_Paso07(ctx))
            admissible = false;
        if (pv02Picked(f, 10) && !AdmiteTabique1_Paso10(ctx))
            admissible = false;
        if (!admissible) {
            // The explanation is worked out only once type 1 has been refused, as it goes through
            // the wall steps again.
            const PV02Everywhere pv02 = pv02Everywhere(ctx);
            strike(1, false, pv02.why, {}, pv02.remedy);
        } else
            offerIfAny(1, false);
        offerIfAny(2, true);
    } else {
        faceOne = 2;
        faceTwo = 1;
        if (partitionsMeetPV02(ctx)) {
            // The partitions that meet a PV02 wall carry elastic bands or reach more than 42 dBA.
            struck.opening = u"Los tabiques que acometen contra una separadora PV02 llevan bandas elásticas salvo si su "
                             u"RA supera 42 dBA."_s;
            const bool admitted = bc14Admitted(ctx);
            // Section 1 needs two things: walls that admit BC14, and a BC14 in the catalogue that
            // reaches 33 dBA.
            const bool bands = admitted && !acceptedInteriorPartitions(ctx, 1).isEmpty();
            // Since a PV02 is met here, partitionRule makes this list hold only partitions above
            // 42 dBA.
            const bool heavy = !acceptedInteriorPartitions(ctx, 2).isEmpty();
            const int bestHeavy = heavy ? -1 : highestInteriorPartitionRA(ctx, 2); // read only when struck
            QString neither;
            if (!bands && !heavy) {
                // Other walls on the steps whose PV02 the partitions meet would do where a partition
                // of the catalogue reaches 33 dBA without bands.
                QStringList withPV02;
                if (pv02Picked(f, 7))
                    withPV02 << u"7"_s;
                // The text uses the menu's numbering, in which step 10 appears as 9.
                if (pv02Picked(f, 10))
                    withPV02 << u"9"_s;
                // If the best partition gives 40 dBA, it fails the limit of 42 but passes 33, so
                // giving up the PV02 would help and is suggested. At 30 dBA no change of wall
                // would do, and only another database is proposed.
                neither = bestHeavy >= partitionMinimum
                              ? (withPV02.size() == 1 ? u"Elija otra separadora que no sea PV02 en el paso "_s
                                                      : u"Elija separadoras que no sean PV02 en los pasos "_s)
                                    + shell::listInWords(withPV02)
                                    + u", o emplee una base de datos con tabiques de más aislamiento"_s
                              : u"Emplee una base de datos con tabiques de más aislamiento"_s;
            }
            if (!bands) {
                const int best = highestInteriorPartitionRA(ctx, 1);
                // The reasons are tried in order: walls that do not admit BC14, then no BC14 rows,
                // and last a best figure that is too low. The figure is quoted only in the last
                // case, where a row exists.
                const QString why = !admitted  ? u"las combinaciones de las separadoras PV02 elegidas no admiten el tabique "
                                                 u"BC14 sobre bandas elásticas"_s
                                    : best < 0 ? u"la base de datos no tiene tabiques BC14"_s
                                               : u"ningún tabique BC14 de la base de datos alcanza 33 dBA (el mejor llega a "_s
                                                     + QString::number(best) + u" dBA)"_s;
                strike(1, true, why, why, neither);
            }
            if (!heavy) {
                // The best figure is added only when it is above 0; with no rows or no RA the
                // sentence ends without it.
                const QString why = u"contra una separadora PV02 un tabique sin bandas elásticas debe superar 42 dBA, y "
                                    u"ninguno de la base de datos los supera"_s
                    + (bestHeavy > 0 ? u" (el mejor llega a "_s + QString::number(bestHeavy) + u" dBA)"_s : QString());
                strike(2, false, why, why, neither);
            }
        } else {
            // What keeps a PV02 out of this building: the walls chosen, the building type's walls, or
            // no separating wall at all.
            const QString why = u"las bandas son para tabiques contra una separadora PV02, y "_s
                                + (buildingType == 1   ? u"no se eligió ninguna"_s
                                   : buildingType == 2 ? u"las separadoras entre viviendas adosadas independientes son de "
                                                         u"dos hojas, PV03 o PV04"_s
                                                       : u"este edificio no tiene separadoras"_s);
            // With no PV02 to meet, bands have no use, so section 1 is struck outright and section
            // 2 only has to hold a partition of 33 dBA.
            strike(1, true, why, why);
            offerIfAny(2, false);
        }
    }
    // Shown only when both buttons are struck and the catalogue caused at least one strike through
    // offerIfAny. On a house without separating walls, section 1 is struck for its bands; if
    // section 2 then has no partition of 33 dBA, the sentence appears.
    if (byCatalogue && f.Paso13_Option01(1).value() == 2 && f.Paso13_Option01(2).value() == 2)
        struck.ending = u"Con esta base de datos no se puede diseñar la tabiquería: emplee una que tenga tabiques de ese "
                        u"aislamiento."_s;

    // A missing face file leaves the button's earlier face.
    const auto loadFace = [&ctx](ui::ImageOption &button, const QString &face) {
        // The three states are loaded one by one from their own folders, for example
        // Imagenes/bot/piv/pi/01-1.jpg, so one missing file does not keep the other two from being
        // set.
        const auto picture = [&](const QString &state) {
            return shell::programPicture(ctx, u"Imagenes/bot/piv/"_s + state + u"/"_s + face + u".jpg"_s);
        };
        if (const ui::Picture p = picture(u"pi"_s); !p.isNull())
            button.setPicture(p);
        if (const ui::Picture p = picture(u"do"_s); !p.isNull())
            button.setDownPicture(p);
        if (const ui::Picture p = picture(u"di"_s); !p.isNull())
            button.setDisabledPicture(p);
    };
    loadFace(f.Paso13_Option01(faceOne), u"01-1"_s);
    loadFace(f.Paso13_Option01(faceTwo), u"01-2"_s);
}

} // namespace queries
