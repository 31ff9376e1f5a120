/*
 * Assembles the main window from base classes that hold the controls of its pages. Bases are built
 * in the order of the class declaration, whatever the order of the list below: the form first,
 * then Window, whose frames and shared arrays the pages use while they are constructed, then the
 * pages.
 */
#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace shell {

// The project-data frame is declared last so that it lies over the step pages.
Form1::Form1()
    : ui::Form(u"Form1"_s)
    , form1::Window(static_cast<ui::Form &>(*this))
    , form1::Paso00Page(static_cast<form1::Window &>(*this))
    , form1::Paso01Page(static_cast<form1::Window &>(*this))
    , form1::Paso02Page(static_cast<form1::Window &>(*this))
    , form1::Paso03Page(static_cast<form1::Window &>(*this))
    , form1::Paso04Page(static_cast<form1::Window &>(*this))
    , form1::Paso05Page(static_cast<form1::Window &>(*this))
    , form1::Paso06Page(static_cast<form1::Window &>(*this))
    , form1::Paso07Page(static_cast<form1::Window &>(*this))
    , form1::Paso08Page(static_cast<form1::Window &>(*this))
    , form1::Paso10Page(static_cast<form1::Window &>(*this))
    , form1::Paso11Page(static_cast<form1::Window &>(*this))
    , form1::UnusedPages(static_cast<form1::Window &>(*this))
    , form1::Paso13Page(static_cast<form1::Window &>(*this))
    , form1::Paso14Page(static_cast<form1::Window &>(*this))
    , form1::Paso15Page(static_cast<form1::Window &>(*this))
    , form1::Paso17bPage(static_cast<form1::Window &>(*this))
    , form1::Paso18Page(static_cast<form1::Window &>(*this))
    , form1::ProjectData(*this, static_cast<form1::Window &>(*this))
{
    // Form1's own fields get their initial values only after every base is built, so a page
    // constructor must not read them.
    setCaption(u"Arcilex"_s);
    move(0, 0, 800, 522);
}

} // namespace shell
