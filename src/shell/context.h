#pragma once

// The application context: owns the windows, the database connection and the program-wide
// state. Every module receives it by reference; a test builds its own with its own database.

#include "platform/db/database.h"
#include "platform/ui/picturecache.h"
#include "queries/requirements.h"
#include "reports/exportstate.h"
#include "searches/searchresults.h"
#include "shell/stateregistry.h"
#include "steps/projectstate.h"
#include "wizard/clearing.h"
#include "wizard/stepnumbers.h"

#include <memory>

namespace chooser {
class Form3;
} // namespace chooser

namespace shell {
class Form1;
class Form2;
class Form4;
class Form5;
} // namespace shell

struct AppContext
{
    AppContext();
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    db::Connection cnn;

    // Windows; created by the start-up.
    std::unique_ptr<shell::Form1> form1;
    std::unique_ptr<shell::Form2> form2; // help window, loaded by the one-time layout
    std::unique_ptr<chooser::Form3> form3;
    std::unique_ptr<shell::Form4> form4; // notice window, created on first use
    std::unique_ptr<shell::Form5> form5; // ceiling-improvement choice, created on first use

    // Program-wide state.
    ProjectState state;
    Requirements req;
    SearchResults search;
    reports::ExportState report;
    ClearingState clearing;
    StepNumbers numbers;

    // Picture files of the program folder, each decoded once per run (bounded).
    ui::PictureCache pictures;

    // Names of program-wide values (window members and state variables) for walks.
    StateRegistry registry;

    // Whether the catalogue opened at start-up is the shipped sample (shell::isSampleCatalogue).
    bool sampleCatalogue = false;

    // Set by shell::endProgram: the program has ended (main returns, a walk stops).
    bool programEnded = false;
};
