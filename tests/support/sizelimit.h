#pragma once

// Runs work in a child process under a file-size limit, with the program's own handling of the
// signal that limit raises. The child ends with what work returns and may hand back a text.

#include "platform/desktop/files.h"

#include <QByteArray>
#include <QString>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

struct LimitedRun
{
    bool exited = false; // false: the system ended the child, by signal
    int status = 0;      // the exit status, or the signal
    QByteArray told;     // what work handed back
};

inline LimitedRun underFileSizeLimit(rlim_t bytes, const std::function<int(QByteArray &told)> &work)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        desktop::ignoreFileSizeSignal();
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        QByteArray told;
        const int status = work(told);
        (void)!::write(pipe[1], told.constData(), size_t(told.size()));
        _exit(status);
    }
    ::close(pipe[1]);
    LimitedRun run;
    char buffer[4096];
    for (ssize_t n; child > 0 && (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        run.told.append(buffer, n);
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return run;
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return run;
}
