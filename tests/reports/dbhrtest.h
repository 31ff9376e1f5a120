#pragma once

// The DB HR form's tests: a context with no step reached yet, and the project pieces the form
// reads, set as the chooser and the steps leave them.

#include "reporttest.h"

#include "chooser/form3.h"
#include "platform/ui/controls.h"
#include "shell/form1.h"

#include <QString>

#include <stdexcept>

class DbhrTest : public ReportTest
{
public:
    using ContextTest::buildingType;
    using ContextTest::f;

    void SetUp() override;

    // A control of a window by its program name.
    template<class T>
    T &control(ui::Form &form, const QString &name, int index = -1)
    {
        auto *c = dynamic_cast<T *>(form.find(name, index));
        if (!c)
            throw std::runtime_error(("no control " + name.toStdString()).c_str());
        return *c;
    }

    // A chosen separating wall of step 7, 8, 10 or 11: the formula's joints around the three
    // leaves ("" for a leaf the type leaves out), its mass and RA, its menu entry enabled, and
    // the step's answer whether a protected room gives onto it.
    void separatingWall(int step, const QStringList &joints, const QStringList &leaves, int m, int ra,
                        bool protectedRoom = true);
    // The base slab page as a choice leaves it.
    void slab(const QString &support, const QString &m, const QString &ra, int lnw);
    // Step 15 entered: the intermediate floors' values, and the under-roof cells 0 to 4 when
    // given (the under-roof floor, the ceiling of the storey below, the ceiling under the roof).
    void coverings(const QStringList &intermediate, const QStringList &underRoof = {});
    // An installation-room tab: configuration 1 (A) or 2 (B), under the roof or not (or the
    // question unanswered), its wall's leaves and mass and RA (0, 0: not chosen), its
    // combination's columns c1..c10, whether the chooser's page was accepted for the tab's
    // answers (not: what it holds is left from before), the configuration-B values and
    // whether its search found them, and the single-leaf key its rows were taken for.
    struct Room
    {
        int configuration = 1;
        int underRoof = 0; // 1 "Si", 0 "No", -1 unanswered
        QString leaf;      // the first leaf; the wall is "ENL + leaf + AP + leaf + ENL"
        int m = 0, ra = 0;
        QString columns;   // c1..c10 separated by blanks
        bool accepted = true;
        int b[4] = {0, 0, 0, 0};
        bool found = true;
        // Answered "Sí" to the single-leaf question, the single-leaf key of the rows taken; 0
        // for the question unanswered.
        int singleLeafKey = 0;
    };
    void installationRoom(int tab, const Room &room);
};
