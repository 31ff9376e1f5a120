#pragma once

// Where the pages of a building-type report print, so that a notice can send a user to one: a
// page's number where every project of the building type prints it there, otherwise the pages it
// follows, since each facade, roof, party wall or installation room the project answers adds its
// own pages before the later ones.

#include <QString>
#include <QStringList>

#include <optional>

namespace reports {
class Catalogue;
} // namespace reports

namespace cataloguecheck {

// A part of a report is named by the first layout of its pages ("fachada_1", "cubierta").
struct PagePlace
{
    // The page's number in every project, for the first tab of its part (the first facade's
    // pages); 0 where it moves.
    int number = 0;
    // With a number: how many pages further on the same page prints again for each further tab
    // of its part (`part`); 0 for a part printed once.
    int everyTab = 0;
    QString part;
    // Where it moves: the part of the report whose pages it follows, and its layouts.
    QString afterPart;
    QStringList after;
    bool operator==(const PagePlace &) const = default;
};

// The place of a page picture of a building-type report ("01 Edificios en altura/Pag 04.jpg");
// none for a form sheet or a detail page.
std::optional<PagePlace> pagePlace(const reports::Catalogue &catalogue, const QString &picture);

} // namespace cataloguecheck
