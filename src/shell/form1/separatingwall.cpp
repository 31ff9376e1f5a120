/*
 * Gives a separating-wall page its shared layout. The controls come in as references in
 * SeparatingWallPage, while the wording and the sizes that vary come from SeparatingWallTexts, so
 * a change to a fixed position here moves it on every page passed in.
 */
#include "shell/form1/separatingwall.h"

#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

void design(const SeparatingWallPage &p, const SeparatingWallTexts &t)
{
    p.title.setCaption(t.title);
    place(p.title, 39, 0, 500, 30);

    place(p.frame01, 39, 30, 150, 125);
    p.label03.setCaption(t.question);
    place(p.label03, 0, 10, 145, 125.0 / 3);
    p.optionA(0).setCaption(u"Sí"_s);
    place(p.optionA(0), 0, 125.0 / 3, 145, 26);
    p.optionA(1).setCaption(u"No"_s);
    place(p.optionA(1), 0, 125.0 / 3 + 26, 145, 26);

    place(p.frame02, 210, 30, 300, 125);
    p.label04.setCaption(t.depth);
    place(p.label04, 0, 10, t.depthLabelWidth, t.depthLabelHeight);
    // Level with the "No" option, since both frames start at 30 and both controls at 125 / 3 + 26.
    place(p.text01, 0, 125.0 / 3 + 26, t.depthLabelWidth, tw(285));

    p.label05.setCaption(t.heading);
    place(p.label05, 39, 155, t.headingWidth, t.headingHeight);
    place(p.picture02, 39, 174, 442, 197);

    // PV01 has its own box; the rest form a row from k = 2, so k = 3 is captioned PV03 and starts
    // at 30 + 1650 = 1680.
    each(p.option01, [&](int k, ui::ImageOption &o) {
        o.setCaption(u"PV%1"_s.arg(k, 2, 10, QLatin1Char('0')));
        if (k == 1)
            place(o, tw(t.pv01Left), tw(t.pv01Top), tw(t.pv01Width), tw(t.pv01Height));
        else
            place(o, tw(30 + (k - 2) * 1650), tw(1290), 108, 108);
    });
}

} // namespace shell::form1
