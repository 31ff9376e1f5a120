/*
 * Turns an element and a solution type into the ordered captions and list columns of its layer
 * formula. The constant tables hold the wording by type, and pieces() joins it with control names.
 * columns() and caption() only walk what pieces() returns, so a change there reaches both. types()
 * decides which types pieces() accepts, and the table rows are picked by type - 1, so a longer
 * range needs its table rows first. Nothing here changes after start-up: the formulas are built
 * afresh on each call.
 */
#include "formulas/formulas.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace formulas {

namespace {

// FC01 .. FC28: the pieces before the first leaf and between the two leaves.
constexpr std::array<std::array<const char16_t *, 2>, 28> facadeCaptions{{
    {u"", u" + RC + AT + "},
    {u"", u" + RC + AT + "},
    {u"", u" + RC + AT + "},
    {u"", u" + RC + AT + "},
    {u"RC + ", u" + AT + "},
    {u"RC + ", u" + AT + "},
    {u"", u" + RC + "},
    {u"RD + ", u" + AT + "},
    {u"RD + ", u" + AT + "},
    {u"", u" + RD + "},
    {u"", u" + RC + C + AT + "},
    {u"", u" + RC + C + AT + "},
    {u"RC + ", u" + C + AT + "},
    {u"RC + ", u" + C + AT + "},
    {u"RD + ", u" + C + AT + "},
    {u"RD + ", u" + C + AT + "},
    {u"", u" + RC + AT + C + "},
    {u"", u" + RC + AT + C + "},
    {u"RC + ", u" + AT + C + "},
    {u"RC + ", u" + AT + C + "},
    {u"RD + ", u" + AT + C + "},
    {u"RD + ", u" + AT + C + "},
    {u"", u" + CV + AT + "},
    {u"RC + ", u" + CV + AT + "},
    {u"", u" + RD + CV + AT + "},
    {u"RD + ", u" + CV + AT + "},
    {u"RD + CV + ", u" + AT + "},
    {u"", u"RD + CV + "},
}};

// QB01 .. QB15: the layers above the supporting structure.
constexpr std::array<const char16_t *, 15> roofCaptions{{
    u"SF + MA + (CS) + I + (CS) + AT + (B) + FP +",
    u"SF + MA + (CS) + I + (CS) + CR + TC + C + AT +",
    u"SFL + AT + (CS) + I + (CS) + FP +",
    u"SFL + C + (CS) + I + (CS) + AT + (B) + FP +",
    u"GR + (CS) + I + (CS) + AT + (B) + FP + ",
    u"TV + CF + CD + (CS) + I + (CS) + AT + (B) + FP +",
    u"I + AT + (B) + FP +",
    u"I + MA + TC + C + AT +",
    u"T + (CS) + (I) + (CS) + AT + (B)+",
    u"T + (I) + CR + TC + C + AT +",
    u"I + AT + (B) +",
    u"T + (I) + CR + TC + C + AT +",
    u"T + (CS) + (I) + (CS) + AT + (B) + CR +",
    u"T + (I) + CR + TC + AT",
    u"I + AT + (B) + CR +",
}};

// ME01 .. ME07: the piece between the main and the inner leaf.
constexpr std::array<const char16_t *, 7> partyWallCaptions{{
    u"+ AT +",
    u"+ AT+",
    u"",
    u"+ C + AT +",
    u"+ C + AT +",
    u"+ AT + C +",
    u"+ AT + C +",
}};

// MT 01 .. MT 03: the pieces before and after the second list.
constexpr std::array<std::array<const char16_t *, 2>, 3> groundWallCaptions{{
    {u"CF + CD +", u"+ I "},
    {u"CF + CD + I +", u"+ EH"},
    {u"+ C + ", u""},
}};

// PV01 .. PV05 on the separating-wall pages: the pieces before the first list (label 6), between
// the first and the second (label 15) and between the second and the third (label 9).
constexpr std::array<std::array<const char16_t *, 3>, 5> wallCaptions{{
    {u"", u"", u"ENL + "},
    {u"", u"", u"ENL + "},
    {u"ENL +", u"", u"+ AP +"},
    {u"ENL + ", u"", u"+ AP +"},
    {u"ENL + ", u"+ AP +", u"+ AP +"},
}};

// Closing caption of party walls, separating walls, partitions and room walls. Facades spell
// theirs with a leading blank, so they do not use it.
const QString enl = u"+ ENL"_s;

// Takes the raw table entries, which must end in a null character because fromUtf16 is given no
// length. An empty entry gives a piece with neither caption nor column.
Piece caption(const QString &source, const char16_t *text, int index = -1)
{
    return {source, index, QString::fromUtf16(text), {}};
}

Piece caption(const QString &source, const QString &text, int index = -1)
{
    return {source, index, text, {}};
}

// An empty column still yields a piece: the control keeps its place in the formula but holds
// nothing for this type.
Piece list(const QString &source, const QString &column, int index = -1)
{
    return {source, index, {}, column};
}

// The leaves of a wall fill its last lists: H1 alone in the third, H1 and H2 in the second and
// third, H1 to H3 in all three.
QString leafIn(int list, int leaves)
{
    // Two leaves shift the numbering by 3 - 2 = 1: list 1 gives 0 and stays empty, list 2 gives H1
    // and list 3 gives H2.
    const int leaf = list - (3 - leaves);
    return leaf >= 1 ? u"H%1"_s.arg(leaf) : QString();
}

// Types 1 and 2 have one leaf, 3 and 4 two, 5 three. A higher number would also count as three,
// but pieces() lets only 1 to 5 through.
int wallLeaves(int type)
{
    return type <= 2 ? 1 : type <= 4 ? 2 : 3;
}

} // namespace

const std::vector<Element> &elements()
{
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<Element> all = {
        Element::Facade,    Element::CladdingFixing, Element::Roof,      Element::PartyWall,
        Element::GroundWall, Element::OutdoorFloor,  Element::BaseSlab,  Element::SeparatingWall,
        Element::Partition, Element::RoomWall,       Element::RoomLining, Element::ProtectedLining,
    };
    return all;
}

QStringList tables(Element element)
{
    switch (element) {
    case Element::Facade:
    case Element::CladdingFixing: return {u"Descripciones_Fachadas"_s};
    case Element::Roof: return {u"Descripciones_Cubiertas"_s};
    case Element::PartyWall: return {u"Descripciones_Medianerias"_s};
    case Element::GroundWall: return {u"Descripciones_Muros_Cto_Terreno"_s};
    case Element::OutdoorFloor: return {u"Descripciones_Suelos_Cto_Aire_ext"_s};
    case Element::BaseSlab: return {u"Descripciones_Part_hori"_s};
    case Element::SeparatingWall:
    case Element::Partition:
    case Element::RoomWall: return {u"Descripciones_Part_vert"_s};
    case Element::RoomLining:
    case Element::ProtectedLining: return {u"RI_PL_Hori"_s, u"RI_BC_Hori"_s};
    }
    // Reached only by a value outside the enumeration. The switches have no default, which lets a
    // compiler warn when a new element is not handled.
    return {};
}

QString codeColumn(Element element)
{
    return element == Element::RoomLining || element == Element::ProtectedLining ? QString() : u"Codigo_subtipos"_s;
}

// Where this is empty, types() gives the single type 0 and typeCode() an empty code; the three
// must agree.
QString typeColumn(Element element)
{
    // The base slab page lists every structure of its table, whatever its type.
    return element == Element::BaseSlab || element == Element::RoomLining || element == Element::ProtectedLining
               ? QString()
               : u"Codigo_solucion_tipo"_s;
}

// These lists are the gate of pieces(): a type not named here gets no formula at all.
QList<int> types(Element element)
{
    // Both ends are included: range(1, 3) gives 1, 2, 3.
    const auto range = [](int from, int to) {
        QList<int> numbers;
        for (int n = from; n <= to; ++n)
            numbers << n;
        return numbers;
    };
    switch (element) {
    case Element::Facade: return range(1, 28);
    case Element::CladdingFixing: {
        // Filtered from the facade numbers, so a cladding type keeps its facade number: the list
        // starts 8, 9, 10, 15.
        QList<int> fixed;
        for (int n = 1; n <= 28; ++n)
            if (facadeCladdingFixed(n))
                fixed << n;
        return fixed;
    }
    case Element::Roof: return range(1, 15);
    case Element::PartyWall: return range(1, 7);
    case Element::GroundWall: return range(1, 3);
    case Element::OutdoorFloor: return {1};
    case Element::SeparatingWall: return range(1, 5);
    case Element::Partition: return {1, 2};
    case Element::RoomWall: return {4, 5};
    case Element::BaseSlab:
    case Element::RoomLining:
    case Element::ProtectedLining: return {0};
    }
    return {};
}

QString typeCode(Element element, int type)
{
    // Pads to two digits: 5 becomes "05", 28 stays as it is. The type is not checked against
    // types(), so a number out of range still gets a code.
    const QString number = QString::number(type).rightJustified(2, u'0');
    switch (element) {
    case Element::Facade:
    case Element::CladdingFixing: return u"FC"_s + number;
    case Element::Roof: return u"QB"_s + number;
    case Element::PartyWall: return u"ME"_s + number;
    case Element::GroundWall: return u"MT "_s + number; // the catalogue writes it with a blank
    case Element::OutdoorFloor: return u"SA"_s + number;
    case Element::SeparatingWall:
    case Element::Partition:
    case Element::RoomWall: return u"PV"_s + number;
    case Element::BaseSlab:
    case Element::RoomLining:
    case Element::ProtectedLining: return {};
    }
    return {};
}

// The first step is the one pieces() uses when the caller names none. The 18 stands for the page
// the header calls step 17b.
QList<int> steps(Element element)
{
    switch (element) {
    case Element::Facade:
    case Element::CladdingFixing: return {2};
    case Element::Roof: return {3};
    case Element::PartyWall: return {4};
    case Element::GroundWall: return {5};
    case Element::OutdoorFloor: return {6};
    case Element::BaseSlab: return {14};
    case Element::SeparatingWall: return {7, 8, 10, 11};
    case Element::Partition: return {13};
    case Element::RoomWall:
    case Element::RoomLining:
    case Element::ProtectedLining: return {18};
    }
    return {};
}

std::vector<Piece> pieces(Element element, int type, int step)
{
    // Keeps the table lookups below in bounds; an unknown type gives an empty formula.
    if (!types(element).contains(type))
        return {};
    // For type 0 this wraps round to a huge index. That does no harm as long as the elements with
    // type 0 read no table by it.
    const auto t = std::size_t(type - 1);
    switch (element) {
    case Element::Facade: {
        // FC03 leaves the first list empty and puts its main leaf in the second, so it reads
        // Hoja_Principal + ENL after the caption " + RC + AT + ".
        const bool single = facadeSingleLeaf(type);
        return {caption(u"Paso02_FC_Label01"_s, facadeCaptions[t][0]),
                list(u"Paso02_FC_Combo01"_s, single ? QString() : u"Hoja_Principal"_s),
                caption(u"Paso02_FC_Label02"_s, facadeCaptions[t][1]),
                list(u"Paso02_FC_Combo02"_s, single ? u"Hoja_Principal"_s : u"Hoja_Secundaria"_s),
                caption(u"Paso02_FC_Label03"_s, u" + ENL"_s)};
    }
    // An element of its own although it sits on the facade page, so columns() of a facade does not
    // include this column.
    case Element::CladdingFixing: return {list(u"Paso02_FC_Combo03"_s, u"temp"_s)};
    case Element::Roof:
        return {caption(u"Paso03_QB_Label6"_s, roofCaptions[t]), list(u"Paso03_QB_Combo01"_s, u"Soportes_resistentes"_s),
                caption(u"Paso03_QB_Label10"_s, u"+RF"_s)};
    case Element::PartyWall: {
        // ME03 has an empty middle caption and only the second list filled: the main leaf, then "+
        // ENL".
        const bool single = type == 3;
        return {list(u"Paso04_ME_Combo01"_s, single ? QString() : u"Hoja_Principal"_s),
                caption(u"Paso04_ME_Label07"_s, partyWallCaptions[t]),
                list(u"Paso04_ME_Combo02"_s, single ? u"Hoja_Principal"_s : u"Hoja_Secundaria"_s),
                caption(u"Paso04_ME_Label09"_s, enl)};
    }
    case Element::GroundWall: {
        // MT 03 reads HP, "+ C + ", HI. The other two types leave the first list empty and show HP
        // in the second, between their two captions.
        const bool twoLeaves = type == 3;
        return {list(u"Paso05_MT_Combo01"_s, twoLeaves ? u"HP"_s : QString()),
                caption(u"Paso05_MT_Label07"_s, groundWallCaptions[t][0]),
                list(u"Paso05_MT_Combo02"_s, twoLeaves ? u"HI"_s : u"HP"_s),
                caption(u"Paso05_MT_Label09"_s, groundWallCaptions[t][1])};
    }
    case Element::OutdoorFloor:
        return {caption(u"Paso06_ST_Label6"_s, u"P + NM +"_s), list(u"Paso06_ST_Combo01"_s, u"Soportes_resistentes"_s),
                caption(u"Paso06_ST_Label10"_s, u"+ RF"_s)};
    case Element::BaseSlab:
        // Both captions belong to one control array, so only the index, 6 or 10, tells them apart.
        return {caption(u"Paso14_PH_Label"_s, u"P + NM +"_s, 6), list(u"Paso14_PH_Combo01"_s, u"Soportes_resistentes"_s),
                caption(u"Paso14_PH_Label"_s, u"+ RF"_s, 10)};
    case Element::SeparatingWall: {
        // The only element whose control names depend on the step: 7 gives "Paso07_PV_", 10 gives
        // "Paso10_PV_". The step itself is not checked.
        const QString page = u"Paso%1_PV_"_s.arg(step, 2, 10, QLatin1Char('0'));
        const int leaves = wallLeaves(type);
        const auto &c = wallCaptions[t];
        // Type 3, with two leaves, reads "ENL +", H1, "+ AP +", H2, "+ ENL"; its first list and
        // label 15 stay empty.
        return {caption(page + u"Label"_s, c[0], 6),
                list(page + u"Combo01"_s, leafIn(1, leaves)),
                caption(page + u"Label"_s, c[1], 15),
                list(page + u"Combo02"_s, leafIn(2, leaves)),
                caption(page + u"Label"_s, c[2], 9),
                list(page + u"Combo03"_s, leafIn(3, leaves)),
                caption(page + u"Label"_s, enl, 11)};
    }
    case Element::Partition:
        // Both partition types share this formula. Label 6 is named with an empty caption because
        // nothing stands before the "ENL + ".
        return {caption(u"Paso13_PV_Label"_s, QString(), 6), caption(u"Paso13_PV_Label"_s, u"ENL + "_s, 9),
                list(u"Paso13_PV_Combo03"_s, u"H1"_s), caption(u"Paso13_PV_Label"_s, enl, 11)};
    case Element::RoomWall: {
        // Type 5 fills all three lists. Type 4 moves its two leaves to the last two lists, as
        // leafIn() does for separating walls.
        const bool triple = type == 5;
        return {caption(u"Paso17b_Label01"_s, u"ENL + "_s),
                list(u"Paso17b_Combo01"_s, triple ? u"H1"_s : QString()),
                caption(u"Paso17b_Label10"_s, triple ? u"+ AP +"_s : QString()),
                list(u"Paso17b_Combo02"_s, triple ? u"H2"_s : u"H1"_s),
                caption(u"Paso17b_Label04"_s, u"+ AP +"_s),
                list(u"Paso17b_Combo03"_s, triple ? u"H3"_s : u"H2"_s),
                caption(u"Paso17b_Label06"_s, enl)};
    }
    case Element::RoomLining: return {list(u"Paso17b_c5"_s, u"c5"_s)};
    case Element::ProtectedLining: return {list(u"Paso17b_c10"_s, u"c10"_s)};
    }
    return {};
}

std::vector<Piece> pieces(Element element, int type)
{
    // For separating walls this means the controls of step 7; the other elements ignore the step.
    return pieces(element, type, steps(element).value(0));
}

// Skips captions and empty lists and keeps the first place of a repeated column. FC03 gives
// Hoja_Principal alone, FC01 also Hoja_Secundaria.
QStringList columns(Element element, int type)
{
    QStringList found;
    for (const Piece &p : pieces(element, type))
        if (!p.column.isEmpty() && !found.contains(p.column))
            found << p.column;
    return found;
}

QString caption(Element element, int type, const QString &source, int index)
{
    // Goes through every step because the control name carries its page: "Paso08_PV_Label" with
    // index 9 is found only in the second round, and gives "ENL + " for type 1. The list is const
    // so that the loop does not detach it.
    for (const QList<int> all = steps(element); int step : all)
        for (const Piece &p : pieces(element, type, step))
            if (p.source == source && (p.index == -1 || p.index == index))
                return p.caption;
    return {};
}

QString roofLayers(int type)
{
    // The lower bound is tested before the cast, so zero and negative types never become large
    // indexes; 0 and 16 both give an empty text.
    return type >= 1 && size_t(type) <= roofCaptions.size() ? QString::fromUtf16(roofCaptions[size_t(type - 1)]) : QString();
}

// Cannot be read off the captions: FC11 also has an empty first piece, yet it has two leaves.
bool facadeSingleLeaf(int type)
{
    return type == 3 || type == 4 || type == 7 || type == 10 || type == 25 || type == 28;
}

// Also decides which types CladdingFixing has, through types(). FC10 is both here and among the
// single-leaf facades.
bool facadeCladdingFixed(int type)
{
    return type == 8 || type == 9 || type == 10 || type == 15 || type == 16 || type == 21 || type == 22 || type == 26
        || type == 27;
}

} // namespace formulas
