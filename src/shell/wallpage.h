#pragma once

// The controls of the four separating-wall pages (steps 7, 8, 10 and 11), found by step number:
// the one place that knows which page holds which step's question, depth and sections.

#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"

#include <type_traits>

namespace shell {

class Form1;

template<bool Const>
struct WallPageOf
{
    template<class T>
    using Ref = std::conditional_t<Const, const T &, T &>;

    int paso;
    Ref<ui::Label> title;
    Ref<ui::Frame> questionFrame;
    Ref<ui::Label> question;
    Ref<ui::ControlArray<ui::OptionButton>> answer; // 0 «Sí», 1 «No»
    Ref<ui::Frame> depthFrame;
    Ref<ui::Label> depthLabel;
    Ref<ui::TextBox> depth; // the depth of the protected room, in metres
    Ref<ui::Label> heading;
    Ref<ui::PictureBox> picture;                     // holds the section buttons
    Ref<ui::ControlArray<ui::ImageOption>> sections; // 1..5: PV01..PV05

    // The section picked, 1..5; 0 while none is.
    int chosenSection() const
    {
        for (int i = 1; i <= 5; ++i)
            if (sections(i).value() == 1)
                return i;
        return 0;
    }
};
using WallPage = WallPageOf<false>;
using ConstWallPage = WallPageOf<true>;

// The page of step 7, 8, 10 or 11; another step has none, and asking for it throws ui::Error.
WallPage wallPage(Form1 &f, int paso);
ConstWallPage wallPage(const Form1 &f, int paso);

} // namespace shell
