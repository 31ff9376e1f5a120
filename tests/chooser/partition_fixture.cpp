/*
 * Gives the partition page tests a small wall catalogue of their own and the helpers to start the
 * program on it. The rows come in two sets: those loaded before the start, and those that the
 * start-up check would refuse and that are therefore held back until after it. Once the program
 * has started, each query it runs is noted in a list shared by the fixture, which a test reads and
 * empties to see what a page asked the catalogue. Tests call startWith() first, since the query
 * record depends on it.
 */
#include "partition_fixture.h"

using namespace Qt::Literals::StringLiterals;

// Replaces the table's content instead of adding to it, so results depend on these rows alone. The
// text ends with a complete statement, which lets startWith() append a test's own SQL. Many rows
// leave the maximum NULL, so pages meet walls with and without one. The IDs skip numbers that the
// refused rows take, such as 4, 5 and 14.
QString partitionCatalogue()
{
    // The doubled quote in 'LHX''O' is SQL's way of writing one quote: the stored leaf is LHX'O,
    // which breaks any query that pastes the name in unescaped.
    return uR"sql(
DELETE FROM Descripciones_Part_vert;
INSERT INTO Descripciones_Part_vert (ID, Codigo_solucion_tipo, H1, H2, H3, Codigo_subtipos,
  Masa_Pared_completa_Minima, Masa_Pared_completa_Media, Masa_Pared_completa_Maximo,
  RA_Pared_completa_Minima, RA_Pared_completa_Media, RA_Pared_completa_Maximo,
  Masa_H1_Minima, Masa_H1_Media, Masa_H1_Maxima, RA_H1_Minima, RA_H1_Media, RA_H1_Maxima,
  Masa_H2_Minima, Masa_H2_Media, Masa_H2_Maxima, RA_H2_Minima, RA_H2_Media, RA_H2_Maxima) VALUES
  (1, 'PV01', 'BC14', NULL, NULL, 'PV01.1', 155, 170, 185, 41, 43, 44, 140, 155, 170, 41, 41, 43, NULL, NULL, NULL, NULL, NULL, NULL),
  (2, 'PV01', 'LH(7-9)', NULL, NULL, 'PV01.2', 95, 102, NULL, 32, 33, NULL, 80, 87, NULL, 31, 32, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (3, 'PV01', 'LHGF(5-6)', NULL, NULL, 'PV01.3', 78, 83, 90, 36, 37, 38, 63, 68, 75, 35, 35, 36, NULL, NULL, NULL, NULL, NULL, NULL),
  (10, 'PV02', 'LP(11,5-13)', NULL, NULL, 'PV02.1', 145, 160, 175, 41, 42, 43, 130, 145, 160, 40, 41, 42, NULL, NULL, NULL, NULL, NULL, NULL),
  (11, 'PV02', 'LM(11,5-13)', NULL, NULL, 'PV02.2', 220, 240, NULL, 45, 50, NULL, 205, 225, NULL, 44, 49, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (12, 'PV02', 'LP(24-28)', NULL, NULL, 'PV02.3', 280, 310, 340, 51, 52, 54, 265, 295, 325, 50, 52, 53, NULL, NULL, NULL, NULL, NULL, NULL),
  (13, 'PV02', 'LP(11,5-13) + LP(11,5-13)', NULL, NULL, 'PV02.4', 270, 300, NULL, 50, 52, NULL, 245, 275, NULL, 49, 51, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (16, 'PV02', 'LHX''O', NULL, NULL, 'PV02.7', 250, 260, 270, 55, 56, 57, 250, 260, 270, 55, 56, 57, NULL, NULL, NULL, NULL, NULL, NULL),
  (20, 'PV03', 'LH(7-9)', 'LH(7-9)', NULL, 'PV03.1', 150, 160, NULL, 45, 50, NULL, 75, 80, NULL, 36, 37, NULL, 75, 80, NULL, 36, 37, NULL),
  (21, 'PV03', 'LH(7-9)', 'LHGF(5-6)', NULL, 'PV03.2', 140, 150, 160, 40, 41, 42, 75, 80, 85, 36, 37, 37, 63, 68, 75, 35, 35, 36),
  (22, 'PV03', 'LH(>=10)', 'LH(>=10)', NULL, 'PV03.3', 200, 220, 240, 54, 56, 57, 100, 110, 120, 38, 39, 40, 100, 110, 120, 38, 39, 40),
  (30, 'PV04', 'LP(11,5-13)', 'LH(7-9)', NULL, 'PV04.1', 210, 232, 255, 55, 57, 58, 130, 145, 160, 40, 41, 42, 80, 87, 95, 37, 37, 38),
  (31, 'PV04', 'LM(11,5-13)', 'LH(7-9)', NULL, 'PV04.2', 285, 312, 335, 60, 62, 63, 205, 225, 240, 46, 47, 48, 80, 87, 95, 37, 37, 38),
  (32, 'PV04', 'LM(11,5-13)', 'LHGF(5-6)', NULL, 'PV04.3', 250, 260, NULL, 43, 44, NULL, 200, 210, NULL, 44, 45, NULL, 63, 68, NULL, 35, 35, NULL),
  (33, 'PV04', 'LHGF(5-6)', 'LH(7-9)', NULL, 'PV04.4', 150, 160, NULL, 50, 51, NULL, 63, 68, NULL, 35, 35, NULL, 80, 87, NULL, 37, 37, NULL),
  (34, 'PV04', 'LH(>=10)', 'LH(7-9)', NULL, 'PV04.5', 180, 197, 215, 52, 53, 54, 100, 110, 120, 43, 43, 44, 80, 87, 95, 37, 37, 38),
  (40, 'PV05', 'LH(7-9)', 'LP(11,5-13)', 'LH(7-9)', 'PV05.1', 275, 304, 335, 61, 62, 64, 80, 87, 95, 37, 37, 38, 115, 130, 145, 39, 40, 41),
  (41, 'PV05', 'LH(7-9)', 'LP(11,5-13)', 'LHGF(5-6)', 'PV05.2', 241, 266, NULL, 58, 60, NULL, 80, 87, NULL, 37, 37, NULL, 115, 130, NULL, 39, 40, NULL),
  (42, 'PV05', 'LH(7-9)', 'LM(11,5-13)', 'LH(7-9)', 'PV05.3', 350, 384, NULL, 64, 66, NULL, 80, 87, NULL, 37, 37, NULL, 190, 210, NULL, 45, 46, NULL);
)sql"_s;
}

// Each row lacks something a page needs: the first leaf (4, 14, 15), the subtype code (5, 17, 18),
// the second leaf of a PV03 (23) or the third of a PV05 (43, 44). Both NULL and the empty string
// occur, as SQL tells them apart. The rows only add to the catalogue, so their IDs must stay clear
// of it.
QString partitionRowsTheCheckRefuses()
{
    return uR"sql(
INSERT INTO Descripciones_Part_vert (ID, Codigo_solucion_tipo, H1, H2, H3, Codigo_subtipos,
  Masa_Pared_completa_Minima, Masa_Pared_completa_Media, Masa_Pared_completa_Maximo,
  RA_Pared_completa_Minima, RA_Pared_completa_Media, RA_Pared_completa_Maximo,
  Masa_H1_Minima, Masa_H1_Media, Masa_H1_Maxima, RA_H1_Minima, RA_H1_Media, RA_H1_Maxima,
  Masa_H2_Minima, Masa_H2_Media, Masa_H2_Maxima, RA_H2_Minima, RA_H2_Media, RA_H2_Maxima) VALUES
  (4, 'PV01', NULL, NULL, NULL, 'PV01.4', 78, 83, 90, 36, 37, 38, 63, 68, 75, 35, 35, 36, NULL, NULL, NULL, NULL, NULL, NULL),
  (5, 'PV01', 'SIN CODIGO', NULL, NULL, NULL, 78, 83, 90, 36, 37, 38, 63, 68, 75, 35, 35, 36, NULL, NULL, NULL, NULL, NULL, NULL),
  (14, 'PV02', NULL, NULL, NULL, 'PV02.5', 300, 320, 340, 60, 60, 60, 300, 320, 340, 60, 60, 60, NULL, NULL, NULL, NULL, NULL, NULL),
  (15, 'PV02', '', NULL, NULL, 'PV02.6', 300, 320, 340, 60, 60, 60, 300, 320, 340, 60, 60, 60, NULL, NULL, NULL, NULL, NULL, NULL),
  (17, 'PV02', 'SIN CODIGO', NULL, NULL, NULL, 300, 320, 340, 60, 60, 60, 300, 320, 340, 60, 60, 60, NULL, NULL, NULL, NULL, NULL, NULL),
  (18, 'PV02', 'SIN CODIGO', NULL, NULL, '', 300, 320, 340, 60, 60, 60, 300, 320, 340, 60, 60, 60, NULL, NULL, NULL, NULL, NULL, NULL),
  (23, 'PV03', 'LH(>=10)', NULL, NULL, 'PV03.4', 200, 220, 240, 60, 60, 60, 100, 110, 120, 38, 39, 40, NULL, NULL, NULL, NULL, NULL, NULL),
  (43, 'PV05', 'LHGF(5-6)', 'LP(11,5-13)', NULL, 'PV05.4', 241, 266, NULL, 58, 60, NULL, 63, 68, NULL, 35, 35, NULL, 115, 130, NULL, 39, 40, NULL),
  (44, 'PV05', 'LH(7-9)', 'LP(11,5-13)', '', 'PV05.5', 241, 266, NULL, 58, 60, NULL, 80, 87, NULL, 37, 37, NULL, 115, 130, NULL, 39, 40, NULL);
)sql"_s;
}

// Both texts must be in place before start(). The assertion leaves only this function when the
// start fails, so a calling SetUp goes on unless it checks for the failure itself.
void PartitionTest::startWith(const QString &extraSql, const QString &refusedSql)
{
    changeDatabase(partitionCatalogue() + extraSql);
    servedAfterStart = partitionRowsTheCheckRefuses() + refusedSql;
    ASSERT_TRUE(start());
    // Set after the start, so the start-up's own queries are not recorded. The observer keeps a
    // pointer to the fixture.
    ctx->cnn.setQueryObserver([this](const QString &sql) { queries << sql; });
}

// Returns the catalogue queries since the previous call, in the order they ran. Reading them
// empties the whole record, including queries on other tables, so call it once before an action to
// drop what came earlier and once after it.
QStringList PartitionTest::catalogueQueries()
{
    QStringList out;
    for (const QString &q : std::as_const(queries))
        if (q.contains(u"Descripciones_Part_vert"_s))
            out << q;
    queries.clear();
    return out;
}

// The order is minimum, medium, maximum, so a test can use the position as the level. The buttons
// belong to the current form and must not be kept beyond it.
std::array<ui::OptionButton *, 3> PartitionTest::levels(int paso)
{
    chooser::Form3 &w = f();
    switch (paso) {
    case 7: return {&w.Paso07_PV_Opt_min, &w.Paso07_PV_Opt_med, &w.Paso07_PV_Opt_max};
    case 8: return {&w.Paso08_PV_Opt_min, &w.Paso08_PV_Opt_med, &w.Paso08_PV_Opt_max};
    case 10: return {&w.Paso10_PV_Opt_min, &w.Paso10_PV_Opt_med, &w.Paso10_PV_Opt_max};
    // Stands for step 11, but any other number lands here too: 13 would give step 11's buttons
    // without an error.
    default: return {&w.Paso11_PV_Opt_min, &w.Paso11_PV_Opt_med, &w.Paso11_PV_Opt_max};
    }
}
