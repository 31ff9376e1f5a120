#pragma once

// Runs walks: whole user sessions written one action a line (see tests/walks/README.md).

#include <QString>
#include <QStringList>

#include <functional>

struct AppContext;

namespace walk {

struct Result
{
    bool passed = true;
    QStringList failures; // "file:line: ..." lines
};

// Called after start-up (line 0), when a working window opens and after each line, with the
// number of the line that ran last, for tools that look at the windows along a walk.
using Observer = std::function<void(AppContext &ctx, int line)>;

// Runs one walk file on a fresh application context. Failures are also printed as they happen.
Result runFile(const QString &path, const Observer &observer = {});

// The parts of a control reference "Form1.Name(3)".
struct ControlRef
{
    QString form; // empty when not given
    QString name;
    int index = -1;
    bool valid = false;
};
ControlRef parseControlRef(const QString &text);

// A quoted text with \" \\ \r \n \t escapes; the unquoted text is returned as it is.
QString unquote(const QString &text, bool *wasQuoted = nullptr);

} // namespace walk
