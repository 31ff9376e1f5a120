#pragma once

// The chooser window: the second-level choice of a step, one page frame per chooser page. Every
// control is a public member named as the program names it; the pages' controls come from one
// struct per page under chooser/form3/. Declarations only: the chooser modules wire the handlers.

#include "chooser/form3/baseslab.h"
#include "chooser/form3/commonzonewalls.h"
#include "chooser/form3/facades.h"
#include "chooser/form3/furniture.h"
#include "chooser/form3/groundwalls.h"
#include "chooser/form3/installationrooms.h"
#include "chooser/form3/installationroomvalues.h"
#include "chooser/form3/outdoorfloors.h"
#include "chooser/form3/partitions.h"
#include "chooser/form3/partywalls.h"
#include "chooser/form3/roofs.h"
#include "chooser/form3/separatingwalls.h"
#include "chooser/form3/underroofcommonzonewalls.h"
#include "chooser/form3/underroofwalls.h"
#include "chooser/form3/unusedstep9.h"

#include "platform/ui/form.h"

#include <QRgb>
#include <QString>

#include <array>

namespace chooser {

class Form3 : public ui::Form,
              public form3::Furniture,
              public form3::FacadePage,
              public form3::RoofPage,
              public form3::PartyWallPage,
              public form3::GroundWallPage,
              public form3::OutdoorFloorPage,
              public form3::SeparatingWallPage,
              public form3::CommonZoneWallPage,
              public form3::UnusedStep9Page,
              public form3::UnderRoofWallPage,
              public form3::UnderRoofCommonZoneWallPage,
              public form3::InteriorPartitionPage,
              public form3::BaseSlabPage,
              public form3::InstallationRoomPage,
              public form3::InstallationRoomValuesPage
{
public:
    Form3();
    ~Form3() override;

    // The page, tab and solution type to show, set by the opener before the window is shown.
    // Form3_Paso: 2 to 8, 10, 11, 13, 14 the step of that number, 20 step 17b, 21 its second
    // page, 0 after every loss of activation.
    int Form3_Paso = 0;
    int Form3_Pestana = 0;
    int Form3_Familia = 0;
    // True while the help window opened from the chooser is up: the next activation keeps the page.
    bool NoBorrarP17b = false;

    // Query tails of the partition pages, each written by its page's set-up and appended to
    // every leaf query and code lookup of that page: one per separating-wall page (index 7, 8,
    // 10, 11) and one per installation-room tab (1..5).
    std::array<QString, 12> Coletilla{};
    std::array<QString, 6> Paso17b_Coletilla{};
    // Answer to the shared-wall question of steps 7 and 10: 6 yes, 7 no, 0 unanswered.
    int Paso07_PV02_Resp = 0;
    int Paso10_PV02_Resp = 0;

    // Colours, set when the window loads.
    QRgb ColorLetra1 = 0;
    QRgb ColorLetra2 = 0;
    QRgb codColor = 0;
    QRgb codcolor_FondoLabels = 0;
    QRgb codcolor_FondoOptButton = 0;
    // The banner's point size as the load styles it; a long title is drawn smaller.
    double BannerFontSize = 0;

    // Copy of the main window's left margin, in design pixels.
    int MargenIz = 0;
    // The chooser's floating tooltip text; empty from load on.
    QString Texto_Flotante;
    // RA threshold (dBA) of the facade page's queries, per facade tab 1 to 10.
    std::array<int, 11> Paso02_FC_RA_Exigido{};
};

} // namespace chooser
