#pragma once

// Runs work in a child process, after prepare, so that what the work changes in the process (a
// limit, the user it runs as) ends with it. The child ends with what work returns and may hand
// back a text.

#include <QByteArray>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

struct ChildRun
{
    bool exited = false; // false: the system ended the child, by signal
    int status = 0;      // the exit status, or the signal
    QByteArray told;     // what work handed back
};

inline ChildRun runInChild(const std::function<void()> &prepare, const std::function<int(QByteArray &told)> &work)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        prepare();
        QByteArray told;
        const int status = work(told);
        (void)!::write(pipe[1], told.constData(), size_t(told.size()));
        _exit(status);
    }
    ::close(pipe[1]);
    ChildRun run;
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

// Runs `command` (the program, then its arguments) in a process of its own, after `prepare` there
// (its environment, its folder, a time limit): its exit status (128 and the signal where one ended
// it, 126 where it could not be run), with what it wrote on `stream` (STDOUT_FILENO or
// STDERR_FILENO) in `written`.
inline int runProgram(const std::function<void()> &prepare, int stream, const std::vector<QByteArray> &command,
                      QByteArray &written)
{
    int pipe[2];
    if (command.empty() || ::pipe(pipe) != 0)
        return 126;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipe[1], stream);
        ::close(pipe[0]);
        ::close(pipe[1]);
        prepare();
        std::vector<char *> argv;
        for (const QByteArray &part : command)
            argv.push_back(const_cast<char *>(part.constData()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipe[1]);
    char buffer[4096];
    for (ssize_t n; child > 0 && (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        written.append(buffer, n);
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return 126;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Work run as a user the system's permissions apply to: the test's own user, or "nobody" when the
// test runs as the administrator, who may read and write anything. Files the work reads must be
// open to others then. Status 125: the child could not change its user.
inline ChildRun asOrdinaryUser(const std::function<int(QByteArray &told)> &work)
{
    return runInChild(
        [] {
            constexpr uid_t nobody = 65534;
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
                _exit(125);
        },
        work);
}
