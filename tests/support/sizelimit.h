#pragma once

// Runs work in a child process under a file-size limit, with the program's own handling of the
// signal that limit raises. The child ends with what work returns and may hand back a text.

#include "childprocess.h"

#include "platform/desktop/files.h"

#include <sys/resource.h>

#include <functional>

using LimitedRun = ChildRun;

inline LimitedRun underFileSizeLimit(rlim_t bytes, const std::function<int(QByteArray &told)> &work)
{
    return runInChild(
        [bytes] {
            desktop::ignoreFileSizeSignal();
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_FSIZE, &limit);
        },
        work);
}
