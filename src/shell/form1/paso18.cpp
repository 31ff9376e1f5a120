/*
 * Builds the report page in FramePaso(19): a title and a borderless picture box that holds four
 * report buttons under two captions. The title is made by page(), which runs during member
 * initialisation because it also returns the frame that the picture box needs as its container.
 */
#include "shell/form1/paso18.h"

#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

ui::Frame &page(Window &w)
{
    ui::Frame &p = w.FramePaso(19);
    ui::Label &title = w.TitPaso.create(18, &p);
    title.setCaption(u"Informes del DB HR e informe Calmuro"_s);
    place(title, 39, 10, 793.33, tw(615));
    return p;
}

} // namespace

// picBuffer has to stay declared before Paso18_Image, whose container is picBuffer(0).
Paso18Page::Paso18Page(Window &w)
    : picBuffer(array<ui::PictureBox>(u"picBuffer"_s, 0, 0, &page(w)))
    , Paso18_Image(array<ui::Image>(u"Paso18_Image"_s, 0, 3, &picBuffer(0)))
{
    // The buffer's coordinates are plain pixels.
    place(picBuffer(0), 0, 5, 793.33, 373);
    picBuffer(0).setBorderStyle(0);
    // Two columns of two: 0 and 1 stand under the Calmuro caption at 495, 2 and 3 under the DB-HR
    // caption at 40.
    const double left[] = {495, 495, 40, 40};
    const double top[] = {310, 340, 310, 340};
    for (int i = 0; i <= 3; ++i)
        place(Paso18_Image(i), left[i], top[i], tw(1215), tw(375));

    ui::Label &dbhr = w.TitPaso.create(26, &picBuffer(0));
    dbhr.setCaption(u"Informe DB-HR:"_s);
    place(dbhr, 40, 290, 120, 17);
    ui::Label &calmuro = w.TitPaso.create(27, &picBuffer(0));
    calmuro.setCaption(u"Informe Calmuro:"_s);
    place(calmuro, 495, 290, 120, 17);
}

} // namespace shell::form1
