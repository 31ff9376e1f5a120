// Facades, roofs, party walls and walls against the ground: the requirement of a tab, the
// queries on the catalogue and the type buttons they leave.

#include "querytest.h"

#include "queries/queries.h"
#include "steps/numericinput.h"
#include "shell/noticewindow.h"
#include "wizard/wizard.h"

#include <array>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString catalogue = uR"sql(
CREATE TABLE Descripciones_Fachadas (ID INTEGER PRIMARY KEY, Codigo_solucion_tipo TEXT COLLATE NOCASE,
  RA_completa_Minima INTEGER, RA_completa_Media INTEGER);
CREATE TABLE Descripciones_Cubiertas (ID INTEGER PRIMARY KEY, Codigo_solucion_tipo TEXT COLLATE NOCASE, RA INTEGER);
CREATE TABLE Descripciones_Medianerias (ID INTEGER PRIMARY KEY, Codigo_solucion_tipo TEXT COLLATE NOCASE,
  RA_completa_Minima INTEGER, RA_completa_Media INTEGER);
CREATE TABLE Descripciones_Muros_Cto_Terreno (ID INTEGER PRIMARY KEY, Codigo_solucion_tipo TEXT COLLATE NOCASE,
  RA_completa_Minima INTEGER, RA_completa_Media INTEGER, HP TEXT COLLATE NOCASE, HI TEXT COLLATE NOCASE,
  Codigo_subtipos TEXT COLLATE NOCASE, Masa_Completa_Minima INTEGER, Masa_Completa_Media INTEGER);
)sql"_s;

class EnvelopeTest : public QueryTest
{
protected:
    // Step 0: a typed Ld (null: the area type is used instead) and the aircraft-zone answer.
    // The Ld typed and taken by step 0, which holds it for its checks.
    void typeLd(const QString &ld) { stepNumber(0, ld); }

    void noise(const char16_t *typedLd, bool aircraft)
    {
        if (typedLd) {
            f().Paso00_Option01(0).setValue(true);
            typeLd(QString::fromUtf16(typedLd));
        } else {
            f().Paso00_Option01(1).setValue(true);
        }
        f().Paso00_Option02(aircraft ? 0 : 1).setValue(true);
    }

    ui::ImageOption &facadeButton(int n, int tab)
    {
        const ui::ControlArray<ui::ImageOption> *buttons[] = {
            &f().Paso02_FC01, &f().Paso02_FC02, &f().Paso02_FC03, &f().Paso02_FC04, &f().Paso02_FC05,
            &f().Paso02_FC06, &f().Paso02_FC07, &f().Paso02_FC08, &f().Paso02_FC09, &f().Paso02_FC10,
            &f().Paso02_FC11, &f().Paso02_FC12, &f().Paso02_FC13, &f().Paso02_FC14, &f().Paso02_FC15,
            &f().Paso02_FC16, &f().Paso02_FC17, &f().Paso02_FC18, &f().Paso02_FC19, &f().Paso02_FC20,
            &f().Paso02_FC21, &f().Paso02_FC22, &f().Paso02_FC23, &f().Paso02_FC24, &f().Paso02_FC25,
            &f().Paso02_FC26, &f().Paso02_FC27, &f().Paso02_FC28};
        return (*buttons[n - 1])(tab);
    }
};

// ---- Facade requirement ---------------------------------------------------------------------

struct FacadeCase
{
    const char *name;
    const char16_t *typedLd; // null: area type
    int area;
    int kind;
    bool aircraft;
    const char16_t *openings;
    int d2m, raMinimo, ld, withoutAircraft;
    int floor; // the floor over outdoor air's: a facade's not onto a quiet zone, with aircraft
    double classified; // the Ld the requirement was read on, as the reports print it
};

const FacadeCase facadeCases[] = {
    {"area0_quiet", nullptr, 0, 0, false, u"20", 30, 40, 55, 30, 30, 55},
    {"area0_other", nullptr, 0, 1, false, u"20", 30, 40, 55, 30, 30, 55},
    {"area1_quiet", nullptr, 1, 0, false, u"20", 30, 40, 60, 30, 30, 60},
    {"area1_other", nullptr, 1, 1, false, u"20", 30, 40, 60, 30, 30, 60},
    {"area2_quiet", nullptr, 2, 0, false, u"20", 30, 40, 65, 30, 32, 65},
    {"area2_other", nullptr, 2, 1, false, u"20", 32, 42, 65, 32, 32, 65},
    {"area2_no_kind_chosen", nullptr, 2, -1, false, u"20", 32, 42, 65, 32, 32, 65},
    {"area3_quiet", nullptr, 3, 0, false, u"20", 30, 40, 68, 30, 37, 68},
    {"area3_other", nullptr, 3, 1, false, u"20", 37, 46, 68, 37, 37, 68},
    {"area4_quiet", nullptr, 4, 0, false, u"20", 30, 40, 70, 30, 37, 70},
    {"area4_other", nullptr, 4, 1, false, u"20", 37, 46, 70, 37, 37, 70},
    {"area4_quiet_aircraft", nullptr, 4, 0, true, u"20", 34, 43, 70, 30, 41, 70},
    {"area4_other_aircraft_openings", nullptr, 4, 1, true, u"20", 41, 50, 70, 37, 41, 70},
    {"area4_other_aircraft_no_openings", nullptr, 4, 1, true, u"0", 41, 48, 70, 37, 41, 70},
    {"typed_66_quiet_aircraft", u"66", 0, 0, true, u"0", 34, 41, 66, 30, 41, 66},
    {"typed_60_4_other", u"60.4", 0, 1, false, u"20", 32, 42, 60, 32, 32, 60.4},
    {"typed_60_4_quiet", u"60.4", 0, 0, false, u"20", 30, 40, 60, 30, 32, 60.4},
    {"typed_60_5_rounds_even", u"60.5", 0, 0, false, u"20", 30, 40, 60, 30, 32, 60.5},
    {"typed_61_5_rounds_even", u"61.5", 0, 1, false, u"20", 32, 42, 62, 32, 32, 61.5},
    {"typed_70_quiet_counts_as_60", u"70", 0, 0, false, u"20", 30, 40, 70, 30, 37, 70},
    {"typed_75_other", u"75", 0, 1, false, u"20", 42, 51, 75, 42, 42, 75},
    {"typed_75_4_other_above_75", u"75.4", 0, 1, false, u"20", 47, 55, 75, 47, 47, 75.4},
    {"typed_75_5_other", u"75.5", 0, 1, false, u"20", 47, 55, 76, 47, 47, 75.5},
    {"typed_80_zero_written_0_0", u"80", 0, 1, false, u"0.0", 47, 54, 80, 47, 47, 80},
    {"openings_without_number", u"80", 0, 1, false, u"abc", 47, 54, 80, 47, 47, 80},
    {"typed_beyond_16_bits", u"123456789012", 0, 0, false, u"5", 47, 55, 32767, 47, 47, 123456789012},
};

class FacadeRequirement : public EnvelopeTest, public ::testing::WithParamInterface<FacadeCase>
{
};

TEST_P(FacadeRequirement, FromStepZeroAndTheTab)
{
    const FacadeCase &c = GetParam();
    database(catalogue);
    noise(c.typedLd, c.aircraft);
    f().Paso02_Text01(3).setText(QString::fromUtf16(c.openings));

    queries::Consulta_Paso02(*ctx, 3, c.area, c.kind);

    EXPECT_EQ(ctx->req.Paso02_D2m_nT_Atr[3], c.d2m);
    EXPECT_EQ(ctx->req.Paso02_RA_Minimo[3], c.raMinimo);
    EXPECT_EQ(ctx->req.Paso00_Ld, c.ld);
    EXPECT_EQ(ctx->req.ldAsClassified, c.classified);
    EXPECT_EQ(ctx->req.D2m_nT_Atr_SinAeronaves, c.withoutAircraft);
    EXPECT_EQ(ctx->req.Paso06_D2m_nT_Atr, c.floor);
    EXPECT_EQ(ctx->req.Paso02_D2m_nT_Atr[2], 0) << "other tabs untouched";
    EXPECT_EQ(queriesWith(u"FROM Descripciones_Fachadas WHERE"_s).size(), 28);
}

INSTANTIATE_TEST_SUITE_P(Cases, FacadeRequirement, ::testing::ValuesIn(facadeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EnvelopeTest, FacadeAreaOutsideTheListKeepsTheTabsRequirement)
{
    database(catalogue);
    noise(nullptr, false);
    f().Paso02_Text01(1).setText(u"20"_s);
    queries::Consulta_Paso02(*ctx, 1, 3, 1);
    queries::Consulta_Paso02(*ctx, 1, -1, 1);
    EXPECT_EQ(ctx->req.Paso02_D2m_nT_Atr[1], 37);
    EXPECT_EQ(ctx->req.Paso02_RA_Minimo[1], 46);
    EXPECT_EQ(ctx->req.Paso00_Ld, 68);
    EXPECT_EQ(ctx->req.Paso06_D2m_nT_Atr, 37);

    // In an aircraft zone the floor keeps its one increase.
    noise(nullptr, true);
    queries::Consulta_Paso02(*ctx, 1, 3, 1);
    queries::Consulta_Paso02(*ctx, 1, -1, 1);
    EXPECT_EQ(ctx->req.Paso06_D2m_nT_Atr, 41);
}

// The floor over outdoor air takes the requirement of a facade not onto a quiet zone for the
// site's Ld, with the aircraft increase, whichever facade tab was computed last and whatever its
// kind.
TEST_F(EnvelopeTest, FloorRequirementWhateverTheOrderOfTheFacades)
{
    struct Case
    {
        const char *name;
        const char16_t *typedLd; // null: the area type
        int area;
        bool aircraft;
        std::vector<std::pair<int, int>> facades; // tab and kind, in the order computed
        int floor, lastFacade;
    };
    const std::vector<Case> cases = {
        {"area 3, the quiet side last", nullptr, 3, false, {{1, 1}, {2, 0}}, 37, 30},
        {"area 3, the quiet side first", nullptr, 3, false, {{2, 0}, {1, 1}}, 37, 37},
        {"area 3, only quiet sides", nullptr, 3, false, {{1, 0}, {2, 0}}, 37, 30},
        {"typed 68, the quiet side last", u"68", 0, false, {{1, 1}, {3, 0}}, 37, 30},
        {"typed 74, a tab computed again as a quiet side", u"74", 0, false, {{1, 1}, {2, 1}, {1, 0}}, 42, 32},
        {"typed 68 with aircraft noise: with its increase", u"68", 0, true, {{1, 1}, {2, 0}}, 41, 30},
        {"area 3 with aircraft noise, the quiet side last", nullptr, 3, true, {{1, 1}, {2, 0}}, 41, 30},
    };
    for (const Case &c : cases) {
        ctx.reset();
        SetUp();
        database(catalogue);
        noise(c.typedLd, c.aircraft);
        for (const auto &[tab, kind] : c.facades) {
            f().Paso02_Text01(tab).setText(u"20"_s);
            queries::Consulta_Paso02(*ctx, tab, c.area, kind);
        }
        EXPECT_EQ(ctx->req.Paso06_D2m_nT_Atr, c.floor) << c.name;
        EXPECT_EQ(ctx->req.D2m_nT_Atr_SinAeronaves, c.lastFacade) << c.name;
    }
}

// A requirement above 47 dB: the notice, then step 0 entered through its menu entry; nothing is
// cleared, and nothing of the tab changed by the query itself.
TEST_F(EnvelopeTest, FacadeAbove47SendsTheUserBackToStepZero)
{
    database(catalogue + u"INSERT INTO Descripciones_Fachadas VALUES (1, 'FC05', 60, 60);"_s);
    noise(u"76", true);
    f().Debuger = true;
    f().Paso02_Text01(2).setText(u"20"_s);
    ctx->req.Paso02_RA_Minimo[2] = 46;
    facadeButton(1, 2).setValue(1);
    facadeButton(5, 2).setValue(2);
    f().Menu_Pasos(2).setValue(true);
    f().Menu_Pasos.forEach([](int, ui::OptionButton &entry) { entry.setEnabled(true); });
    int entered = 0;
    f().Menu_Pasos(0).onClick = [&] { ++entered; };
    QString shown;
    std::vector<int> buttonsAtNotice;
    modal->then([&](ui::Form &) {
        shown = ctx->form4->Avisos_Texto;
        buttonsAtNotice = {facadeButton(1, 2).value(), facadeButton(5, 2).value()};
        EXPECT_EQ(entered, 0) << "the notice comes first";
    });

    queries::Consulta_Paso02(*ctx, 2, 0, 1);

    // The notice says what step 0 says: the requirement, what decides it and what the facades reach.
    EXPECT_EQ(shown, queries::noiseBeyondCatalogue(*ctx));
    EXPECT_TRUE(shown.contains(u"D2m,nT,Atr = 51 dBA (47 dBA por el Ld de 76 dBA y 4 más por la zona de aeronaves)"_s));
    EXPECT_EQ(buttonsAtNotice, (std::vector<int>{1, 2}));
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(f().Menu_Pasos(0).value());
    for (int i = 1; i <= 19; ++i)
        EXPECT_TRUE(f().Menu_Pasos(i).enabled()) << "step " << i << " kept";
    EXPECT_EQ(facadeButton(1, 2).value(), 1);
    EXPECT_EQ(ctx->req.Paso02_RA_Minimo[2], 46);
    EXPECT_EQ(ctx->req.Paso02_D2m_nT_Atr[2], 51);
    EXPECT_TRUE(queriesWith(u"Codigo_solucion_tipo = "_s).isEmpty()); // no type is asked for
    EXPECT_FALSE(trace().contains(u"D2m,nT,Atr"_s));
}

// ---- Noise answers beyond the catalogue ---------------------------------------------------------

struct BeyondCase
{
    const char *name;
    const char16_t *facades; // rows "code minimum mean" of Descripciones_Fachadas
    const char16_t *typedLd; // null: the area
    int area;
    int aircraft; // 1 "Sí", 0 "No", -1 unanswered
    const char16_t *told;   // the text, empty for none
};

const BeyondCase beyondCases[] = {
    {"ld_76_aircraft_beyond_the_table", u"FC05 60 62", u"76", 0, 1,
     u"Con estas respuestas, las fachadas que no dan a una zona tranquila ni a un patio deben aislar D2m,nT,Atr = 51 "
     u"dBA (47 dBA por el Ld de 76 dBA y 4 más por la zona de aeronaves), y las fachadas de la base de datos llegan "
     u"como mucho a 47 dBA.\r\nCorrija el Ld o la respuesta sobre aeronaves: con estas respuestas no se puede diseñar "
     u"el edificio."},
    {"ld_76_without_aircraft_47_reached", u"FC05 54 50", u"76", 0, 0, u""},
    {"aircraft_not_answered_yet", u"FC05 60 62", u"76", 0, -1, u""},
    {"ld_72_aircraft_46_reached", u"FC05 52 53", u"72", 0, 1, u""},
    // The catalogue decides: 47 asks 54 without openings, 53 is the best here.
    {"light_catalogue", u"FC05 50 53", u"80", 0, 0,
     u"Con estas respuestas, las fachadas que no dan a una zona tranquila ni a un patio deben aislar D2m,nT,Atr = 47 "
     u"dBA por el Ld de 80 dBA, y las fachadas de la base de datos llegan como mucho a 46 dBA.\r\nCorrija el Ld: con "
     u"estas respuestas no se puede diseñar el edificio."},
    // FC23 to FC28 are asked one more: an RA of 54 meets only 46.
    {"fc23_counts_one_less", u"FC23 54 54", u"76", 0, 0,
     u"Con estas respuestas, las fachadas que no dan a una zona tranquila ni a un patio deben aislar D2m,nT,Atr = 47 "
     u"dBA por el Ld de 76 dBA, y las fachadas de la base de datos llegan como mucho a 46 dBA.\r\nCorrija el Ld: con "
     u"estas respuestas no se puede diseñar el edificio."},
    {"fc23_reaches_with_one_more", u"FC23 55 40", u"76", 0, 0, u""},
    {"area_5_aircraft", u"FC01 47 47", nullptr, 4, 1,
     u"Con estas respuestas, las fachadas que no dan a una zona tranquila ni a un patio deben aislar D2m,nT,Atr = 41 "
     u"dBA (37 dBA por el área acústica 5 (Ld = 70 dBA) y 4 más por la zona de aeronaves), y las fachadas de la base de "
     u"datos llegan como mucho a 37 dBA.\r\nCorrija el área acústica o la respuesta sobre aeronaves: con estas "
     u"respuestas no se puede diseñar el edificio."},
    {"no_facade_at_all", u"", u"61", 0, 0,
     u"Con estas respuestas, las fachadas que no dan a una zona tranquila ni a un patio deben aislar D2m,nT,Atr = 32 "
     u"dBA por el Ld de 61 dBA, y ninguna fachada de la base de datos llega a 30 dBA.\r\nCorrija el Ld: con estas "
     u"respuestas no se puede diseñar el edificio."},
    {"codes_outside_the_types_count_nothing", u"FC29 90 90", u"50", 0, 0,
     u"Con estas respuestas, las fachadas que no dan a una zona tranquila ni a un patio deben aislar D2m,nT,Atr = 30 "
     u"dBA por el Ld de 50 dBA, y ninguna fachada de la base de datos llega a 30 dBA.\r\nCorrija el Ld: con estas "
     u"respuestas no se puede diseñar el edificio."},
    {"no_level_typed", u"", u".", 0, 1, u""},
    {"no_area_chosen", u"", nullptr, -1, 1, u""},
};

TEST_F(EnvelopeTest, NoiseAnswersBeyondTheCatalogueAreToldWithTheirRequirement)
{
    for (const BeyondCase &c : beyondCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QString rows;
        int id = 0;
        for (const QString &row : QString::fromUtf16(c.facades).split(u';', Qt::SkipEmptyParts)) {
            const QStringList v = row.split(u' ');
            rows += u"INSERT INTO Descripciones_Fachadas VALUES (%1, '%2', %3, %4);"_s.arg(++id).arg(v[0], v[1], v[2]);
        }
        database(catalogue + rows);
        if (c.typedLd) {
            f().Paso00_Option01(0).setValue(true);
            typeLd(QString::fromUtf16(c.typedLd));
        } else {
            f().Paso00_Option01(1).setValue(true);
            for (int i = 0; i < 5; ++i)
                f().Paso00_combo01.addItem(QString::number(i + 1));
            f().Paso00_combo01.setListIndex(c.area);
        }
        if (c.aircraft >= 0)
            f().Paso00_Option02(c.aircraft == 1 ? 0 : 1).setValue(true);
        EXPECT_EQ(queries::noiseBeyondCatalogue(*ctx), QString::fromUtf16(c.told));
        TearDown();
    }
    SetUp();
}

// An Ld below 35 dBA or of 100 dBA and more is no outdoor site's day level: the text gives the
// value typed and what to check, a digit missing at the bottom, one too many at the top; between
// them, and for an area, an empty box or a box closed by "No", nothing is told.
TEST_F(EnvelopeTest, AnLdNoSiteHasIsTold)
{
    database(catalogue);
    const QString low = u" dBA no es el de ningún emplazamiento: ningún exterior tiene de día un nivel de ruido por debajo "
                        u"de 35 dBA, ni siquiera en el medio rural.\r\nCorrija el Ld: compruebe que no falte una cifra (por "
                        u"ejemplo, «7» en lugar de «72») y que sea el índice de ruido día en dBA."_s;
    const QString high = u" dBA no es el de ningún emplazamiento: ningún exterior tiene de día un nivel de ruido de 100 dBA "
                         u"o más, ni siquiera junto a un aeropuerto o una autopista.\r\nCorrija el Ld: compruebe que no "
                         u"sobre una cifra (por ejemplo, «655» en lugar de «65,5») y que sea el índice de ruido día en dBA."_s;
    const struct
    {
        const char16_t *typedLd; // null: the acoustic area
        const char16_t *value;   // as the text gives it, with a decimal comma; null for no text
        bool tooHigh = false;
    } cases[] = {
        {u"7", u"7"},          {u"0", u"0"},       {u"34.99", u"34,99"}, {u"7.", u"7"},
        {u"007", u"7"},        {u"35", nullptr},   {u"72", nullptr},     {u"99.99", nullptr},
        {u"100", u"100", true}, {u"655", u"655", true}, {u"9999", u"9999", true}, {u"100.5", u"100,5", true},
        {u"", nullptr},        {u".", nullptr},    {nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typedLd ? QString::fromUtf16(c.typedLd).toStdString() : "area");
        noise(c.typedLd, false);
        const QString told = wizard::boxRefusal(*ctx, 0);
        EXPECT_EQ(told, c.typedLd ? steps::ldRefusal(QString::fromUtf16(c.typedLd)) : QString());
        if (!c.value)
            EXPECT_EQ(told, QString());
        else
            EXPECT_EQ(told, u"El Ld de "_s + QString::fromUtf16(c.value) + (c.tooHigh ? high : low));
    }
    // A typed 7 in the box the "No" answer closed counts no more.
    noise(u"7", false);
    f().Paso00_Option01(1).setValue(true);
    EXPECT_EQ(wizard::boxRefusal(*ctx, 0), QString());
}

// Two levels ask the same of the envelope when every element the design has reads one D2m,nT,Atr
// band at both: a facade not onto a quiet zone, a roof and a floor over outdoor air the band of the
// level, a facade onto a quiet zone that of the level 10 dBA lower. 80 and 81 ask 47 dBA of the
// first, but 37 and 42 of the last; 62 and 66 ask 32 and 37 of the first, 30 of the last. An
// element counts once answered "Si" (a facade with its kind picked). Where no element reads the
// level's own band, it moves only where step 0's check of the catalogue's reach does not.
TEST_F(EnvelopeTest, TwoLevelsAskTheSameWithinTheirBands)
{
    // The best facade without openings meets a D2m,nT,Atr of 37 dBA (44 dBA), not of 41 or more.
    database(catalogue + u"INSERT INTO Descripciones_Fachadas VALUES (1, 'FC05', 44, 44);"_s);
    for (int tab : {1, 2}) {
        f().Paso02_Combo01(tab).addItem(u"Fachada a zona tranquila o patio"_s);
        f().Paso02_Combo01(tab).addItem(u"Resto de casos"_s);
    }
    enum Design { Facade, BothFacades, QuietFacade, Roof, Floor, Nothing, Designs };
    const auto design = [this](int d) {
        for (int tab : {1, 2}) {
            f().Paso02_OptionA(tab).setValue(false);
            f().Paso02_OptionB(tab).setValue(false);
            f().Paso02_Combo01(tab).setListIndex(-1);
        }
        f().Paso03_Option04(1).setValue(false);
        f().Paso06_Option01(1).setValue(false);
        const auto facade = [this](int tab, int kind) {
            f().Paso02_OptionA(tab).setValue(true);
            f().Paso02_Combo01(tab).setListIndex(kind);
        };
        switch (d) {
        case Facade: facade(1, 1); break;
        case BothFacades: facade(1, 1); facade(2, 0); break;
        case QuietFacade: facade(2, 0); break;
        case Roof: f().Paso03_Option04(1).setValue(true); break;
        case Floor: f().Paso06_Option01(1).setValue(true); break;
        default:
            // A facade answered "No" after its kind was picked, another "Si" still without one.
            f().Paso02_Combo01(1).setListIndex(0);
            f().Paso02_OptionB(1).setValue(true);
            f().Paso02_OptionA(2).setValue(true);
            break;
        }
    };
    const struct
    {
        double held, edited;
        std::array<bool, Designs> same; // by Design
    } cases[] = {
        //                   facade both   quiet  roof   floor  nothing
        {66, 67,            {true,  true,  true,  true,  true,  true}},
        {62.5, 63,          {true,  true,  true,  true,  true,  true}},
        {35, 60,            {true,  true,  true,  true,  true,  true}},
        {55, 56,            {true,  true,  true,  true,  true,  true}},
        {90, 99.99,         {true,  true,  true,  true,  true,  true}},
        {62, 66,            {false, false, true,  false, false, true}},
        {60, 60.4,          {false, false, true,  false, false, true}},
        {61, 70,            {false, false, true,  false, false, true}},
        {80, 81,            {true,  false, false, true,  true,  true}},
        {66, 71,            {false, false, false, false, false, false}},
        {70, 70.01,         {false, false, false, false, false, false}},
    };
    for (int d = 0; d < Designs; ++d) {
        design(d);
        for (const auto &c : cases) {
            SCOPED_TRACE("design " + std::to_string(d) + ": " + std::to_string(c.held) + " -> " + std::to_string(c.edited));
            EXPECT_EQ(queries::ldSetsTheSame(*ctx, c.held, c.edited), c.same[std::size_t(d)]);
            EXPECT_EQ(queries::ldSetsTheSame(*ctx, c.edited, c.held), c.same[std::size_t(d)]);
        }
    }

    // With nothing on the level's own band, where the catalogue reaches one band and not the other
    // step 0 would tell it: the level asks. Here the best facade without openings meets 34 dBA
    // (41 dBA), not 36 nor 37.
    SetUp();
    database(catalogue + u"INSERT INTO Descripciones_Fachadas VALUES (1, 'FC05', 41, 41);"_s);
    f().Paso02_Combo01(1).addItem(u"Fachada a zona tranquila o patio"_s);
    f().Paso02_OptionA(1).setValue(true);
    f().Paso02_Combo01(1).setListIndex(0);
    EXPECT_TRUE(queries::ldSetsTheSame(*ctx, 58, 62));
    EXPECT_FALSE(queries::ldSetsTheSame(*ctx, 62, 66));
    EXPECT_TRUE(queries::ldSetsTheSame(*ctx, 66, 70));
    // 4 dBA more in an aircraft zone: 58 asks 34 dBA, 62 asks 36.
    f().Paso00_Option02(0).setValue(true);
    EXPECT_TRUE(queries::ldSetsTheSame(*ctx, 55, 58));
    EXPECT_FALSE(queries::ldSetsTheSame(*ctx, 58, 62));
}

TEST_F(EnvelopeTest, Facade47ItselfPasses)
{
    database(catalogue);
    noise(u"72", true); // 42 + 4
    f().Paso02_Text01(1).setText(u"20"_s);
    queries::Consulta_Paso02(*ctx, 1, 0, 1);
    EXPECT_EQ(ctx->req.Paso02_D2m_nT_Atr[1], 46);
    EXPECT_EQ(ctx->req.Paso02_RA_Minimo[1], 55);
    EXPECT_TRUE(modal->opened().isEmpty());
}

// ---- Roof requirement ---------------------------------------------------------------------------

struct RoofCase
{
    const char *name;
    const char16_t *typedLd;
    int area;
    bool aircraft;
    const char16_t *openings;
    int d2m, raMinimo;
};

// Roofs classify the typed level itself, as facades do (DB HR bands 60 < Ld <= 65 and so on),
// and know no quiet facades.
const RoofCase roofCases[] = {
    {"typed_60_is_the_lowest_band", u"60", 0, false, u"10", 30, 40},
    {"typed_60_4_is_above_60", u"60.4", 0, false, u"10", 32, 42},
    {"typed_60_5_is_above_60", u"60.5", 0, false, u"10", 32, 42},
    {"typed_65_is_its_bands_top", u"65", 0, false, u"10", 32, 42},
    {"typed_65_4_is_above_65", u"65.4", 0, false, u"0", 37, 44},
    {"typed_70_is_its_bands_top", u"70", 0, false, u"0", 37, 44},
    {"typed_70_5_is_above_70", u"70.5", 0, false, u"10", 42, 51},
    {"typed_75_is_its_bands_top", u"75", 0, false, u"10", 42, 51},
    {"typed_75_4_is_above_75", u"75.4", 0, false, u"10", 47, 55},
    {"area0", nullptr, 0, false, u"10", 30, 40},
    {"area1", nullptr, 1, false, u"10", 30, 40},
    {"area2_no_quiet_reduction", nullptr, 2, false, u"10", 32, 42},
    {"area3", nullptr, 3, false, u"10", 37, 46},
    {"area1_aircraft", nullptr, 1, true, u"10", 34, 43},
    {"area4_aircraft_no_openings", nullptr, 4, true, u"", 41, 48},
    {"typed_72_aircraft", u"72", 0, true, u"10", 46, 55},
    {"typed_80", u"80", 0, false, u"10", 47, 55},
    {"typed_beyond_16_bits", u"99999999999", 0, false, u"10", 47, 55},
};

class RoofRequirement : public EnvelopeTest, public ::testing::WithParamInterface<RoofCase>
{
};

TEST_P(RoofRequirement, FromStepZeroAndTheTab)
{
    const RoofCase &c = GetParam();
    database(catalogue);
    noise(c.typedLd, c.aircraft);
    f().Paso03_Text01(4).setText(QString::fromUtf16(c.openings));
    ctx->req.Paso00_Ld = 1234;

    queries::Consulta_Paso03(*ctx, 4, c.area);

    EXPECT_EQ(ctx->req.Paso03_D2m_nT_Atr[4], c.d2m);
    EXPECT_EQ(ctx->req.Paso03_RA_Minimo[4], c.raMinimo);
    EXPECT_EQ(ctx->req.Paso00_Ld, 1234) << "the roof leaves the facade's Ld alone";
    // One query per type, in order; more only for the note of a tab with every type struck.
    const QStringList roofQueries = queriesWith(u"Descripciones_Cubiertas"_s);
    ASSERT_GE(roofQueries.size(), 15);
    for (int n = 1; n <= 15; ++n)
        EXPECT_TRUE(roofQueries[n - 1].contains(u"'QB%1'"_s.arg(n, 2, 10, QLatin1Char('0'))));
    EXPECT_TRUE(roofQueries.size() == 15 || !ctx->req.roofsNothingOffered[4].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RoofRequirement, ::testing::ValuesIn(roofCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EnvelopeTest, RoofAreaOutsideTheListKeepsTheTabsRequirement)
{
    database(catalogue);
    buildingType(0);
    noise(nullptr, false);
    f().Paso03_Text01(2).setText(u"0"_s);
    queries::Consulta_Paso03(*ctx, 2, 3);
    queries::Consulta_Paso03(*ctx, 2, 5);
    EXPECT_EQ(ctx->req.Paso03_D2m_nT_Atr[2], 37);
    EXPECT_EQ(ctx->req.Paso03_RA_Minimo[2], 44);
    EXPECT_EQ(queriesWith(u"Codigo_solucion_tipo = "_s).last(),
              u"SELECT * FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB15' AND (RA + 3) >= 44"_s);
}

// 51 dB is not a row of the minimum-RA table: the roof is refused as a facade is, rather than
// offered against an earlier (or no) minimum.
TEST_F(EnvelopeTest, RoofAbove47IsRefusedAsAFacadeIs)
{
    database(catalogue + u"INSERT INTO Descripciones_Cubiertas VALUES (1, 'QB01', 30);"_s);
    noise(u"80", true);
    f().Paso03_Text01(1).setText(u"10"_s);
    f().Paso03_QB01(1).setValue(2);
    f().Paso03_QB02(1).setValue(1);
    f().Menu_Pasos(3).setValue(true);
    f().Menu_Pasos.forEach([](int, ui::OptionButton &entry) { entry.setEnabled(true); });
    std::vector<int> buttonsAtNotice;
    modal->then([&](ui::Form &) {
        EXPECT_TRUE(ctx->form4->Avisos_Texto.startsWith(u"Con estas respuestas, las fachadas que no dan a una zona "
                                                        u"tranquila ni a un patio deben aislar D2m,nT,Atr = 51 dBA"_s));
        buttonsAtNotice = {f().Paso03_QB01(1).value(), f().Paso03_QB02(1).value()};
    });

    queries::Consulta_Paso03(*ctx, 1, 0);

    EXPECT_EQ(modal->opened().size(), 1);
    EXPECT_EQ(buttonsAtNotice, (std::vector<int>{2, 1}));
    EXPECT_TRUE(f().Menu_Pasos(0).value());
    for (int i = 1; i <= 19; ++i)
        EXPECT_TRUE(f().Menu_Pasos(i).enabled()) << "step " << i << " kept";
    EXPECT_EQ(f().Paso03_QB02(1).value(), 1);
    EXPECT_EQ(ctx->req.Paso03_D2m_nT_Atr[1], 51);
    EXPECT_EQ(ctx->req.Paso03_RA_Minimo[1], 0);
    EXPECT_TRUE(queriesWith(u"Descripciones_Cubiertas"_s).isEmpty());
}

// A pasted Ld with more digits than a double holds is still a level far above 75 dBA: the facade
// and the roof take the highest requirement, and the stored Ld stays within 16 bits.
TEST_F(EnvelopeTest, TypedLdBeyondADoubleTakesTheHighestRequirement)
{
    database(catalogue);
    noise(u"60", false);
    typeLd(QString(400, u'9'));
    f().Paso02_Text01(1).setText(u"20"_s);
    f().Paso03_Text01(1).setText(u"20"_s);

    queries::Consulta_Paso02(*ctx, 1, 0, 0);
    queries::Consulta_Paso03(*ctx, 1, 0);

    EXPECT_EQ(ctx->req.Paso02_D2m_nT_Atr[1], 47);
    EXPECT_EQ(ctx->req.Paso02_RA_Minimo[1], 55);
    EXPECT_EQ(ctx->req.Paso00_Ld, 32767);
    EXPECT_EQ(ctx->req.Paso03_D2m_nT_Atr[1], 47);
    EXPECT_EQ(ctx->req.Paso03_RA_Minimo[1], 55);
}

// ---- Minimum RA table ---------------------------------------------------------------------------

TEST(MinimumRA, TableWithAndWithoutOpenings)
{
    const int rows[][3] = {{30, 40, 37}, {32, 42, 39}, {34, 43, 41}, {36, 46, 43}, {37, 46, 44},
                           {41, 50, 48}, {42, 51, 49}, {46, 55, 53}, {47, 55, 54}};
    for (const auto &row : rows) {
        EXPECT_EQ(queries::TablaRAMinimo(row[0], true), row[1]) << row[0];
        EXPECT_EQ(queries::TablaRAMinimo(row[0], false), row[2]) << row[0];
    }
    for (int missing : {0, 4, 31, 48, 51})
        EXPECT_EQ(queries::TablaRAMinimo(missing, true), 0) << missing;
}

// ---- Facade queries and buttons -------------------------------------------------------------------

const QString facadeRows = uR"sql(
INSERT INTO Descripciones_Fachadas VALUES (1, 'FC01', 40, 42);
INSERT INTO Descripciones_Fachadas VALUES (2, 'FC02', 39, 41);
INSERT INTO Descripciones_Fachadas VALUES (3, 'FC03', 46, 47);
INSERT INTO Descripciones_Fachadas VALUES (4, 'FC04', 45, 46);
INSERT INTO Descripciones_Fachadas VALUES (5, 'FC05', 42, 0);
INSERT INTO Descripciones_Fachadas VALUES (6, 'FC23', 42, 42);
INSERT INTO Descripciones_Fachadas VALUES (7, 'FC24', 43, 40);
INSERT INTO Descripciones_Fachadas VALUES (8, 'FC28', 48, 30);
)sql"_s;

// Typed 63 dBA on another facade with openings: 32 dB, minimum RA 42.
struct FacadeButtonsCase
{
    int buildingType; // -1 none
    bool singleLeafCondition;
    int fc04;
};

class FacadeButtons : public EnvelopeTest, public ::testing::WithParamInterface<FacadeButtonsCase>
{
};

TEST_P(FacadeButtons, QueriesAndValues)
{
    const FacadeButtonsCase &c = GetParam();
    database(catalogue + facadeRows);
    if (c.buildingType >= 0)
        buildingType(c.buildingType);
    noise(u"63", false);
    f().Paso02_Text01(5).setText(u"20"_s);
    facadeButton(1, 5).setValue(1);
    facadeButton(5, 5).setValue(2);

    queries::Consulta_Paso02(*ctx, 5, 0, 1);

    const QString single47 = c.singleLeafCondition ? u" AND (RA_completa_Minima >= 47 OR RA_completa_Media >= 47)"_s : QString();
    const QString single48 = c.singleLeafCondition ? u" AND (RA_completa_Minima >= 48 OR RA_completa_Media >= 48)"_s : QString();
    const QStringList queries = queriesWith(u"FROM Descripciones_Fachadas WHERE"_s);
    ASSERT_EQ(queries.size(), 28);
    EXPECT_EQ(queries[0], u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = 'FC01' AND (RA_completa_Minima >= 42 OR RA_completa_Media >= 42)"_s);
    EXPECT_EQ(queries[1], u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = 'FC02' AND (RA_completa_Minima >= 42 OR RA_completa_Media >= 42)"_s);
    EXPECT_EQ(queries[2], u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = 'FC03' AND (RA_completa_Minima >= 42 OR RA_completa_Media >= 42)"_s + single47);
    EXPECT_EQ(queries[9], u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = 'FC10' AND (RA_completa_Minima >= 42 OR RA_completa_Media >= 42)"_s + single47);
    EXPECT_EQ(queries[21], u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = 'FC22' AND (RA_completa_Minima >= 42 OR RA_completa_Media >= 42)"_s);
    EXPECT_EQ(queries[22], u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = 'FC23' AND (RA_completa_Minima >= 43 OR RA_completa_Media >= 43)"_s);
    EXPECT_EQ(queries[24], u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = 'FC25' AND (RA_completa_Minima >= 43 OR RA_completa_Media >= 43)"_s + single47);
    EXPECT_EQ(queries[27], u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = 'FC28' AND (RA_completa_Minima >= 43 OR RA_completa_Media >= 43)"_s + single48);
    for (int n : {5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27})
        EXPECT_FALSE(queries[n - 1].contains(u">= 47"_s) || queries[n - 1].contains(u">= 48"_s)) << n;

    EXPECT_EQ(facadeButton(1, 5).value(), 0) << "a selected type that still qualifies";
    EXPECT_EQ(facadeButton(2, 5).value(), 2);
    EXPECT_EQ(facadeButton(3, 5).value(), 0);
    EXPECT_EQ(facadeButton(4, 5).value(), c.fc04);
    EXPECT_EQ(facadeButton(5, 5).value(), 0) << "a disabled type that qualifies again";
    EXPECT_EQ(facadeButton(6, 5).value(), 2) << "no row";
    EXPECT_EQ(facadeButton(23, 5).value(), 2) << "FC23 needs one more";
    EXPECT_EQ(facadeButton(24, 5).value(), 0);
    EXPECT_EQ(facadeButton(28, 5).value(), 0);
    EXPECT_EQ(facadeButton(1, 4).value(), 0) << "other tabs untouched";
}

INSTANTIATE_TEST_SUITE_P(BuildingTypes, FacadeButtons,
                         ::testing::Values(FacadeButtonsCase{0, true, 2}, FacadeButtonsCase{1, true, 2},
                                           FacadeButtonsCase{2, false, 0}, FacadeButtonsCase{3, false, 0},
                                           FacadeButtonsCase{-1, true, 2}));

// ---- Roofs, party walls, walls against the ground -------------------------------------------------

// The light ceramic-board roofs QB13 to QB15 are filtered on RA + 3 where the building's coverings
// step gives them their false ceiling (tall and semi-detached buildings), on their own RA elsewhere.
TEST_F(EnvelopeTest, RoofQueriesAndValues)
{
    const QString roofs = uR"sql(
INSERT INTO Descripciones_Cubiertas VALUES (1, 'QB01', 46);
INSERT INTO Descripciones_Cubiertas VALUES (2, 'QB12', 45);
INSERT INTO Descripciones_Cubiertas VALUES (3, 'QB13', 43);
INSERT INTO Descripciones_Cubiertas VALUES (4, 'QB14', 42);
INSERT INTO Descripciones_Cubiertas VALUES (5, 'QB15', 44);
)sql"_s;
    for (int type = 0; type <= 3; ++type) {
        ctx.reset();
        SetUp();
        database(catalogue + roofs);
        buildingType(type);
        noise(u"68", false); // 37 dB with openings: minimum 46
        f().Paso03_Text01(2).setText(u"10"_s);
        f().Paso03_QB01(2).setValue(1);
        f().Paso03_QB15(2).setValue(2);
        queries.clear();

        queries::Consulta_Paso03(*ctx, 2, 0);

        const bool ceiling = type <= 1;
        const QString light = ceiling ? u"(RA + 3)"_s : u"RA"_s;
        const std::string where = "type " + std::to_string(type);
        const QStringList asked = queriesWith(u"Codigo_solucion_tipo = "_s);
        ASSERT_EQ(asked.size(), 15) << where;
        EXPECT_EQ(asked[0], u"SELECT * FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB01' AND RA >= 46"_s);
        EXPECT_EQ(asked[11], u"SELECT * FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB12' AND RA >= 46"_s);
        EXPECT_EQ(asked[12], u"SELECT * FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB13' AND "_s + light + u" >= 46"_s);
        EXPECT_EQ(asked[14], u"SELECT * FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB15' AND "_s + light + u" >= 46"_s);
        EXPECT_EQ(f().Paso03_QB01(2).value(), 0) << where;
        EXPECT_EQ(f().Paso03_QB02(2).value(), 2) << where;
        EXPECT_EQ(f().Paso03_QB12(2).value(), 2) << "RA 45 does not reach 46";
        EXPECT_EQ(f().Paso03_QB13(2).value(), ceiling ? 0 : 2) << where << ": RA 43, + 3 with the false ceiling";
        EXPECT_EQ(f().Paso03_QB14(2).value(), 2) << where;
        EXPECT_EQ(f().Paso03_QB15(2).value(), ceiling ? 0 : 2) << where;
    }
}

TEST_F(EnvelopeTest, PartyWallQueriesAndValues)
{
    database(catalogue + uR"sql(
INSERT INTO Descripciones_Medianerias VALUES (1, 'ME01', 47, 40);
INSERT INTO Descripciones_Medianerias VALUES (2, 'ME03', 46, 46);
INSERT INTO Descripciones_Medianerias VALUES (3, 'ME05', 40, 47);
)sql"_s);
    f().Paso04_ME1(3).setValue(1);

    queries::Consulta_Paso04(*ctx, 3);

    // The availability queries, one a type; the reasons of the struck types read the catalogue after them.
    ASSERT_GE(queries.size(), 7);
    EXPECT_EQ(queries[0], u"SELECT * FROM Descripciones_Medianerias WHERE Codigo_solucion_tipo = 'ME01' AND (RA_completa_Minima >= 47  OR RA_completa_Media >= 47)"_s);
    EXPECT_EQ(queries[6], u"SELECT * FROM Descripciones_Medianerias WHERE Codigo_solucion_tipo = 'ME07' AND (RA_completa_Minima >= 47  OR RA_completa_Media >= 47)"_s);
    EXPECT_EQ(f().Paso04_ME1(3).value(), 0);
    EXPECT_EQ(f().Paso04_ME2(3).value(), 2);
    EXPECT_EQ(f().Paso04_ME3(3).value(), 2);
    EXPECT_EQ(f().Paso04_ME5(3).value(), 0) << "the mean level reaches 47";
    EXPECT_EQ(f().Paso04_ME7(3).value(), 2);
}

// Every building type asks the catalogue for each type: tall and semi-detached buildings a level
// of 47 dBA, the others any subtype the chooser can show (its leaves and its code given).
struct GroundCase
{
    int buildingType; // -1 none
    int minimum;
    std::vector<int> values; // MT1, MT2, MT3 afterwards
    const char16_t *note;
};

class GroundWall : public EnvelopeTest, public ::testing::WithParamInterface<GroundCase>
{
};

TEST_P(GroundWall, TypesAndNote)
{
    const GroundCase &c = GetParam();
    database(catalogue + uR"sql(
INSERT INTO Descripciones_Muros_Cto_Terreno VALUES (1, 'MT 01', 45, 47, 'LP', NULL, 'MT01.1', 400, 420);
INSERT INTO Descripciones_Muros_Cto_Terreno VALUES (2, 'MT 02', 44, 46, 'BC24', NULL, 'MT02.1', 300, 320);
INSERT INTO Descripciones_Muros_Cto_Terreno VALUES (3, 'MT 02', 50, 52, 'BC29', NULL, '', 350, 370);
INSERT INTO Descripciones_Muros_Cto_Terreno VALUES (4, 'MT 03', 55, 56, 'LP', NULL, 'MT03.1', 500, 520);
)sql"_s);
    if (c.buildingType >= 0)
        buildingType(c.buildingType);
    for (auto *buttons : {&f().Paso05_MT1, &f().Paso05_MT2, &f().Paso05_MT3})
        (*buttons)(2).setValue(1);

    queries::Consulta_Paso05(*ctx, 2);

    EXPECT_EQ((std::vector<int>{f().Paso05_MT1(2).value(), f().Paso05_MT2(2).value(), f().Paso05_MT3(2).value()}), c.values);
    EXPECT_EQ(ctx->req.Paso05_RA_Minimo[2], c.minimum);
    EXPECT_EQ(queries::struckNote(ctx->req.struck[5][2]), QString::fromUtf16(c.note));
}

// MT 02's second wall has no code and MT 03's no inner leaf: the chooser could show neither.
INSTANTIATE_TEST_SUITE_P(
    BuildingTypes, GroundWall,
    ::testing::Values(
        // The building types that ask nothing of the wall would offer MT 02: the note says so.
        GroundCase{0, 47, {0, 2, 2},
                   u"MT 02 queda tachado: ningún subtipo de la base de datos alcanza el RA de 47 dBA que se exige a este "
                   u"muro en este tipo de edificio (el mejor llega a 46 dBA). En una vivienda adosada independiente o "
                   u"aislada no se le exige RA.\r\n\r\nMT 03 queda tachado: la base de datos no tiene ningún muro de ese tipo."},
        GroundCase{1, 47, {0, 2, 2},
                   u"MT 02 queda tachado: ningún subtipo de la base de datos alcanza el RA de 47 dBA que se exige a este "
                   u"muro en este tipo de edificio (el mejor llega a 46 dBA). En una vivienda adosada independiente o "
                   u"aislada no se le exige RA.\r\n\r\nMT 03 queda tachado: la base de datos no tiene ningún muro de ese tipo."},
        GroundCase{2, 0, {0, 0, 2}, u"MT 03 queda tachado: la base de datos no tiene ningún muro de ese tipo."},
        GroundCase{3, 0, {0, 0, 2}, u"MT 03 queda tachado: la base de datos no tiene ningún muro de ese tipo."},
        GroundCase{-1, 0, {0, 0, 2}, u"MT 03 queda tachado: la base de datos no tiene ningún muro de ese tipo."}));

// A tab with no wall of any type: every button struck, and the note says the wall cannot be designed.
TEST_F(EnvelopeTest, GroundWallsNoneOfAnyType)
{
    database(catalogue + u"INSERT INTO Descripciones_Muros_Cto_Terreno VALUES (1, 'MT 01', 44, 45, 'LP', NULL, 'MT01.1', 400, 420);"_s);
    buildingType(0);
    queries::Consulta_Paso05(*ctx, 1);
    EXPECT_EQ(f().Paso05_MT1(1).value(), 2);
    EXPECT_EQ(f().Paso05_MT3(1).value(), 2);
    EXPECT_EQ(queries::struckNote(ctx->req.struck[5][1]),
              u"MT 01 queda tachado: ningún subtipo de la base de datos alcanza el RA de 47 dBA que se exige a este muro "
              u"en este tipo de edificio (el mejor llega a 45 dBA). En una vivienda adosada independiente o aislada no "
              u"se le exige RA.\r\n\r\nMT 02 y MT 03 quedan tachados: la base de datos no tiene ningún muro de esos "
              u"tipos.\r\n\r\nCon esta base de datos no se puede diseñar este muro en este tipo de edificio: emplee una "
              u"que lo tenga."_s);
}

// Why each struck facade type is struck: the catalogue lacks it, it misses the tab's requirement
// (and the percentage of openings would change that), or the single-leaf 47 dBA of the building
// type stops it, told alone where it is above the tab's requirement (FC25: 43 with its chamber).
TEST_F(EnvelopeTest, StruckFacadesSayWhy)
{
    database(catalogue + uR"sql(
INSERT INTO Descripciones_Fachadas VALUES (1, 'FC01', 40, 41);
INSERT INTO Descripciones_Fachadas VALUES (2, 'FC02', 36, 38);
INSERT INTO Descripciones_Fachadas VALUES (3, 'FC03', 44, 45);
INSERT INTO Descripciones_Fachadas VALUES (4, 'FC04', 50, 52);
INSERT INTO Descripciones_Fachadas VALUES (5, 'FC05', 50, 53);
INSERT INTO Descripciones_Fachadas VALUES (6, 'FC25', 40, 41);
)sql"_s);
    buildingType(0);
    noise(u"63", false); // 32 dB: RA 42 with openings, 39 without
    f().Paso02_Text01(1).setText(u"20"_s);
    queries::Consulta_Paso02(*ctx, 1, 0, 1);
    EXPECT_EQ(facadeButton(4, 1).value(), 0);
    EXPECT_EQ(facadeButton(5, 1).value(), 0);
    const QString note = queries::struckNote(ctx->req.struck[2][1]);
    EXPECT_TRUE(note.startsWith(u"FC01 queda tachada: la fachada necesita un RA de 42 dBA (D2m,nT,Atr de 32 dBA, con "
                                u"huecos) y la del catálogo llega a 41 dBA. Sin huecos (0 %) bastarían 39 dBA.\r\n\r\n"
                                u"FC02 queda tachada: la fachada necesita un RA de 42 dBA (D2m,nT,Atr de 32 dBA, con "
                                u"huecos) y la del catálogo llega a 38 dBA.\r\n\r\nFC03 y FC25 quedan tachadas: en un "
                                u"edificio en altura una fachada de una hoja flanquea las separadoras entre viviendas y debe "
                                u"alcanzar un RA de 47 dBA, y las del catálogo llegan como mucho a 45 dBA.\r\n\r\nFC06 a "
                                u"FC24 y FC26 a FC28 quedan tachadas: la base de datos no tiene fachadas de esos tipos."_s))
        << note.toStdString();

    // On a detached house FC03 stands on the tab's requirement alone.
    buildingType(3);
    queries::Consulta_Paso02(*ctx, 1, 0, 1);
    EXPECT_EQ(facadeButton(3, 1).value(), 0);
    EXPECT_FALSE(queries::struckNote(ctx->req.struck[2][1]).contains(u"FC03"_s));
}

// ---- Why a tab offers no type ---------------------------------------------------------------------

// A tab whose every type falls short keeps the note its step shows, with the requirement it was
// read on; a tab with a type offered keeps none, and the note goes once a type is offered again.
TEST_F(EnvelopeTest, ATabWithEveryTypeStruckKeepsItsNote)
{
    const QString rows = uR"sql(
INSERT INTO Descripciones_Fachadas VALUES (1, 'FC05', 40, 41);
INSERT INTO Descripciones_Fachadas VALUES (2, 'FC04', 44, 46);
INSERT INTO Descripciones_Cubiertas VALUES (1, 'QB01', 41);
INSERT INTO Descripciones_Cubiertas VALUES (2, 'QB14', 39);
INSERT INTO Descripciones_Medianerias VALUES (1, 'ME05', 45, 46);
)sql"_s;
    const QString check = u"; si son correctos, esta base de datos no tiene fachadas para esa exigencia."_s;
    // No roof reaches, whatever the building type: the note does not name it, and tells the best
    // the catalogue reaches there.
    const auto roofNote = [](const QString &best) -> QString {
        return u"Ninguna cubierta de la base de datos alcanza el RA mínimo de 44 dBA que exige esta cubierta (D2m,nT,Atr "
               u"de 37 dBA, sin huecos). Las cubiertas de la base de datos llegan como mucho a "_s
            + best + u".\r\n\r\nCompruebe el ruido exterior del paso 0 y el porcentaje de huecos; si son correctos, esta base "
                     u"de datos no tiene cubiertas para esa exigencia."_s;
    };
    const struct
    {
        const char *what;
        int buildingType;
        const char16_t *typedLd;
        const char16_t *openings;
        std::function<QString(Requirements &)> consult; // runs the query, gives the tab's note
        QString note;
    } cases[] = {
        {"facade offered", 0, u"60", u"20",
         [this](Requirements &r) { queries::Consulta_Paso02(*ctx, 3, 0, 1); return r.facadesNothingOffered[3]; }, {}},
        // Each type's requirement told once: the single-leaf floor of 47 (48 for FC28) where it is
        // above what the others need.
        {"facade, tall building", 0, u"65", u"20",
         [this](Requirements &r) { queries::Consulta_Paso02(*ctx, 3, 0, 1); return r.facadesNothingOffered[3]; },
         u"Ninguna fachada de la base de datos cumple lo que exige esta fachada (D2m,nT,Atr de 32 dBA, con huecos): un "
         u"RA mínimo de 42 dBA, 43 los tipos FC23 a FC27 y, en este tipo de edificio, 47 las demás de una hoja y 48 la "
         u"FC28. Las fachadas de la base de datos llegan como mucho a 46 dBA. Sin huecos (0 %) el RA mínimo bajaría a 39 "
         u"dBA y se ofrecería FC05.\r\n\r\nCompruebe el ruido exterior del paso 0, el tipo de edificio y las respuestas de "
         u"esta pestaña"_s + check},
        {"facade, tall building, above the single-leaf floor", 0, u"75", u"20",
         [this](Requirements &r) { queries::Consulta_Paso02(*ctx, 3, 0, 1); return r.facadesNothingOffered[3]; },
         u"Ninguna fachada de la base de datos cumple lo que exige esta fachada (D2m,nT,Atr de 42 dBA, con huecos): un "
         u"RA mínimo de 51 dBA y 52 los tipos FC23 a FC28. Las fachadas de la base de datos llegan como mucho a 46 dBA."
         u"\r\n\r\nCompruebe el ruido exterior del paso 0, el tipo de edificio y las respuestas de esta pestaña"_s + check},
        {"facade, detached house", 3, u"75", u"0",
         [this](Requirements &r) { queries::Consulta_Paso02(*ctx, 3, 0, 1); return r.facadesNothingOffered[3]; },
         u"Ninguna fachada de la base de datos cumple lo que exige esta fachada (D2m,nT,Atr de 42 dBA, sin huecos): un "
         u"RA mínimo de 49 dBA y 50 los tipos FC23 a FC28. Las fachadas de la base de datos llegan como mucho a 46 dBA."
         u"\r\n\r\nCompruebe el ruido exterior del paso 0 y las respuestas de esta pestaña"_s + check},
        {"roof", 3, u"70", u"0",
         [this](Requirements &r) { queries::Consulta_Paso03(*ctx, 2, 0); return r.roofsNothingOffered[2]; },
         roofNote(u"41 dBA"_s)},
        // A light roof that the false ceiling of a tall or semi-detached building would carry to the
        // minimum: the building type is named as well.
        {"light roof, detached house", 3, u"65", u"8",
         [this](Requirements &r) { queries::Consulta_Paso03(*ctx, 2, 0); return r.roofsNothingOffered[2]; },
         u"Ninguna cubierta de la base de datos alcanza el RA mínimo de 42 dBA que exige esta cubierta (D2m,nT,Atr de "
         u"32 dBA, con huecos). Las cubiertas de la base de datos llegan como mucho a 41 dBA. Sin huecos (0 %) el RA "
         u"mínimo bajaría a 39 dBA y se ofrecerían QB01 y QB14.\r\n\r\nCompruebe el ruido exterior del paso 0, el "
         u"porcentaje de huecos y el tipo de "
         u"edificio del paso 1: en un edificio en altura o de viviendas adosadas, la QB14 lo alcanzaría con los 3 dBA "
         u"del falso techo bajo cubierta que allí se proyecta; si son correctos, esta base de datos no tiene cubiertas "
         u"para esa exigencia."_s},
        {"light roof, tall building", 0, u"70", u"0",
         [this](Requirements &r) { queries::Consulta_Paso03(*ctx, 2, 0); return r.roofsNothingOffered[2]; },
         roofNote(u"42 dBA (39 + 3 del falso techo)"_s)},
        {"roof offered", 3, u"60", u"0",
         [this](Requirements &r) { queries::Consulta_Paso03(*ctx, 2, 0); return r.roofsNothingOffered[2]; }, {}},
        {"party wall", 0, u"60", u"0",
         [this](Requirements &r) { queries::Consulta_Paso04(*ctx, 4); return r.partyWallsNothingOffered[4]; },
         u"Ninguna medianería de la base de datos alcanza el RA de 47 dBA que se exige a una medianería con recintos "
         u"habitables: la mejor llega a 46 dBA.\r\n\r\nSi ningún recinto habitable linda con la medianería, responda "
         u"«No» a la pregunta de esta pestaña: entonces no se le exige aislamiento acústico. Si lo hay, con esta base de datos no se puede "
         u"diseñar: emplee una que tenga medianerías de ese aislamiento."_s},
    };
    for (const auto &c : cases) {
        ctx.reset();
        SetUp();
        database(catalogue + rows);
        buildingType(c.buildingType);
        noise(c.typedLd, false);
        f().Paso02_Text01(3).setText(QString::fromUtf16(c.openings));
        f().Paso03_Text01(2).setText(QString::fromUtf16(c.openings));
        // A note left by an earlier reading goes when a type is offered.
        ctx->req.facadesNothingOffered[3] = ctx->req.roofsNothingOffered[2] = u"antes"_s;
        EXPECT_EQ(c.consult(ctx->req).toStdString(), c.note.toStdString()) << c.what;
    }
}

// ---- Trace blocks ---------------------------------------------------------------------------------

TEST_F(EnvelopeTest, TraceBlocksOnlyWithTheSwitchOn)
{
    database(catalogue);
    noise(u"63", false);
    f().Paso02_Text01(3).setText(u"20"_s);
    f().Paso03_Text01(2).setText(u"20"_s);
    queries::Consulta_Paso02(*ctx, 3, 0, 1);
    queries::Consulta_Paso03(*ctx, 2, 0);
    queries::Consulta_Paso04(*ctx, 4);
    EXPECT_TRUE(trace().isEmpty());

    f().Debuger = true;
    queries.clear();
    queries::Consulta_Paso02(*ctx, 3, 0, 1);
    const QString fc28 = queriesWith(u"'FC28'"_s).value(0);
    queries::Consulta_Paso03(*ctx, 2, 0);
    const QString qb15 = queriesWith(u"'QB15'"_s).value(0);
    queries::Consulta_Paso04(*ctx, 4);
    const QString me07 = queriesWith(u"'ME07'"_s).value(0);
    queries::Consulta_Paso05(*ctx, 1);

    EXPECT_EQ(trace(), u"D2m,nT,Atr = 32\r\nRA mínimo = 42\r\n"
                       "Consulta a base de datos para comprobar si el boton FC28 debe estar o no habilitado - Fachada 3:\r\n"_s
                           + fc28 + u"\r\n\r\n"
                                    "Comprobacion busqueda QB15 - Cubierta 2:\r\n"_s
                           + qb15 + u"\r\nComprobacion busqueda ME7 - Medianeria 4:\r\n"_s + me07 + u"\r\n"_s);
}

} // namespace
