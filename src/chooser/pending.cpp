#include "chooser/chooser.h"

#include "shell/context.h"

namespace chooser {

// Least behaviour until the module is built: the window exists, hidden.
void loadForm3(AppContext &ctx)
{
    if (!ctx.form3)
        ctx.form3 = std::make_unique<Form3>();
}

// Least behaviour until the module is built.
void AccesoANivel2(AppContext &)
{
}

} // namespace chooser
