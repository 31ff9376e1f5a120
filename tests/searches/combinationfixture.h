#pragma once

// Combination tables for the search tests: every one of the 38 numbered tables exists, empty
// unless the test gives it rows.

#include "searchtest.h"

#include <QMap>

class CombinationTest : public SearchTest
{
protected:
    // Creates the 38 tables (plus the extra SQL) and opens the database.
    void tables(const QMap<QString, QStringList> &rows, const QString &extraSql = QString());

    // A row of a floor-level table of kinds A and C: wall RA and mass, slab RA and type,
    // partition RA, class, and the four covering values (Campo9..12); -1 writes Null. facade is
    // written to Campo17 when not 0.
    static QString pl(int wall, int mass, int slab, const QString &type, int partition, int cls, int floorARA,
                      int floorALw, int ceilingARA, int ceilingALw, int facade = 0);
    // A row of an under-roof table of kinds A and C: also roof RA and element, the ceiling
    // improvement (Campo16); the facade goes to Campo21.
    static QString bc(int wall, int mass, int slab, const QString &type, int roof, const QString &element,
                      int partition, int cls, int floorARA, int floorALw, int ceilingARA, int ceilingALw,
                      int improvement, int facade = 0);

    // The chosen wall of a step: type 2..5 (0 none), RA and mass for the searches, depth text.
    void wall(int paso, int type, int ra, int mass, const QString &depth = QString());
    // The interior partition's RA and the base slab's RA and type.
    void partitionAndSlab(int partitionRA, int slabRA, const QString &slabType);
    void roof(int ra, const QString &element);
    void sharedWallAnswer(int paso, int answer);

    // The texts of the step-15 cells.
    QStringList cellsA();
    QStringList cellsB();
};

// The 38 table names, in number order.
const QStringList &combinationTableNames();

// The tables a wall step searches: step, wall type 0..5, building type, shared-wall answer of
// steps 7 and 10, RA1H_Desf; the two-leaf (or only) table and its single-leaf partner.
struct TableChoiceCase
{
    int paso;
    int type;
    int building;
    int answer;
    int singleLeaf;
    QString first;
    QString second;
};
const QList<TableChoiceCase> &tableChoiceCases();
