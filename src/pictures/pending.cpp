#include "pictures/pictures.h"

#include "shell/context.h"
#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace pictures {

// Least behaviour until the module is built: the picture-name extensions, no picture.
void LoadCargarImagenes(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Extension_jpg = u".jpg"_s;
    f.Extension_gif = u".gif"_s;
    f.ImagenPortada = 0;
}

} // namespace pictures
