#pragma once

// Pictures read from the program folder by the windows.

#include "platform/desktop/desktop.h"
#include "platform/ui/picture.h"

namespace shell {

// The picture of a file under the program folder; none when it is missing or cannot be read.
inline ui::Picture programPicture(const QString &relative)
{
    return ui::loadPicture(desktop::programPath(relative));
}

// Gives the control (an image, a picture box, a window) that picture; a missing or unreadable
// file leaves the control's picture as it was.
template<class C>
void setPictureIfPresent(C &control, const QString &relative)
{
    if (const ui::Picture p = programPicture(relative); !p.isNull())
        control.setPicture(p);
}

} // namespace shell
