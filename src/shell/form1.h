#pragma once

// The main window. Every control is a public member named as the program names it; each page's
// controls are declared in its own struct under shell/form1/. Declarations carry no behaviour:
// the modules wire their handlers onto the controls.

#include "platform/ui/form.h"
#include "shell/form1/paso00.h"
#include "shell/form1/paso01.h"
#include "shell/form1/paso02.h"
#include "shell/form1/paso03.h"
#include "shell/form1/paso04.h"
#include "shell/form1/paso05.h"
#include "shell/form1/paso06.h"
#include "shell/form1/paso07.h"
#include "shell/form1/paso08.h"
#include "shell/form1/paso10.h"
#include "shell/form1/paso11.h"
#include "shell/form1/paso13.h"
#include "shell/form1/paso14.h"
#include "shell/form1/paso15.h"
#include "shell/form1/paso17b.h"
#include "shell/form1/paso18.h"
#include "shell/form1/projectdata.h"
#include "shell/form1/unused.h"
#include "shell/form1/window.h"

#include <QRgb>
#include <QString>

#include <array>

namespace shell {

// What RA1H_Desf, RA2H_Desf and RA_Cub_Desf hold while no element of their kind is chosen.
inline constexpr int noEnvelopeElement = 10000;

class Form1 : public ui::Form,
              public form1::Window,
              public form1::Paso00Page,
              public form1::Paso01Page,
              public form1::Paso02Page,
              public form1::Paso03Page,
              public form1::Paso04Page,
              public form1::Paso05Page,
              public form1::Paso06Page,
              public form1::Paso07Page,
              public form1::Paso08Page,
              public form1::Paso10Page,
              public form1::Paso11Page,
              public form1::UnusedPages,
              public form1::Paso13Page,
              public form1::Paso14Page,
              public form1::Paso15Page,
              public form1::Paso17bPage,
              public form1::Paso18Page,
              public form1::ProjectData
{
public:
    Form1();
    Form1(const Form1 &) = delete;
    Form1 &operator=(const Form1 &) = delete;

    // Window members. Geometry members are in design pixels.
    QRgb ColorLetra1 = 0;             // colour of the step titles
    QRgb ColorLetra2 = 0;             // colour of every other text
    bool Debuger = false;             // trace switch; nothing turns it on
    int RA1H_Desf = 0;                // least favourable single-leaf RA; noEnvelopeElement = none
    int RA2H_Desf = 0;                // least favourable two-leaf RA; noEnvelopeElement = none
    int RA_Cub_Desf = 0;              // least favourable roof RA; noEnvelopeElement = none
    QString RA_Cub_Desf_Elem_constr;  // construction-element code of that roof
    int ImagenPortada = 0;            // cover picture in view, 0..3
    QString Texto_Flotante;           // floating tooltip text; empty = none
    QString NotaLateral;              // the whole text of the side note beside the types
    bool NotaLateralCortada = false;  // the side note shows it in part; a click shows it whole
    int MargenIz = 0;                 // left margin of the step pages, 0 until laid out
    int PasoActual = 0;               // step in view; 20 for step 17b
    QString Extension_gif;
    QString Extension_jpg;
    double Flotante_X = 0;            // tooltip panel position in the client area
    double Flotante_Y = 0;
    // Skip flags per building type, steps 0..19; written by the completeness check only.
    std::array<bool, 20> SaltarPaso_EnAltura{};
    std::array<bool, 20> SaltarPaso_Adosado{};
    std::array<bool, 20> SaltarPaso_AdosadosIndep{};
    std::array<bool, 20> SaltarPaso_Aislado{};

};

} // namespace shell
