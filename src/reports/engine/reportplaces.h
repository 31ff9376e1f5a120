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

struct PagePlace
{
    // The page's number in every project, for the first tab of its part (the first facade's
    // pages); 0 where it moves.
    int number = 0;
    // With a number: how many pages further on the same page prints again for each further tab.
    int everyTab = 0;
    // Where it moves: the layouts of the part of the report whose pages it follows.
    QStringList after;
    // As a notice says it: "página 2 para la primera fachada, y dos páginas después para cada
    // fachada más", "tras las páginas de las fachadas".
    QString words;
};

// The place of a page picture of a building-type report ("01 Edificios en altura/Pag 04.jpg");
// none for a form sheet or a detail page.
std::optional<PagePlace> pagePlace(const Catalogue &catalogue, const QString &picture);

} // namespace reports
