#include "chooser/form3.h"

namespace chooser {

namespace {

// Labels are drawn below the other controls of their container, as the window's design has
// them: a caption box never covers the combo box or the value box that lies on it.
void labelsToBack(ui::Control &container)
{
    for (ui::Control *child : container.children()) {
        if (child->kind() == ui::Kind::Label)
            child->sendToBack();
        labelsToBack(*child);
    }
}

} // namespace

Form3::Form3()
    : ui::Form(QStringLiteral("Form3"))
    , Furniture(static_cast<ui::Form &>(*this))
    , FacadePage(furniture())
    , RoofPage(furniture())
    , PartyWallPage(furniture())
    , GroundWallPage(furniture())
    , OutdoorFloorPage(furniture())
    , SeparatingWallPage(furniture())
    , CommonZoneWallPage(furniture())
    , UnusedStep9Page(furniture())
    , UnderRoofWallPage(furniture())
    , UnderRoofCommonZoneWallPage(furniture())
    , InteriorPartitionPage(furniture())
    , BaseSlabPage(furniture())
    , InstallationRoomPage(furniture())
    , InstallationRoomValuesPage(furniture())
{
    labelsToBack(*this);
}

Form3::~Form3() = default;

} // namespace chooser
