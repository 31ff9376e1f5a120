/*
 * Binds a step number to references to that step's controls on the form, through one template
 * shared by the const and non-const lookups so the two cannot drift apart.
 */
#include "shell/wallpage.h"

#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

template<class Page, class Form>
Page pageOf(Form &f, int paso)
{
    switch (paso) {
    case 7:
        // Filled by position, in the field order of WallPageOf: Label04 becomes depthLabel and
        // Label05 heading, and as both fields have the same type, swapping them would still
        // compile.
        return {7, f.TitPaso(7), f.Paso07_Frame01, f.Paso07_Label03, f.Paso07_OptionA, f.Paso07_Frame02,
                f.Paso07_Label04, f.Paso07_Text01, f.Paso07_Label05, f.Paso07_Picture02, f.Paso07_Option01};
    case 8:
        return {8, f.TitPaso(8), f.Paso08_Frame01, f.Paso08_Label03, f.Paso08_OptionA, f.Paso08_Frame02,
                f.Paso08_Label04, f.Paso08_Text01, f.Paso08_Label05, f.Paso08_Picture02, f.Paso08_Option01};
    case 10:
        return {10, f.TitPaso(10), f.Paso10_Frame01, f.Paso10_Label03, f.Paso10_OptionA, f.Paso10_Frame02,
                f.Paso10_Label04, f.Paso10_Text01, f.Paso10_Label05, f.Paso10_Picture02, f.Paso10_Option01};
    case 11:
        return {11, f.TitPaso(11), f.Paso11_Frame01, f.Paso11_Label03, f.Paso11_OptionA, f.Paso11_Frame02,
                f.Paso11_Label04, f.Paso11_Text01, f.Paso11_Label05, f.Paso11_Picture02, f.Paso11_Option01};
    default:
        throw ui::Error(u"El paso %1 no tiene página de separadora."_s.arg(paso));
    }
}

} // namespace

// The page holds references, not copies, so it must not outlive the form.
WallPage wallPage(Form1 &f, int paso)
{
    return pageOf<WallPage>(f, paso);
}

ConstWallPage wallPage(const Form1 &f, int paso)
{
    return pageOf<ConstWallPage>(f, paso);
}

} // namespace shell
