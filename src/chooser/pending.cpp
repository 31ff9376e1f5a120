#include "chooser/chooser.h"

#include "shell/context.h"

namespace chooser {

// Least behaviour until the partition pages are built: the page is left as it is.
void F3_Paso07_InicPV(AppContext &)
{
}

// Least behaviour until the partition pages are built: the page is left as it is.
void F3_Paso08_InicPV(AppContext &)
{
}

// Least behaviour until the partition pages are built: the page is left as it is.
void F3_Paso10_InicPV(AppContext &)
{
}

// Least behaviour until the partition pages are built: the page is left as it is.
void F3_Paso11_InicPV(AppContext &)
{
}

// Least behaviour until the partition pages are built: the page is left as it is.
void F3_Paso13_InicPV(AppContext &)
{
}

// Least behaviour until the partition pages are built: the page is left as it is.
void F3_Paso17b_InicPV(AppContext &)
{
}

// Least behaviour until the partition pages are built: no handlers.
void wirePartitionPages(AppContext &)
{
}

} // namespace chooser
