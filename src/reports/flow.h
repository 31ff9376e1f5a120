#pragma once

// The page flow the building-type reports share: the project page, the facades, the envelope
// elements, the separating-wall pairs and the installation rooms. Each report gives its own
// page pictures and the few answers that differ; what a page prints stays its layout's.

#include "reports/compose.h"

#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"

#include <functional>

namespace reports::flow {

// The picture of page n of a report: "<prefix>NN.jpg" ("02 Adosados/Pag " and 4: "02 Adosados/Pag 04.jpg").
QString picture(const QString &prefix, int n);

// Where the Ld the pages print comes from: without the site's Ld, the flag "area" and the use of
// land of the acoustic area whose Ld the program took ("uso_area").
void ldSource(AppContext &ctx, Scope &s);

// The project page (page 1) with the answers of step 0: whether the site's Ld is known, the Ld and
// where it comes from, and the aircraft zone.
void projectPage(AppContext &ctx, PageCycle &pc, const QString &prefix);

// Where the required D2m,nT,Atr of facade tab s.tab, of roof tab s.tab or of the floor over
// outdoor air comes from, for its report page and its form sheet: the flags "exigencia" (a
// requirement was worked out), "tranquila" (a facade not directly exposed to the noise: table 2.1
// read at the site's Ld less 10 dBA) and "aeronaves" (4 dBA more in an aircraft zone), and the
// values "d2m" (the requirement), "d2m_tabla" (table 2.1's part of it) and "ld_tabla" (the Ld
// table 2.1 was read at).
void facadeRequirement(AppContext &ctx, Scope &s);
void roofRequirement(AppContext &ctx, Scope &s);
void floorRequirement(AppContext &ctx, Scope &s);

// What the facade pages of tab t are given: the answer, the kind of facade and whether the main
// leaf's mass applies as flags; the cladding's fixing and the air chamber as they print; where
// the ventilation of the air chamber took dBA off the catalogue's RA, the flag "ventilacion" and
// the number texts "ra_catalogo" (the catalogue's RA) and "ventilacion" (the dBA taken off).
Scope facadeScope(AppContext &ctx, int t);

// Two pages (2 and 3) per answered facade tab; an unanswered tab takes no page.
void facadePages(AppContext &ctx, PageCycle &pc, const QString &prefix);

// One page per answered tab of an envelope element (roofs, party walls, walls against the
// ground, the floor over outdoor air): the answer's mark, the solution when "Si". solution,
// when given, sets the flags of a tab answered "Si" (its scope holds the tab).
void elementPages(PageCycle &pc, const QString &picture, int tabs, const ui::ControlArray<ui::OptionButton> &yes,
                  const ui::ControlArray<ui::OptionButton> &no, const std::function<void(Scope &)> &solution = {});

// Where the RA of roof tab s.tab counts the false ceiling under the roof (a light ceramic-board
// roof of a building whose coverings step gives that ceiling), the flag "falsotecho" and the two
// parts of the RA as number texts: "ra_catalogo", the catalogue's, and "falso_techo", the ceiling's.
void roofCeilingShare(AppContext &ctx, Scope &s);

// The envelope elements of steps 3 to 6 on consecutive pages from page 4: the roofs, the party
// walls where the building type has them, the walls against the ground and the first floor
// over outdoor air (the only one reported: the chooser holds one set of its controls).
void envelopePages(AppContext &ctx, PageCycle &pc, const QString &prefix, bool partyWalls);

// A separating wall's pair of pages, first and first + 1: si says whether a protected room
// faces it; the values of the leaf without elastic bands print for the types that have one:
// the single leaf of PV02 (the whole wall), the leaf of PV04 and PV05 the chooser shows.
void wallPages(PageCycle &pc, const QString &prefix, int first, bool si,
               const ui::ControlArray<ui::ImageOption> &types);

// How a report takes an installation room of step 17b.
enum class RoomAnswer {
    Asked,          // by its answer where the building type asks it; "Si" without a
                    // configuration is composed but not written
    AskedKept,      // the same, but "Si" without a configuration keeps its page with its answer
    AlwaysYes,      // the question is answered "Si" by the step: reported by its configuration
};

// The pages of every installation-room tab: page first, then those of its configuration
// (A: first + 1 and first + 2; B: first + 3; C: first + 4; D: first + 5), a yield per tab.
void installationRoomPages(AppContext &ctx, PageCycle &pc, const QString &prefix, int first, RoomAnswer answer);

} // namespace reports::flow
