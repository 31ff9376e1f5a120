// The room-depth ladder of the separating-wall steps: the classes the combination tables are
// read by, and the class a step's answers give.

#include "steps/steps.h"

#include "queries/textnumber.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/wallpage.h"

#include <array>

namespace steps {

namespace {

// The least depth of room-depth classes 1, 2 and 3, in metres.
constexpr std::array<double, 3> classFrom{2.5, 3, 3.5};

} // namespace

int Clase_Profundidad(double depth)
{
    for (int clase = 3; clase >= 1; --clase)
        if (depth >= classFrom[std::size_t(clase - 1)])
            return clase;
    return 0;
}

double leastDepthOfClass(int clase)
{
    return classFrom.at(std::size_t(clase - 1));
}

int depthClass(const QString &depth)
{
    return depth.isEmpty() ? 0 : Clase_Profundidad(queries::leadingNumber(depth));
}

int answeredClass(const AppContext &ctx, int paso)
{
    return shell::wallPage(*ctx.form1, paso).answer(0).value() ? depthClass(ctx.numbers.held(paso)) : 4;
}

} // namespace steps
