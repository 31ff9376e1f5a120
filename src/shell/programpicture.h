#pragma once

// Pictures read from the program folder by the windows, through the run's picture cache.

#include "platform/desktop/desktop.h"
#include "platform/ui/picture.h"
#include "shell/context.h"

namespace shell {

// The picture of a file under the program folder; none when it is missing or cannot be read.
inline ui::Picture programPicture(AppContext &ctx, const QString &relative)
{
    return ctx.pictures.load(desktop::programPath(relative));
}

// Gives the control (an image, a picture box, a window) that picture; a missing or unreadable
// file leaves the control's picture as it was.
template<class C>
void setPictureIfPresent(AppContext &ctx, C &control, const QString &relative)
{
    if (const ui::Picture p = programPicture(ctx, relative); !p.isNull())
        control.setPicture(p);
}

} // namespace shell
