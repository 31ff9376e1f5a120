#pragma once

// The layer formulas of the chooser pages: for each element and solution type, the captions the
// page shows around the catalogue's texts and which catalogue column each of its lists holds, in
// the order the formula reads. The chooser pages take their captions from here, the form composer
// joins the controls named here, and the start-up check of the catalogue builds from here the
// texts the report boxes print, so that none of them can say otherwise than the others.

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace formulas {

enum class Element {
    Facade,         // step 2: leaves
    CladdingFixing, // step 2: the fixing of a cladding
    Roof,           // step 3
    PartyWall,      // step 4
    GroundWall,     // step 5
    OutdoorFloor,   // step 6
    BaseSlab,       // step 14
    SeparatingWall, // steps 7, 8, 10 and 11
    Partition,      // step 13
    RoomWall,       // step 17b, configuration A
    RoomLining,     // step 17b: the facade lining of the installation room (combination column c5)
    ProtectedLining // step 17b: the facade lining of the protected room (c10)
};

// Every element, in the order above.
const std::vector<Element> &elements();

// One piece of a formula: what a control of the page (or a program-wide value) shows there.
struct Piece
{
    QString source; // the control or value as the report layouts name it: "Paso02_FC_Label01"
    int index = -1; // the element of a control array ("Paso07_PV_Label(6)"); -1: the tab's, or none
    QString caption; // a caption of the page
    QString column;  // or the catalogue column whose text its list holds; both empty: nothing
};

// The tables whose rows the element's lists hold (the linings are read from both combination
// tables of installation rooms), the column that names a row (empty: rows are named by their
// place) and the one that holds the solution type (empty: every row, whatever its type).
QStringList tables(Element element);
QString codeColumn(Element element);
QString typeColumn(Element element);

// The solution types the element is chosen in (1 to 28 for facades; the two of the installation
// rooms' walls are 4 and 5), and a type's code as the catalogue writes it ("FC05", "MT 01",
// "PV04"). An element without a type column has the one type 0.
QList<int> types(Element element);
QString typeCode(Element element, int type);

// The steps whose chooser pages show the element (7, 8, 10, 11 for separating walls; one
// otherwise).
QList<int> steps(Element element);

// The pieces of a type's formula on the page of a step, in order.
std::vector<Piece> pieces(Element element, int type, int step);
std::vector<Piece> pieces(Element element, int type);

// The catalogue columns a type's formula shows, in order.
QStringList columns(Element element, int type);

// The caption a type's formula gives a control of the page ("" where it shows none); a piece of
// the tab's control is that of every index.
QString caption(Element element, int type, const QString &source, int index = -1);

// The layers of a roof type above its supporting structure, as its page captions them ("SF + MA +
// (CS) + I + (CS) + AT + (B) + FP +"); empty for no roof type.
QString roofLayers(int type);

// Facades of one leaf (their main leaf in the second list) and facades with a cladding whose
// fixing is chosen.
bool facadeSingleLeaf(int type);
bool facadeCladdingFixed(int type);

} // namespace formulas
