#pragma once

// A random user: from a seed, acts on whatever the shown windows offer (the modal one first),
// through the same user actions as the walks, and answers message windows with a reply they
// take, never the one that ends the program. Now and then, between its actions, another program
// locks the catalogue, writes another one, nothing or half of it over it, or deletes it, for a
// span of actions (the walks' `catalogue` lines, on a copy of the catalogue); the session is then
// done again without it, to see that nothing the user sees changed. Each session is written down
// as a walk while it runs, so that a crash or a sanitizer report leaves the walk that reproduces
// it; a session that ends cleanly removes it, one with a finding or a slow action keeps it and
// says why in a comment ("# acción lenta (… ms): …" after a slow action, "# " and the finding as
// its last line).

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

struct AppContext;

namespace randomuse {

struct Options
{
    std::uint32_t seed = 1;
    // Sessions biased towards progress: Next, the second-level button, accept buttons and
    // unanswered questions weigh more, and each session leans towards one building type, so that
    // every step, chooser page and export is reached. Such a session ends a while after it first
    // reaches the report step. Otherwise a third of the sessions go so until the report step (or
    // three fifths of their actions) and wander from there on; a third go so until they have
    // exported the report both ways (or four fifths of their actions) and then wander; a sixth
    // wander for two fifths of their actions and then carry the project they made to the exports;
    // the rest wander throughout.
    bool progress = false;
    int actions = 500;       // in all, over as many sessions as it takes
    int sessionLength = 500; // actions of one session, from a fresh start of the program
    QString folder;          // where the sessions' walks are written
    QString name;            // names the walk files
    bool keepWalks = false;  // keep every session's walk, not only those with a finding
    int memoryEvery = 0;     // print the memory in use every so many actions (0: never)
    bool exports = true;     // press the report buttons (an export takes seconds and memory)
    // Seconds the whole run may take, and one action (those of the windows it opened apart),
    // before the run counts as hung (0: no limit).
    int timeLimit = 0;
    int actionTimeLimit = 0;
    // An action taking longer than this is reported with its walk (it does not fail the run).
    double slowActionMs = 2000;
    // Instead of choosing, one session does these walk lines in order ("click Form1.PasoSiguiente",
    // "type Paso00_Text01 65", "key Paso00_Text01 Enter"; "reply no" answers the next message
    // window), its promises checked as in any session: the tests of the checks.
    QStringList script;
    // Called after each line of the script is done, before the checks, with its index: a test
    // breaks a promise there as a fault of the program would.
    std::function<void(AppContext &ctx, int line)> meddle;
};

struct Summary
{
    int actions = 0;
    int sessions = 0;
    int replayed = 0; // sessions in which another program worked on the catalogue, done again without it
    QStringList findings;   // each with the walk that reproduces it
    QStringList slow;       // actions slower than the limit, each with its walk
    double slowestMs = 0;   // the slowest single action, its own time (windows it opened apart)
    QString slowestAction;
    QSet<int> steps;        // main-window steps on screen, by their PasoActual number (17b is 20)
    QSet<int> chooserPages; // chooser pages shown, by their Form3_Paso number
    QMap<QString, int> exports; // complete exports by kind ("bmp", "docx")
    QStringList walks;      // the walk of each session, when kept
};

Summary run(const Options &options);

// Resident memory of this process, in kB: now and at its peak.
long residentKb();
long peakResidentKb();

} // namespace randomuse
