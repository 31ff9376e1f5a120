#include "reports/engine/reportplaces.h"

#include "reports/engine/layout.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace reports {

namespace {

// The parts of a building-type report in the order its composer prints them (src/reports/flow.h),
// by the layouts of their pages. A part prints as the project answers it: its pages once a tab,
// or only for some answers. The project page prints first in every project and the facades follow
// it, at least one in every project: their first pages alone print at the same number in all.
struct Part
{
    const char16_t *layouts;
    const char16_t *pages; // after "tras"
    const char16_t *tab;   // the element a repeating part prints its pages for, the first of them in every project
};

constexpr std::array<Part, 11> parts{{
    {u"proyecto", u"la página del proyecto", nullptr},
    {u"fachada_1 fachada_2", u"las páginas de las fachadas", u"fachada"},
    {u"cubierta", u"las páginas de las cubiertas", nullptr},
    {u"medianeria", u"las páginas de las medianerías", nullptr},
    {u"muro_terreno", u"las páginas de los muros en contacto con el terreno", nullptr},
    {u"suelo_aire", u"la página del suelo en contacto con el aire exterior", nullptr},
    {u"separadora_1 separadora_2 separadora_independiente", u"las páginas de las separadoras", nullptr},
    {u"tabiqueria", u"la página de la tabiquería", nullptr},
    {u"forjado", u"la página de los forjados", nullptr},
    {u"recubrimientos recubrimientos_bc recubrimientos_bc_inferior", u"las páginas de los recubrimientos de suelo y techo",
     nullptr},
    {u"recinto recinto_a recinto_a_2 recinto_b recinto_cd", u"las páginas de los recintos de instalaciones", nullptr},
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

QString countInWords(int n)
{
    static const std::array<QString, 5> words{u"cero"_s, u"una"_s, u"dos"_s, u"tres"_s, u"cuatro"_s};
    return n >= 0 && size_t(n) < words.size() ? words[size_t(n)] : QString::number(n);
}

} // namespace

std::optional<PagePlace> pagePlace(const Catalogue &catalogue, const QString &picture)
{
    static const QRegularExpression name(u"^(\\d+ [^/]*)/Pag (\\d+)\\.jpg$"_s);
    const auto m = name.match(picture);
    const Layout *layout = catalogue.forPicture(picture);
    if (!m.hasMatch() || !layout || m.captured(1).startsWith(u"00 "_s))
        return std::nullopt;
    const int part = partOf(layout->name);
    if (part < 0)
        return std::nullopt;
    // The parts this report has, by the layouts of its pictures.
    const QString folder = m.captured(1) + u'/';
    std::array<int, parts.size()> pictures{};
    for (const QString &p : catalogue.pictures())
        if (const Layout *l = catalogue.forPicture(p); p.startsWith(folder) && l)
            if (const int i = partOf(l->name); i >= 0)
                ++pictures[size_t(i)];

    PagePlace place;
    const Part &own = parts[size_t(part)];
    if (part <= 1) { // the project and the facades
        place.number = m.captured(2).toInt();
        place.words = u"página %1"_s.arg(place.number);
        if (own.tab) {
            place.everyTab = pictures[size_t(part)];
            place.words += u" para la primera %1, y %2 páginas después para cada %1 más"_s.arg(
                QString::fromUtf16(own.tab), countInWords(place.everyTab));
        }
        return place;
    }
    int before = part - 1;
    while (before > 0 && pictures[size_t(before)] == 0)
        --before;
    place.after = layoutsOf(parts[size_t(before)]);
    place.words = u"tras "_s + QString::fromUtf16(parts[size_t(before)].pages);
    return place;
}

} // namespace reports
