#pragma once

// The questions the step pages ask, in the words they ask them. The pages take their captions
// from here and the report pages print them from here (a layout's `question` line), so a report
// prints each answer beside the question the user read.

#include <QString>

#include <optional>
#include <vector>

namespace questions {

enum class Question {
    KnowsLd,                  // step 0
    AircraftZone,             // step 0
    FacadeProtectedRooms,     // step 2, on three lines
    FacadeKind,               // step 2
    RoofProtectedRooms,       // step 3
    PartyWallHabitableRooms,  // step 4
    GroundWallTall,           // step 5 of a tall building
    GroundWallSemiDetached,   // step 5 of semi-detached houses
    GroundWallInstallations,  // step 5 of independent semi-detached and detached houses
    OutdoorFloorFirst,        // step 6, floor 1
    OutdoorFloorOthers,       // step 6, floors 2 to 5
    SeparatingWall,           // steps 7 and 8
    SeparatingWallUnderRoof,  // steps 10 and 11
    RoomProtectedNeighbour,   // step 17b
    RoomSingleLeafEnclosure,  // step 17b
    RoomUnderRoof,            // step 17b
};

// The caption as the page shows it, its line breaks included.
QString text(Question question);

// The name a layout gives the question ("cubierta"), and the question of a name.
QString name(Question question);
std::optional<Question> named(const QString &name);

// Every question, in the order above.
const std::vector<Question> &all();

// The question on one line, as a report page prints it: each line break a blank.
QString oneLine(const QString &text);

// The ground-wall question of a building type (0 to 3, the index of step 1's buttons).
Question groundWall(int buildingType);

} // namespace questions
