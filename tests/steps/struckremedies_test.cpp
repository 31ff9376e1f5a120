// Every remedy a struck type's note tells, followed as a user follows it, offers the type it names:
// a table of walks on the sample catalogue (or a changed copy), each to the note, whose words the
// line "# remedy: …" gives, and on through the remedy to the type offered. The remedies of a roof
// the under-roof tables lack and of the types a common-zone step's dwellings' wall closes are
// followed in the walks roof_untabulated_under_roof and catalogues/common_zone_facade_previous_wall.

#include "app/walkrunner.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/noticewindow.h"

#include "databasefile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

// ---- Walk fragments ------------------------------------------------------------------------------

// The covers, the project data and step 0: the acoustic area of 55 dBA, no aircraft.
const QString toStepOne = uR"w(click PasoSiguiente
click PasoSiguiente
click PasoSiguiente
click PasoSiguiente
click PasoSiguiente
click Paso00_Option01(1)
pick Paso00_combo01 0
click Paso00_Option02(1)
click PasoSiguiente
)w"_s;

// Step 2 from its intro: FC05 with 20 % openings, mean values.
const QString facadeFC05 = uR"w(reply ok
click PasoSiguiente
click Paso02_OptionA(1)
pick Paso02_Combo01(1) 1
type Paso02_Text01(1) 20
click Paso02_Option01(1)
scroll Paso02_VScroll01(1) 1950
click Paso02_FC05(1)
click ANivel2_Image01
pick Paso02_FC_Combo01(1) "LP(11,5-13)"
pick Paso02_FC_Combo02(1) "LH(7-9)"
click Paso02_FC_OptBut01_med(1)
click fr3_Aceptar
)w"_s;

// Step 2 of a detached house: the single-leaf FC25.
const QString facadeFC25 = uR"w(reply ok
click PasoSiguiente
click Paso02_OptionA(1)
pick Paso02_Combo01(1) 1
type Paso02_Text01(1) 20
click Paso02_Option03(1)
scroll Paso02_VScroll03(1) 4470
click Paso02_FC25(1)
click ANivel2_Image01
pick Paso02_FC_Combo02(1) "LP(11,5-13)"
click Paso02_FC_OptBut01_med(1)
click fr3_Aceptar
)w"_s;

// Steps 4 to 6 answered "No", into step 7 past its intro.
const QString noWallsToStepSeven = uR"w(reply ok
click PasoSiguiente
click Paso04_Option02(1)
reply ok
click PasoSiguiente
click Paso05_Option02(1)
click PasoSiguiente
click Paso06_Option02(1)
click PasoSiguiente
click PasoSiguiente
)w"_s;

// Steps 3 to 6 answered "No", into step 7 past its intro.
const QString noRoofToStepSeven = uR"w(reply ok
click PasoSiguiente
click Paso03_Option05(1)
)w"_s + noWallsToStepSeven;

// Steps 3 to 6 answered with the roof QB01 and "No" to the rest, into step 7 past its intro.
const QString roofQB01ToStepSeven = uR"w(reply ok
click PasoSiguiente
click Paso03_Option04(1)
type Paso03_Text01(1) 0
click Paso03_Option01(1)
click Paso03_QB01(1)
click ANivel2_Image01
pick Paso03_QB_Combo01(1) "Forjado unidireccional con bovedilla cerámica"
click fr3_Aceptar
)w"_s + noWallsToStepSeven;

const QString tallToStepSeven = toStepOne + u"click Paso01_Option01(0)\nclick PasoSiguiente\n"_s + facadeFC05 + noRoofToStepSeven;
const QString tallUnderRoofToStepSeven = toStepOne + u"click Paso01_Option01(0)\nclick PasoSiguiente\n"_s + facadeFC05
    + roofQB01ToStepSeven;

QString wallStep(int paso)
{
    return u"Paso%1"_s.arg(paso, 2, 10, QLatin1Char('0'));
}

// A PV03 on a wall step for a room of the depth given; no depth: «No», no protected room.
QString pv03(int paso, const QString &depth)
{
    const QString answer = depth.isEmpty() ? u"click %1_OptionA(1)\n"_s : u"click %1_OptionA(0)\ntype %1_Text01 %2\n"_s;
    const QString section = u"click %1_Option01(3)\nclick ANivel2_Image01\npick %1_PV_Combo02 \"LH(>=10)\"\n"
                            u"pick %1_PV_Combo03 \"LH(>=10)\"\nclick %1_PV_Opt_med\nclick fr3_Aceptar\n"_s;
    return QString(answer + section).arg(wallStep(paso), depth);
}

// A PV02 on a wall step, with the answer given to the shared-wall question of steps 7 and 10 (none:
// not asked), and the leaf picked: a list index or a quoted item.
QString pv02On(int paso, const QString &answer, const QString &leaf = u"0"_s)
{
    const QString p = wallStep(paso);
    return u"click %1_Option01(2)\nclick ANivel2_Image01\n"_s.arg(p)
        + (answer.isEmpty() ? QString() : u"click %1_PV02_R1(%2)\n"_s.arg(p).arg(answer == u"Sí"_s ? 0 : 1))
        + u"pick %1_PV_Combo03 %2\nclick %1_PV_Opt_med\nclick fr3_Aceptar\n"_s.arg(p, leaf);
}

// Step 8 answered "Sí" with the depth given.
QString stepEight(const QString &depth)
{
    return u"click PasoSiguiente\nclick Paso08_OptionA(0)\ntype Paso08_Text01 "_s + depth + u"\n"_s;
}

// Steps 3 to 17b of a detached house with the roof QB12 over an installation room of
// configuration A next to a single-leaf element.
const QString detachedUnderQB12 = uR"w(reply ok
click PasoSiguiente
click Paso03_Option04(1)
type Paso03_Text01(1) 0
click Paso03_Option02(1)
scroll Paso03_VScroll02(1) 5000
click Paso03_QB12(1)
click ANivel2_Image01
pick Paso03_QB_Combo01(1) 0
click fr3_Aceptar
)w"_s;

const QString detachedFromStepFiveToRoom = uR"w(reply ok
click PasoSiguiente
click Paso05_Option02(1)
click PasoSiguiente
click Paso06_Option02(1)
click PasoSiguiente
click Paso13_Option01(2)
click ANivel2_Image01
pick Paso13_PV_Combo03 "LH(7-9)"
click Paso13_PV_Opt_med
click fr3_Aceptar
click PasoSiguiente
click PasoSiguiente
click Paso14_Option01(0)
click ANivel2_Image01
pick Paso14_PH_Combo01 "Losa maciza de hormigón armado, canto 20"
click fr3_Aceptar
click PasoSiguiente
reply ok
click PasoSiguiente
click Paso17b_RI1(1)
click Paso17b_Option03(1)
click Paso17b_Option05(1)
)w"_s;

const QString roomUnderQB12 = toStepOne + u"click Paso01_Option01(3)\nclick PasoSiguiente\n"_s + facadeFC25 + detachedUnderQB12
    + detachedFromStepFiveToRoom + u"reply ok\nclick ANivel2_Image01\n"_s;

// ---- The table -----------------------------------------------------------------------------------

struct Remedy
{
    const char *name;
    QString walk; // "# catalogue: SQL" lines change a copy of the sample; "# remedy: WORDS" follows the note
};

const Remedy remedies[] = {
    // A tab whose facades all fall short: without openings the types named are offered.
    {"facades_without_openings",
     u"# catalogue: UPDATE Descripciones_Fachadas SET RA_completa_Minima = MIN(RA_completa_Minima, 39), "
     u"RA_completa_Media = MIN(RA_completa_Media, 39);\n"_s
         + toStepOne
         + uR"w(click Paso01_Option01(3)
click PasoSiguiente
reply ok
click PasoSiguiente
click Paso02_OptionA(1)
pick Paso02_Combo01(1) 1
type Paso02_Text01(1) 20
# remedy: Sin huecos (0 %) el RA mínimo bajaría a 37 dBA y se ofrecerían FC01 a FC17
key Paso02_Text01(1) Backspace
key Paso02_Text01(1) Backspace
type Paso02_Text01(1) 0
expect Paso02_FC05(1).Value = 0
expect Paso02_FC09(1).Value = 0
)w"_s},
    // A light roof of a detached house: without openings, or on a building type with a false ceiling.
    {"roof_without_openings",
     toStepOne + u"click Paso01_Option01(3)\nclick PasoSiguiente\n"_s + facadeFC25 + uR"w(reply ok
click PasoSiguiente
click Paso03_Option04(1)
type Paso03_Text01(1) 20
click Paso03_Option02(1)
# remedy: QB15 queda tachada: la cubierta necesita un RA de 40 dBA (D2m,nT,Atr de 30 dBA, con huecos) y la del catálogo llega a 38 dBA. Sin huecos (0 %) bastarían 37 dBA.
key Paso03_Text01(1) Backspace
key Paso03_Text01(1) Backspace
type Paso03_Text01(1) 0
expect Paso03_QB15(1).Value = 0
)w"_s},
    {"roof_building_type",
     toStepOne + u"click Paso01_Option01(3)\nclick PasoSiguiente\n"_s + facadeFC25 + uR"w(reply ok
click PasoSiguiente
click Paso03_Option04(1)
type Paso03_Text01(1) 20
click Paso03_Option02(1)
# remedy: En un edificio en altura o en una vivienda adosada se alcanzaría con los 3 dBA del falso techo bajo cubierta.
click Menu_Pasos(1)
reply yes
click Paso01_Option01(1)
click PasoSiguiente
)w"_s + facadeFC05 + uR"w(reply ok
click PasoSiguiente
click Paso03_Option04(1)
type Paso03_Text01(1) 20
click Paso03_Option02(1)
expect Paso03_QB15(1).Value = 0
)w"_s},
    // MT 02 below the 47 dBA of a tall building: a detached house asks it no RA.
    {"ground_wall_building_type",
     toStepOne + u"click Paso01_Option01(0)\nclick PasoSiguiente\n"_s + facadeFC05 + uR"w(reply ok
click PasoSiguiente
click Paso03_Option05(1)
reply ok
click PasoSiguiente
click Paso04_Option02(1)
reply ok
click PasoSiguiente
click Paso05_Option01(1)
# remedy: MT 02 queda tachado: ningún subtipo de la base de datos alcanza el RA de 47 dBA que se exige a este muro en este tipo de edificio (el mejor llega a 46 dBA). En una vivienda adosada independiente o aislada no se le exige RA.
click Menu_Pasos(1)
reply yes
click Paso01_Option01(3)
click PasoSiguiente
)w"_s + facadeFC05 + uR"w(reply ok
click PasoSiguiente
click Paso03_Option05(1)
reply ok
click PasoSiguiente
expect state PasoActual = 5
click Paso05_Option01(1)
expect Paso05_MT2(1).Value = 0
)w"_s},
    // ME01 below 47 dBA: a party wall without habitable rooms asks nothing, and the step completes.
    {"party_wall_without_habitable_rooms",
     toStepOne + u"click Paso01_Option01(0)\nclick PasoSiguiente\n"_s + facadeFC05 + uR"w(reply ok
click PasoSiguiente
click Paso03_Option05(1)
reply ok
click PasoSiguiente
click Paso04_Option01(1)
click Paso04_OptionA(1)
# remedy: ME01 queda tachada: una medianería con recintos habitables necesita un RA de 47 dBA y la del catálogo llega a 45 dBA. Si ningún recinto habitable linda con la medianería, responda «No» a la pregunta de esta pestaña: entonces no se le exige aislamiento acústico.
click Paso04_Option02(1)
expect PasoSiguiente.Enabled = true
)w"_s},
    // Step 8 after a PV03 on step 7: the PV02 with «Sí».
    {"common_zone_pv02_with_yes",
     tallToStepSeven + pv03(7, u"3.6"_s) + stepEight(u"3"_s) + uR"w(# remedy: PV02 queda tachada: esa separadora la deja fuera. Para ofrecerla, elija en el paso 7 la PV02 respondiendo «Sí» a si la separadora con zona común será también PV02.
click Menu_Pasos(7)
reply yes
)w"_s + pv02On(7, u"Sí"_s)
         + stepEight(u"3"_s) + u"expect Paso08_Option01(2).Value = 0\n"_s},
    // Step 8 after a PV02 on step 7 for a room of 3 m, which the question is not asked for.
    {"common_zone_pv02_question_asked_from_3.5_m",
     tallToStepSeven + u"click Paso07_OptionA(0)\ntype Paso07_Text01 3\n"_s + pv02On(7, {}) + stepEight(u"3"_s)
         // The question was not asked: the note names no answer to it.
         + uR"w(expect TitPaso(30).Caption = "La PV02 elegida en el paso 7 deja en este paso solo las PV04 y PV05.\r\n\r\nPV02 queda tachada: esa separadora la deja fuera. Para ofrecerla, elija en el paso 7 la PV02 respondiendo «Sí» a si la separadora con zona común será también PV02 (pregunta que solo se hace con un recinto de al menos 3,5 m de profundidad en el paso 7).\r\n\r\nPV03 queda tachada: esa separadora la deja fuera. Para ofrecerla, elija en el paso 7 una PV03, PV04 o PV05."
# remedy: Para ofrecerla, elija en el paso 7 la PV02 respondiendo «Sí» a si la separadora con zona común será también PV02 (pregunta que solo se hace con un recinto de al menos 3,5 m de profundidad en el paso 7).
click Menu_Pasos(7)
reply yes
type Paso07_Text01 .6
)w"_s + pv02On(7, u"Sí"_s)
         + stepEight(u"3"_s) + u"expect Paso08_Option01(2).Value = 0\n"_s},
    // Step 8 after a PV02 with «Sí»: a PV03, PV04 or PV05 opens PV03; «No» PV04 and PV05.
    {"common_zone_pv03",
     tallToStepSeven + u"click Paso07_OptionA(0)\ntype Paso07_Text01 3.6\n"_s + pv02On(7, u"Sí"_s) + stepEight(u"3"_s)
         + uR"w(# remedy: Para ofrecerlas, elija en el paso 7 una PV03, PV04 o PV05 (la PV04 y la PV05 también con la PV02 respondiendo «No» a si la separadora con zona común será también PV02).
click Menu_Pasos(7)
reply yes
click Paso07_Option01(3)
click ANivel2_Image01
pick Paso07_PV_Combo02 "LH(>=10)"
pick Paso07_PV_Combo03 "LH(>=10)"
click Paso07_PV_Opt_med
click fr3_Aceptar
)w"_s + stepEight(u"3"_s)
         + u"expect Paso08_Option01(3).Value = 0\n"_s},
    {"common_zone_pv04_with_no",
     tallToStepSeven + u"click Paso07_OptionA(0)\ntype Paso07_Text01 3.6\n"_s + pv02On(7, u"Sí"_s) + stepEight(u"3"_s)
         + uR"w(# remedy: (la PV04 y la PV05 también con la PV02 respondiendo «No» a si la separadora con zona común será también PV02)
click Menu_Pasos(7)
click ANivel2_Image01
reply yes
click Paso07_PV02_R1(1)
pick Paso07_PV_Combo03 0
click Paso07_PV_Opt_med
click fr3_Aceptar
)w"_s + stepEight(u"3"_s)
         + u"expect Paso08_Option01(4).Value = 0\nexpect Paso08_Option01(5).Value = 0\n"_s},
    // Step 8 for a room of 2.7 m after a PV03: the PV02 wants both a deeper room and the «Sí».
    {"common_zone_pv02_and_the_depth",
     tallToStepSeven + pv03(7, u"3.6"_s) + stepEight(u"2.7"_s) + uR"w(# remedy: además, para un recinto protegido de 2,7 m de profundidad las tablas de combinaciones no tienen ninguna separadora de ese tipo: la admiten desde 3 m. Con un recinto de al menos 3 m de profundidad, se ofrecería eligiendo en el paso 7 la PV02 respondiendo «Sí»
click Menu_Pasos(7)
reply yes
)w"_s + pv02On(7, u"Sí"_s)
         + stepEight(u"3"_s) + u"expect Paso08_Option01(2).Value = 0\n"_s},
    // Partition type 1 of a tall building: the PV02 on steps 7 and 8, with «Sí» on step 7.
    {"partition_on_pv02_walls",
     tallToStepSeven + pv03(7, u"3.6"_s) + uR"w(click PasoSiguiente
click Paso08_OptionA(1)
click Paso08_Option01(3)
click ANivel2_Image01
pick Paso08_PV_Combo02 "LH(>=10)"
pick Paso08_PV_Combo03 "LH(>=10)"
click Paso08_PV_Opt_med
click fr3_Aceptar
click PasoSiguiente
# remedy: «Tabique apoyado sobre el forjado» queda tachado: solo se admite si todas las separadoras son PV02 y sus tablas lo admiten. Para ofrecerlo, elija la PV02 en los pasos 7 y 8, en el paso 7 respondiendo «Sí» a si la separadora con zona común será también PV02.
click Menu_Pasos(7)
reply yes
click Paso07_Option01(2)
click ANivel2_Image01
click Paso07_PV02_R1(0)
pick Paso07_PV_Combo03 "LP(24-28)"
click Paso07_PV_Opt_med
click fr3_Aceptar
click PasoSiguiente
click Paso08_OptionA(1)
click Paso08_Option01(2)
click ANivel2_Image01
pick Paso08_PV_Combo03 0
click Paso08_PV_Opt_med
click fr3_Aceptar
click PasoSiguiente
expect state PasoActual = 13
expect Paso13_Option01(1).Value = 0
)w"_s},
    // Step 11 after a PV03 on step 10: the PV02 with «Sí» there.
    {"under_roof_common_zone_pv02_with_yes",
     tallUnderRoofToStepSeven + pv03(7, {}) + u"click PasoSiguiente\n"_s + pv03(8, {}) + u"click PasoSiguiente\n"_s
         + pv03(10, u"3.5"_s) + uR"w(click PasoSiguiente
click Paso11_OptionA(1)
# remedy: PV02 queda tachada: esa separadora la deja fuera. Para ofrecerla, elija en el paso 9 la PV02 respondiendo «Sí» a si la separadora con zona común será también PV02.
click Menu_Pasos(10)
reply yes
)w"_s + pv02On(10, u"Sí"_s)
         + u"click PasoSiguiente\nclick Paso11_OptionA(1)\nexpect Paso11_Option01(2).Value = 0\n"_s},
    // Partition type 1 under the roof: the PV02 on the four steps, with «Sí» on steps 7 and 9, on
    // step 7 for a room of 3,5 m or more.
    {"partition_on_pv02_walls_under_roof",
     tallUnderRoofToStepSeven + pv03(7, u"3.2"_s) + u"click PasoSiguiente\n"_s + pv03(8, {}) + u"click PasoSiguiente\n"_s
         + pv03(10, u"3.5"_s) + u"click PasoSiguiente\n"_s + pv03(11, {}) + uR"w(click PasoSiguiente
expect state PasoActual = 13
# remedy: «Tabique apoyado sobre el forjado» queda tachado: solo se admite si todas las separadoras son PV02 y sus tablas lo admiten. Para ofrecerlo, elija la PV02 en los pasos 7, 8, 9 y 10, en el paso 7 respondiendo «Sí» a si la separadora con zona común será también PV02 (pregunta que solo se hace con un recinto de al menos 3,5 m de profundidad en el paso 7), y en el paso 9 respondiendo «Sí» a la misma pregunta.
click Menu_Pasos(7)
key Paso07_Text01 End
key Paso07_Text01 Backspace
key Paso07_Text01 Backspace
reply yes
type Paso07_Text01 .6
)w"_s + pv02On(7, u"Sí"_s, u"\"LP(24-28)\""_s)
         + u"click PasoSiguiente\nclick Paso08_OptionA(1)\n"_s + pv02On(8, {})
         + u"click PasoSiguiente\nclick Paso10_OptionA(0)\ntype Paso10_Text01 3.5\n"_s + pv02On(10, u"Sí"_s, u"\"LP(24-28)\""_s)
         + u"click PasoSiguiente\nclick Paso11_OptionA(1)\n"_s + pv02On(11, {})
         + u"click PasoSiguiente\nexpect state PasoActual = 13\nexpect Paso13_Option01(1).Value = 0\n"_s},
    // The partitions of a semi-detached house that meet a PV02 and none of which reaches 42 dBA,
    // with no BC14 for the bands: another wall on step 7.
    {"partition_without_pv02",
     u"# catalogue: DELETE FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo = 'PV01' AND H1 = 'BC14';\n"
     u"# catalogue: UPDATE Descripciones_Part_vert SET RA_Pared_completa_Maximo = NULL, Masa_Pared_completa_Maximo = NULL "
     u"WHERE Codigo_solucion_tipo = 'PV01';\n"_s
         + toStepOne + u"click Paso01_Option01(1)\nclick PasoSiguiente\n"_s + facadeFC05 + roofQB01ToStepSeven + uR"w(click Paso07_OptionA(0)
type Paso07_Text01 3.2
click Paso07_Option01(2)
click ANivel2_Image01
pick Paso07_PV_Combo03 "LP(24-28)"
click Paso07_PV_Opt_med
click fr3_Aceptar
click PasoSiguiente
click Paso10_OptionA(1)
click Paso10_Option01(4)
click ANivel2_Image01
pick Paso10_PV_Combo02 "LM(11,5-13)"
pick Paso10_PV_Combo03 "LH(7-9)"
click Paso10_PV_Opt_med
click fr3_Aceptar
click PasoSiguiente
expect state PasoActual = 13
# remedy: Elija otra separadora que no sea PV02 en el paso 7, o emplee una base de datos con tabiques de más aislamiento.
click Menu_Pasos(7)
reply yes
click Paso07_Option01(3)
click ANivel2_Image01
pick Paso07_PV_Combo02 "LH(>=10)"
pick Paso07_PV_Combo03 "LH(>=10)"
click Paso07_PV_Opt_med
click fr3_Aceptar
click PasoSiguiente
click Paso10_OptionA(1)
click Paso10_Option01(4)
click ANivel2_Image01
pick Paso10_PV_Combo02 "LM(11,5-13)"
pick Paso10_PV_Combo03 "LH(7-9)"
click Paso10_PV_Opt_med
click fr3_Aceptar
click PasoSiguiente
expect state PasoActual = 13
expect Paso13_Option01(2).Value = 0
)w"_s},
    // Step 7 of a catalogue whose tables hold no single-leaf element as low as the facade: two-leaf
    // facades.
    {"separating_walls_two_leaf_envelope",
     u"# catalogue: UPDATE \"02_AL_PL_Aviv_F1H\" SET Campo17 = 60;\n# catalogue: UPDATE \"04_AL_PL_Bviv_F1H\" SET Campo20 = 60;\n"
     u"# catalogue: UPDATE \"06_AL_PL_Cviv_F1H\" SET Campo17 = 60;\n"
     u"# catalogue: UPDATE \"08_AL_PL_CvivSizcC_F1H\" SET Campo17 = 60;\n"_s
         + toStepOne + uR"w(click Paso01_Option01(0)
click PasoSiguiente
reply ok
click PasoSiguiente
click Paso02_OptionA(1)
pick Paso02_Combo01(1) 1
type Paso02_Text01(1) 20
click Paso02_Option01(1)
scroll Paso02_VScroll01(1) 1950
click Paso02_FC04(1)
click ANivel2_Image01
pick Paso02_FC_Combo02(1) "LP(24-28)"
click Paso02_FC_OptBut01_med(1)
click fr3_Aceptar
)w"_s + noRoofToStepSeven
         + uR"w(click Paso07_OptionA(1)
# remedy: Elija en esos pasos soluciones de dos hojas, o emplee una base de datos que lo recoja.
click Menu_Pasos(2)
scroll Paso02_VScroll01(1) 1950
reply yes
click Paso02_FC05(1)
click ANivel2_Image01
pick Paso02_FC_Combo01(1) "LP(11,5-13)"
pick Paso02_FC_Combo02(1) "LH(7-9)"
click Paso02_FC_OptBut01_med(1)
click fr3_Aceptar
)w"_s + noRoofToStepSeven
         + u"click Paso07_OptionA(1)\nexpect Paso07_Option01(3).Value = 0\n"_s},
    // An installation room of configuration A under the roof QB12, whose element the under-roof
    // combinations lack: another configuration, or a roof of the elements they hold.
    {"installation_room_other_configuration",
     roomUnderQB12 + uR"w(# remedy: Elija en el paso 3 una cubierta de esos elementos (QB01 a QB05, QB07 a QB11 y QB13 a QB15), o para este recinto la configuración B, C o D.
click Paso17b_RI4(1)
expect PasoSiguiente.Enabled = true
)w"_s},
    {"installation_room_other_roof",
     roomUnderQB12 + uR"w(# remedy: no figura en las combinaciones de recubrimientos bajo cubierta de la base de datos, que solo recogen los elementos TC21, TC31 y TC41.
click Menu_Pasos(3)
click Paso03_Option01(1)
reply yes
click Paso03_QB01(1)
click ANivel2_Image01
pick Paso03_QB_Combo01(1) "Forjado unidireccional con bovedilla cerámica"
click fr3_Aceptar
)w"_s + detachedFromStepFiveToRoom
         + uR"w(click ANivel2_Image01
expect Frame_Paso17b_Opciones1(1).Value = 0
click Frame_Paso17b_Opciones1(1)
pick Paso17b_Combo02(1) "LM(11,5-13)"
pick Paso17b_Combo03(1) "LH(7-9)"
click Paso17b_PV_Opt_med(1)
pick Frame_Paso17b_Combo1(1) 0
click fr3_Aceptar
expect PasoSiguiente.Enabled = true
)w"_s},
};

class StruckRemedies : public ::testing::TestWithParam<Remedy>
{
protected:
    void TearDown() override { desktop::setProgramFolder({}); }
};

TEST_P(StruckRemedies, FollowedOfferTheTypeTheyName)
{
    const QString &text = GetParam().walk;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString catalogue = catalogueChanges(text);
    if (catalogue.isEmpty()) {
        desktop::setProgramFolder(qEnvironmentVariable("ARCILEX_PROGRAM_DIR"));
    } else {
        const QString folder = dir.filePath(u"programa"_s);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_NO_FATAL_FAILURE(makeChangedProgramFolder(folder, catalogue));
        desktop::setProgramFolder(folder);
    }
    const QString path = dir.filePath(u"remedio.walk"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();

    // The note beside the types, or the notice of the chooser, after each line.
    std::map<int, QString> notes;
    const walk::Result result = walk::runFile(path, [&notes](AppContext &ctx, int line) {
        const shell::Form1 &f = *ctx.form1;
        if (f.Ayuda_Picture1(7).visible())
            notes[line] = f.NotaLateralCortada ? f.NotaLateral : f.TitPaso(30).caption();
        if (ctx.form4 && !ctx.form4->Avisos_Texto.isEmpty())
            notes[line] += u"\n"_s + ctx.form4->Avisos_Texto;
    });
    EXPECT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();

    const QStringList lines = text.split(u'\n');
    int told = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(u"# remedy: "_s))
            continue;
        ++told;
        const QString words = lines[i].mid(10);
        const auto before = notes.lower_bound(i + 1); // the lines run before the comment, numbered from 1
        ASSERT_NE(before, notes.begin()) << "no note before line " << i + 1;
        const QString &note = std::prev(before)->second;
        EXPECT_TRUE(note.contains(words)) << note.toStdString() << "\n  lacks: " << words.toStdString();
    }
    EXPECT_EQ(told, 1) << "each walk follows one remedy";
}

INSTANTIATE_TEST_SUITE_P(EveryRemedy, StruckRemedies, ::testing::ValuesIn(remedies),
                         [](const ::testing::TestParamInfo<Remedy> &info) {
                             return QString::fromLatin1(info.param.name).replace(u'.', u'_').toStdString();
                         });

} // namespace
