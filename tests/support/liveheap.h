#pragma once

// The heap this process has in use, in kB: the C library's count, without what it holds free.

#include <malloc.h>

inline long liveHeapKb()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}
