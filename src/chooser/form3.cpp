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
    , FacadePage(static_cast<form3::Furniture &>(*this))
    , RoofPage(static_cast<form3::Furniture &>(*this))
    , PartyWallPage(static_cast<form3::Furniture &>(*this))
    , GroundWallPage(static_cast<form3::Furniture &>(*this))
    , OutdoorFloorPage(static_cast<form3::Furniture &>(*this))
    , SeparatingWallPage(static_cast<form3::Furniture &>(*this))
    , CommonZoneWallPage(static_cast<form3::Furniture &>(*this))
    , UnusedStep9Page(static_cast<form3::Furniture &>(*this))
    , UnderRoofWallPage(static_cast<form3::Furniture &>(*this))
    , UnderRoofCommonZoneWallPage(static_cast<form3::Furniture &>(*this))
    , InteriorPartitionPage(static_cast<form3::Furniture &>(*this))
    , BaseSlabPage(static_cast<form3::Furniture &>(*this))
    , InstallationRoomPage(static_cast<form3::Furniture &>(*this))
    , InstallationRoomValuesPage(static_cast<form3::Furniture &>(*this))
{
    labelsToBack(*this);
}

Form3::~Form3() = default;

} // namespace chooser
