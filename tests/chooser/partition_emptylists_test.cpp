// Partition pages whose lists come back empty: a page with nothing to choose tells the user and
// closes the chooser (it has no other way out), and is built afresh on its next opening; a leaf
// that leads to no subtype is never listed.

#include "partition_fixture.h"

#include "chooser/partitionwallpage.h"
#include "queries/requirements.h"
#include "shell/noticewindow.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// No interior partition of leaf BC14, no TIPO B wall reaching 44 dBA on leaf H1, and a PV05 wall
// whose second leaf is missing (which the start-up check refuses: served after it).
const QString gaps = uR"sql(
DELETE FROM Descripciones_Part_vert WHERE H1 = 'BC14';
DELETE FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo = 'PV04' AND H1 IN ('LM(11,5-13)', 'LH(>=10)');
)sql"_s;
const QString missingLeaf = uR"sql(
INSERT INTO Descripciones_Part_vert (ID, Codigo_solucion_tipo, H1, H2, H3, Codigo_subtipos,
  Masa_Pared_completa_Minima, Masa_Pared_completa_Media, Masa_Pared_completa_Maximo,
  RA_Pared_completa_Minima, RA_Pared_completa_Media, RA_Pared_completa_Maximo,
  Masa_H2_Minima, Masa_H2_Media, Masa_H2_Maxima, RA_H2_Minima, RA_H2_Media, RA_H2_Maxima) VALUES
  (47, 'PV05', 'LHGF(7-9)', NULL, NULL, 'PV05.7', 200, 210, NULL, 50, 52, NULL, 100, 110, NULL, 40, 41, NULL);
)sql"_s;

const QString toldEmpty = u"No hay en la base de datos ningún subtipo de este tipo de solución que cumpla la exigencia."_s;

class EmptyPartitionLists : public PartitionTest
{
protected:
    void SetUp() override
    {
        PartitionTest::SetUp();
        startWith(gaps, missingLeaf);
        buildingType(0);
        main().Paso17b_Option04(1).setValue(true);
        ctx->state.Paso14_PH_temp = u"lho"_s;
    }

    // The user was told and the chooser closed; the step it served was re-checked.
    void toldAndClosed(int checked, int paso, const char *what)
    {
        EXPECT_EQ(checked, paso) << what;
        EXPECT_TRUE(modal.opened().mid(modal.opened().size() - 2).contains(u"Form4"_s)) << what;
        EXPECT_TRUE(ctx->form4->Avisos_Texto.contains(toldEmpty)) << what;
        EXPECT_FALSE(f().visible()) << what;
    }
};

TEST_F(EmptyPartitionLists, APageWithNothingToChooseIsToldClosedAndBuiltAgainNextTime)
{
    ProjectState &s = ctx->state;
    Requirements &r = ctx->req;
    const struct
    {
        const char *what;
        int paso, type;
        int &remembered;
        std::function<void()> requirement; // set before each opening: a reset recomputes the lists
    } cases[] = {
        {"step 8, PV03 above every subtype", 8, 3, s.Paso08.PV_Familia,
         [&r] { r.Paso08_Consulta1_PV03_Ra_Pared = {0, 99, 0, 0, 0}; }},
        {"step 11, PV04 above every leaf H1", 11, 4, s.Paso11.PV_Familia,
         [&r] { r.Paso11_Consulta1_PV04y5_Ra_Pared = {0, 99, 0, 0}; }},
        {"step 13, type 1 without BC14", 13, 1, s.Paso13_PV_Familia, [] {}},
    };
    for (const auto &c : cases) {
        for (int opening = 1; opening <= 2; ++opening) {
            c.requirement();
            modal.reply(u"ok"_s);
            toldAndClosed(open(c.paso, 0, c.type, [this] { EXPECT_FALSE(f().visible()); }), c.paso, c.what);
            EXPECT_EQ(c.remembered, 0) << c.what;
        }
    }
}

TEST_F(EmptyPartitionLists, AnAnswerOrAWallTypeWithNothingToChooseIsNotOffered)
{
    // No PV02 reaches 99: the shared-wall question is not asked, the walls of the other answer
    // are offered at once.
    ctx->req.Paso07_Consulta1_PV02noZC_Ra_Pared = {0, 48, 0};
    ctx->req.Paso07_Consulta1_PV02siZC_Ra_Pared = {0, 99, 0};
    open(7, 0, 2, [&] {
        chooser::Form3 &w = f();
        EXPECT_FALSE(w.Paso07_PV_FrameAA.visible());
        EXPECT_EQ(w.Paso07_PV02_Resp, 7);
        EXPECT_TRUE(w.visible());
        EXPECT_GT(w.Paso07_PV_Combo03.listCount(), 0);
    });

    // TIPO B without a leaf H1 that reaches 44: struck as the page opens, the page says why;
    // a click only beeps. TRIPLE is chosen as usual.
    open(20, 1, 2, [&] {
        chooser::Form3 &w = f();
        EXPECT_EQ(w.Frame_Paso17b_Opciones1(1).value(), 2);
        EXPECT_TRUE(w.Frame_Paso17b_Nota(1).visible());
        EXPECT_TRUE(w.Frame_Paso17b_Nota(1).caption().startsWith(u"PV04 (TIPO B) queda tachada"_s));
        click(w.Frame_Paso17b_Opciones1(1));
        EXPECT_FALSE(w.Frame_Paso17b_A2(1).visible());
        click(w.Frame_Paso17b_Opciones2(1));
        EXPECT_TRUE(w.visible());
        EXPECT_FALSE(w.Frame_Paso17b_Nota(1).visible());
        EXPECT_EQ(w.Frame_Paso17b_Opciones1(1).value(), 2);
        EXPECT_GT(w.Paso17b_Combo01(1).listCount(), 0);
    });
}

// A first leaf whose only subtype lacks its second leaf leads nowhere: the lists leave it out.
TEST_F(EmptyPartitionLists, ALeafWithNothingAfterItIsNotListed)
{
    ctx->req.Paso07_Consulta1_PV04y5_Ra_Pared = {0, 38, 0, 0, 0};
    open(7, 0, 5, [&] {
        chooser::Form3 &w = f();
        EXPECT_FALSE(items(w.Paso07_PV_Combo01).contains(u"LHGF(7-9)"_s));
        pick(w.Paso07_PV_Combo01, u"LH(7-9)"_s);
        EXPECT_GT(w.Paso07_PV_Combo02.listCount(), 0);
    });
    open(20, 1, 2, [&] {
        chooser::Form3 &w = f();
        click(w.Frame_Paso17b_Opciones2(1));
        EXPECT_GT(w.Paso17b_Combo01(1).listCount(), 0);
        EXPECT_FALSE(items(w.Paso17b_Combo01(1)).contains(u"LHGF(7-9)"_s));
    });
}

// Accept on the installation-room page needs a covering combination: a room without any is told
// and closed as its page opens, instead of leaving the user only the program's exit; a wall type
// without any is struck as the page opens, and the page says why.
class RoomsWithoutCombinations : public PartitionTest
{
protected:
    void SetUp() override
    {
        PartitionTest::SetUp();
        startWith(u"DELETE FROM RI_PL_Hori WHERE Campo4 = 'TIPO B';"_s);
        buildingType(0);
        main().Paso17b_Option04(1).setValue(true);
    }
};

TEST_F(RoomsWithoutCombinations, ARoomWithoutAnyIsToldAndClosedAWallWithoutAnyIsStruck)
{
    // No slab chosen on step 14: no row of the table fits, whatever the wall.
    modal.reply(u"ok"_s);
    EXPECT_EQ(open(20, 1, 2, [this] { EXPECT_FALSE(f().visible()); }), 20);
    EXPECT_TRUE(modal.opened().contains(u"Form4"_s));
    // The note of both wall types struck, with what to do.
    EXPECT_EQ(ctx->form4->Avisos_Texto,
              u"PV04 (TIPO B) y PV05 (TRIPLE) quedan tachadas: la base de datos no tiene ninguna combinación de "
              u"recubrimientos para este recinto con esas separadoras.\r\n\r\nRevise las respuestas del recinto o los "
              u"pasos anteriores, o emplee una base de datos más completa."_s);
    EXPECT_EQ(ctx->state.Paso17b_Familia[1], 0);

    ctx->state.Paso14_PH_temp = u"lho"_s;
    open(20, 1, 2, [&] {
        chooser::Form3 &w = f();
        EXPECT_TRUE(w.visible());
        // TIPO B: leaves, but no combination; struck, and the page says so.
        EXPECT_EQ(w.Frame_Paso17b_Opciones1(1).value(), 2);
        EXPECT_EQ(w.Frame_Paso17b_Nota(1).caption(),
                  u"PV04 (TIPO B) queda tachada: la base de datos no tiene ninguna combinación de recubrimientos "
                  u"para este recinto con esa separadora."_s);
        click(w.Frame_Paso17b_Opciones2(1));
        EXPECT_GT(w.Frame_Paso17b_Combo1(1).listCount(), 0);
    });
    EXPECT_EQ(ctx->state.Paso17b_Familia[1], 2);
}

} // namespace
