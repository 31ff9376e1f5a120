#include "chooser/form3.h"

#include <vector>

namespace chooser {

namespace {

// Labels are drawn below the other controls of their container, as the window's design has
// them: a caption box never covers the combo box or the value box that lies on it. Among
// themselves they keep the order of the design, a later label over an earlier one, so they go
// to the back last first.
void labelsToBack(ui::Control &container)
{
    const std::vector<ui::Control *> &children = container.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->kind() == ui::Kind::Label)
            (*it)->sendToBack();
        labelsToBack(**it);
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
