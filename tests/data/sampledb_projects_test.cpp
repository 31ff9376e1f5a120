// Whole projects on the shipped sample database, run by the program itself: for every building
// type, with a single-leaf and a two-leaf-only envelope, with and without a roof, a user answers
// every step of the type's sequence with a solution of the catalogue and reaches the report step.
// Each project is written as a walk and run by the walk program of the program folder.

#include "sampledb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

enum Building { EnAltura = 0, Adosado = 1, AdosadosIndep = 2, Aislado = 3 };

struct Project
{
    Building building;
    bool singleLeaf;
    bool roof;

    std::string name() const
    {
        static const char *names[] = {"EnAltura", "Adosado", "AdosadosIndep", "Aislado"};
        return std::string(names[building]) + (singleLeaf ? "SingleLeaf" : "TwoLeaf") + (roof ? "Roof" : "NoRoof");
    }
};

void PrintTo(const Project &p, std::ostream *os)
{
    *os << p.name();
}

// The walk of one project: the same golden picks for every building type, the steps each type
// runs, and the envelope kind carried through the party wall, the ground wall and the
// installation rooms.
QString walkText(const Project &p)
{
    const bool tall = p.building == EnAltura;
    const bool semi = p.building == Adosado;
    const bool indep = p.building == AdosadosIndep;
    const bool detached = p.building == Aislado;
    QStringList w;
    const auto complete = [&w](int step) {
        w << u"expect state PasoActual = %1"_s.arg(step) << u"expect PasoSiguiente.Enabled = true"_s;
    };

    // Steps 0 and 1: no Ld known, area type 0, no aircraft.
    for (int i = 0; i < 5; ++i)
        w << u"click PasoSiguiente"_s; // the four covers and the project-data form
    w << u"click Paso00_Option01(1)"_s << u"pick Paso00_combo01 0"_s
      << u"click Paso00_Option02(1)"_s << u"click PasoSiguiente"_s
      << u"click Paso01_Option01(%1)"_s.arg(int(p.building)) << u"click PasoSiguiente"_s;

    // Step 2: FC04 on a one-foot brick, or FC05 with a hollow-brick inner leaf.
    w << u"reply ok"_s << u"click PasoSiguiente"_s << u"click Paso02_OptionA(1)"_s << u"pick Paso02_Combo01(1) 1"_s
      << u"type Paso02_Text01(1) 20"_s << u"click Paso02_Option01(1)"_s;
    // Disabled on purpose: types without rows, and half-foot single leaves where 47 dBA is asked.
    for (int n : {18, 20, 22})
        w << u"expect Paso02_FC%1(1).Value = 2"_s.arg(n);
    for (int n : {3, 25})
        w << u"expect Paso02_FC%1(1).Value = %2"_s.arg(n, 2, 10, QChar(u'0')).arg(tall || semi ? 2 : 0);
    w << u"scroll Paso02_VScroll01(1) 1950"_s; // to the second row of types
    if (p.singleLeaf)
        w << u"click Paso02_FC04(1)"_s << u"click ANivel2_Image01"_s << u"pick Paso02_FC_Combo02(1) \"LP(24-28)\""_s;
    else
        w << u"click Paso02_FC05(1)"_s << u"click ANivel2_Image01"_s << u"pick Paso02_FC_Combo01(1) \"LP(11,5-13)\""_s
          << u"pick Paso02_FC_Combo02(1) \"LH(7-9)\""_s;
    w << u"click Paso02_FC_OptBut01_med(1)"_s << u"click fr3_Aceptar"_s;
    complete(2);

    // Step 3: QB01 on a ceramic-vault slab, or no protected room under a roof.
    w << u"reply ok"_s << u"click PasoSiguiente"_s;
    if (p.roof)
        w << u"click Paso03_Option04(1)"_s << u"type Paso03_Text01(1) 0"_s << u"click Paso03_Option01(1)"_s
          << u"expect Paso03_QB06(1).Value = 2"_s // no rows
          << u"click Paso03_QB01(1)"_s << u"click ANivel2_Image01"_s
          << u"pick Paso03_QB_Combo01(1) \"Forjado unidireccional con bovedilla cerámica\""_s << u"click fr3_Aceptar"_s;
    else
        w << u"click Paso03_Option05(1)"_s;
    complete(3);

    // Step 4: a party wall of the envelope's kind.
    if (!detached) {
        w << u"reply ok"_s << u"click PasoSiguiente"_s << u"click Paso04_Option01(1)"_s
          << u"expect Paso04_ME1(1).Value = 2"_s << u"expect Paso04_ME6(1).Value = 2"_s;
        if (p.singleLeaf)
            w << u"click Paso04_OptionA(1)"_s << u"click Paso04_ME3(1)"_s << u"click ANivel2_Image01"_s
              << u"pick Paso04_ME_Combo02(1) \"LP(24-28)\""_s;
        else
            w << u"click Paso04_OptionB(1)"_s << u"click Paso04_ME5(1)"_s << u"click ANivel2_Image01"_s
              << u"pick Paso04_ME_Combo01(1) \"LP(11,5-13)\""_s << u"pick Paso04_ME_Combo02(1) \"LH(7-9)\""_s;
        w << u"click Paso04_ME_Option2(1)"_s << u"click fr3_Aceptar"_s;
        complete(4);
    }

    // Step 5: a single-leaf wall against the ground, or none with a two-leaf envelope.
    w << u"reply ok"_s << u"click PasoSiguiente"_s;
    if (p.singleLeaf)
        w << u"click Paso05_Option01(1)"_s << u"expect Paso05_MT2(1).Value = %1"_s.arg(tall || semi ? 2 : 0)
          << u"click Paso05_MT1(1)"_s << u"click ANivel2_Image01"_s
          << u"pick Paso05_MT_Combo02(1) \"LP(24-28)\""_s << u"click Paso05_MT_Option2(1)"_s << u"click fr3_Aceptar"_s;
    else
        w << u"click Paso05_Option02(1)"_s;
    complete(5);

    // Step 6: SA01.
    w << u"click PasoSiguiente"_s << u"click Paso06_Option01(1)"_s << u"click Paso06_ST1(1)"_s
      << u"click ANivel2_Image01"_s
      << u"pick Paso06_ST_Combo01(1) \"Forjado unidireccional con bovedilla cerámica, canto 25+5\""_s
      << u"click fr3_Aceptar"_s;
    complete(6);

    // Separating walls: PV03 of two ten-centimetre hollow bricks, where the type runs the step.
    const auto pv03 = [&w, &complete](int step, bool asked) {
        const QString s = u"Paso%1"_s.arg(step, 2, 10, QChar(u'0'));
        w << u"click PasoSiguiente"_s;
        if (step == 7)
            w << u"click PasoSiguiente"_s; // the intro
        if (asked)
            w << u"click %1_OptionA(1)"_s.arg(s);
        w << u"click %1_Option01(3)"_s.arg(s) << u"click ANivel2_Image01"_s
          << u"pick %1_PV_Combo02 \"LH(>=10)\""_s.arg(s) << u"pick %1_PV_Combo03 \"LH(>=10)\""_s.arg(s)
          << u"click %1_PV_Opt_med"_s.arg(s) << u"click fr3_Aceptar"_s;
        complete(step);
    };
    if (!detached) {
        pv03(7, !indep);
        if (tall)
            pv03(8, true);
        if (p.roof) {
            pv03(10, !indep);
            if (tall)
                pv03(11, true);
        }
    }

    // Step 13: interior partition type 2 of a seven-to-nine hollow brick.
    w << u"click PasoSiguiente"_s << u"click Paso13_Option01(2)"_s << u"click ANivel2_Image01"_s << u"pick Paso13_PV_Combo03 \"LH(7-9)\""_s
      << u"click Paso13_PV_Opt_med"_s << u"click fr3_Aceptar"_s;
    complete(13);

    // Step 14: the base slab.
    w << u"click PasoSiguiente"_s << u"click PasoSiguiente"_s << u"click Paso14_Option01(0)"_s
      << u"click ANivel2_Image01"_s
      << u"pick Paso14_PH_Combo01 \"Forjado unidireccional con bovedilla cerámica, canto 25+5\""_s
      << u"click fr3_Aceptar"_s;
    complete(14);

    // Step 15: the coverings are found on entry.
    if (tall || semi) {
        w << u"click PasoSiguiente"_s;
        complete(15);
    }

    // Step 17b: tab 1 configuration B next to the envelope's facade kind, tab 2 configuration D.
    w << u"click PasoSiguiente"_s << u"reply ok"_s << u"click PasoSiguiente"_s;
    for (int tab : {1, 2}) {
        if (tab == 2)
            w << u"tab Paso17b_TabStrip01 2"_s;
        if (tall || semi)
            w << u"click Paso17b_Option01(%1)"_s.arg(tab);
        if (tab == 1)
            w << u"click Paso17b_RI2(1)"_s << (p.singleLeaf ? u"click Paso17b_Option03(1)"_s : u"click Paso17b_Option04(1)"_s);
        else
            w << u"click Paso17b_RI4(2)"_s;
    }
    complete(20);

    w << u"click PasoSiguiente"_s << u"expect state PasoActual = 19"_s << u"expect FramePaso(19).Visible = true"_s;
    return w.join(u'\n') + u'\n';
}

std::vector<Project> projects()
{
    std::vector<Project> list;
    for (Building b : {EnAltura, Adosado, AdosadosIndep, Aislado})
        for (bool single : {false, true})
            for (bool roof : {false, true})
                list.push_back({b, single, roof});
    return list;
}

class SampleDatabaseProjects : public ::testing::TestWithParam<Project>
{
};

TEST_P(SampleDatabaseProjects, ReachTheReportStep)
{
    const Project &p = GetParam();
    const QString program = QFileInfo(sampledb::databasePath()).dir().filePath(u"walk"_s);
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString() << " is not built";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QString::fromStdString(p.name()) + u".walk"_s);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(walkText(p).toUtf8());
    }
    QProcess walk;
    walk.setProcessChannelMode(QProcess::MergedChannels);
    walk.setWorkingDirectory(QFileInfo(program).path());
    walk.start(program, {file});
    ASSERT_TRUE(walk.waitForFinished(-1));
    const QString output = QString::fromUtf8(walk.readAll());
    EXPECT_EQ(walk.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(walk.exitCode(), 0) << output.toStdString() << "\nthe walk:\n" << walkText(p).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Projects, SampleDatabaseProjects, ::testing::ValuesIn(projects()),
                         [](const ::testing::TestParamInfo<Project> &info) { return info.param.name(); });

} // namespace
