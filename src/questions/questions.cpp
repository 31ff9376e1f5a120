/*
 * Keeps one constant table tying each question to its layout name and its caption, and answers
 * lookups on it. Going from a question to its strings is a plain index by enumerator value, which
 * a compile-time check on the row order supports; going from a name back to its question is a
 * linear search. The list of questions is built from the same table, so its order is the table's.
 */
#include "questions/questions.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstddef>

using namespace Qt::Literals::StringLiterals;

namespace questions {

namespace {

struct Row
{
    Question question;
    const char16_t *name;
    const char16_t *text;
};

// A new question needs its row at the enumerator's own position and the array size raised with it.
// The order check walks only the rows, so it does not notice an enumerator appended at the end
// without one.
constexpr std::array<Row, 16> rows = {{
    {Question::KnowsLd, u"ld_conocido", u"¿Conoce el nivel de ruido exterior (Ld)?"},
    {Question::AircraftZone, u"aeronaves", u"¿Es zona de aeronaves?"},
    {Question::FacadeProtectedRooms, u"fachada",
     u"¿Alguno de los\r\nrecintos colindantes\r\ncon esta fachada es protegido?"},
    {Question::FacadeKind, u"tipo_fachada", u"¿Qué tipo de fachada es?"},
    {Question::RoofProtectedRooms, u"cubierta", u"¿Existe algún recinto protegido bajo la cubierta?"},
    {Question::PartyWallHabitableRooms, u"medianeria", u"¿Existe algún recinto habitable colindante con la medianería?"},
    {Question::GroundWallTall, u"muro_en_altura",
     u"¿Es el muro un elemento de flanco en horizontal entre un recinto protegido y cualquier otro recinto de otro "
     u"usuario o una zona común?"},
    {Question::GroundWallSemiDetached, u"muro_adosados",
     u"¿Es el muro un elemento de flanco en horizontal entre un recinto protegido y cualquier otro recinto de otro "
     u"usuario?"},
    {Question::GroundWallInstallations, u"muro_instalaciones",
     u"¿Es el muro un elemento de flanco entre un recinto habitable y un recinto de instalaciones?"},
    {Question::OutdoorFloorFirst, u"suelo", u"¿Este suelo pertenece a algún recinto protegido?"},
    {Question::OutdoorFloorOthers, u"suelo_otros", u"¿Algún recinto protegido da a este suelo?"},
    {Question::SeparatingWall, u"separadora", u"¿Algún recinto protegido da a esta separadora?"},
    {Question::SeparatingWallUnderRoof, u"separadora_bajo_cubierta", u"¿La separadora linda con recintos protegidos?"},
    {Question::RoomProtectedNeighbour, u"recinto_protegido",
     u"¿El recinto de instalaciones linda con algún recinto protegido?"},
    {Question::RoomSingleLeafEnclosure, u"recinto_una_hoja", u"¿Linda con algún cerramiento de una sola hoja?"},
    {Question::RoomUnderRoof, u"recinto_bajo_cubierta", u"¿El recinto de instalaciones está bajo cubierta?"},
}};

constexpr bool inOrder()
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<std::size_t>(rows[i].question) != i)
            return false;
    return true;
}
static_assert(inOrder(), "the rows follow the enumeration");

// Indexes without a bounds check, so the value must be one of the enumerators that has a row.
const Row &row(Question question)
{
    return rows[static_cast<std::size_t>(question)];
}

} // namespace

QString text(Question question)
{
    return QString::fromUtf16(row(question).text);
}

QString name(Question question)
{
    return QString::fromUtf16(row(question).name);
}

// The match is exact, case included; an unknown or empty name gives nullopt.
std::optional<Question> named(const QString &name)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const Row &r) { return name == r.name; });
    if (it == rows.end())
        return std::nullopt;
    return it->question;
}

const std::vector<Question> &all()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<Question> list = [] {
        std::vector<Question> l;
        for (const Row &r : rows)
            l.push_back(r.question);
        return l;
    }();
    return list;
}

QString oneLine(const QString &text)
{
    // The blanks around a break go with it, and adjacent breaks merge: "a \r\n\r\n b" becomes "a
    // b". Breaks at either end still leave one blank.
    static const QRegularExpression breaks(u"\\s*(?:\\r\\n|\\r|\\n)\\s*"_s);
    QString line = text;
    return line.replace(breaks, u" "_s);
}

Question groundWall(int buildingType)
{
    switch (buildingType) {
    case 0: return Question::GroundWallTall;
    case 1: return Question::GroundWallSemiDetached;
    // Types 2 and 3 share this question; any other value lands here too.
    default: return Question::GroundWallInstallations;
    }
}

} // namespace questions
