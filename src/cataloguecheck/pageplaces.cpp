#include "cataloguecheck/pageplaces.h"

#include "reports/engine/layout.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace cataloguecheck {

namespace {

// The parts of a building-type report in the order its composer prints them (src/reports/flow.h),
// by the layouts of their pages. A part prints as the project answers it: its pages once a tab,
// or only for some answers. The project page prints first in every project and the facades follow
// it, at least one in every project: their first pages alone print at the same number in all.
struct Part
{
    const char16_t *layouts;
    bool tabs; // printed once for each tab, the first of them in every project
};

constexpr std::array<Part, 11> parts{{
    {u"proyecto", false},
    {u"fachada_1 fachada_2", true},
    {u"cubierta", false},
    {u"medianeria", false},
    {u"muro_terreno", false},
    {u"suelo_aire", false},
    {u"separadora_1 separadora_2 separadora_independiente", false},
    {u"tabiqueria", false},
    {u"forjado", false},
    {u"recubrimientos recubrimientos_bc recubrimientos_bc_inferior", false},
    {u"recinto recinto_a recinto_a_2 recinto_b recinto_cd", false},
}};

QStringList layoutsOf(const Part &part)
{
    return QString::fromUtf16(part.layouts).split(u' ');
}

int partOf(const QString &layout)
{
    for (size_t i = 0; i < parts.size(); ++i)
        if (layoutsOf(parts[i]).contains(layout))
            return int(i);
    return -1;
}

} // namespace

std::optional<PagePlace> pagePlace(const reports::Catalogue &catalogue, const QString &picture)
{
    static const QRegularExpression name(u"^(\\d+ [^/]*)/Pag (\\d+)\\.jpg$"_s);
    const auto m = name.match(picture);
    const reports::Layout *layout = catalogue.forPicture(picture);
    if (!m.hasMatch() || !layout || m.captured(1).startsWith(u"00 "_s))
        return std::nullopt;
    const int part = partOf(layout->name);
    if (part < 0)
        return std::nullopt;
    // The parts this report has, by the layouts of its pictures.
    const QString folder = m.captured(1) + u'/';
    std::array<int, parts.size()> pictures{};
    for (const QString &p : catalogue.pictures())
        if (const reports::Layout *l = catalogue.forPicture(p); p.startsWith(folder) && l)
            if (const int i = partOf(l->name); i >= 0)
                ++pictures[size_t(i)];

    PagePlace place;
    const Part &own = parts[size_t(part)];
    place.part = layoutsOf(own).front();
    if (part <= 1) { // the project and the facades
        place.number = m.captured(2).toInt();
        if (own.tabs)
            place.everyTab = pictures[size_t(part)];
        return place;
    }
    int before = part - 1;
    while (before > 0 && pictures[size_t(before)] == 0)
        --before;
    place.after = layoutsOf(parts[size_t(before)]);
    place.afterPart = place.after.front();
    return place;
}

} // namespace cataloguecheck
