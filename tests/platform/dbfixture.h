/*
 * Supplies an SQL script that builds three tables, a digest helper for telling whether a file's
 * bytes changed, and a printer for failure kinds. The script is plain text until a test runs it,
 * and its CREATE TABLE statements have no IF NOT EXISTS, so it needs a database without those
 * tables. Valores.RA has integer affinity, yet SQLite still stores 2.5 as a real and 'abc' as
 * text, so readers meet mixed types in one column.
 */
#pragma once

// The small catalogue the database layer's tests read.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include "platform/db/readfailure.h"

#include <gtest/gtest.h>

#include <ostream>

namespace db {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadFailure; a failed comparison then shows the kind's name.
inline void PrintTo(ReadFailure::What what, std::ostream *os)
{
    *os << nameOf(what);
}
} // namespace db

namespace dbfixture {

// Rows are inserted out of order on purpose: a result that comes back in insertion order
// instead of sorted shows up in the expectations.
inline const char *const fixtureSql = R"sql(
CREATE TABLE "01_AL_PL_Aviv_F2H" (
  ID INTEGER PRIMARY KEY, Campo2 TEXT COLLATE NOCASE, Campo17 TEXT COLLATE NOCASE, Campo25 INTEGER);
INSERT INTO "01_AL_PL_Aviv_F2H" VALUES (1, 'LP 11', 'F2H', 50);
INSERT INTO "01_AL_PL_Aviv_F2H" VALUES (2, '01_x', 'F2H', 40);
INSERT INTO "01_AL_PL_Aviv_F2H" VALUES (3, 'LP 02', 'f2h', 45);
INSERT INTO "01_AL_PL_Aviv_F2H" VALUES (4, 'LP 11', 'F2H', 60);

CREATE TABLE Descripciones_Cubiertas (
  ID INTEGER PRIMARY KEY, Codigo_solucion_tipo TEXT COLLATE NOCASE, Codigo_subtipos TEXT COLLATE NOCASE,
  m INTEGER, RA INTEGER, elem_constr TEXT COLLATE NOCASE, temp TEXT COLLATE NOCASE);
INSERT INTO Descripciones_Cubiertas VALUES (1, 'QB01', 'QB01d', 310, 52, 'Losa', 'LHO');
INSERT INTO Descripciones_Cubiertas VALUES (2, 'QB01', 'QB01A', 250, 45, 'Forjado', 'ubh');
INSERT INTO Descripciones_Cubiertas VALUES (3, 'qb01', 'qb01B', 280, 47, 'Losa', 'LHO');
INSERT INTO Descripciones_Cubiertas VALUES (4, 'QB01', 'QB01A', 250, 45, 'Forjado', 'ubh');
INSERT INTO Descripciones_Cubiertas VALUES (5, 'QB01', 'QB01A', 200, 44, 'Forjado', 'lho');
INSERT INTO Descripciones_Cubiertas VALUES (6, 'QB02', 'QB02a', 400, 55, 'Losa', 'LHO');
INSERT INTO Descripciones_Cubiertas VALUES (7, 'QB01', 'QB01c', 300, 50, 'Bloque', NULL);

CREATE TABLE Valores (ID INTEGER PRIMARY KEY, Nombre TEXT COLLATE NOCASE, RA INTEGER);
INSERT INTO Valores VALUES (1, 'entero', 45);
INSERT INTO Valores VALUES (2, 'dos y medio', 2.5);
INSERT INTO Valores VALUES (3, 'tres y medio', 3.5);
INSERT INTO Valores VALUES (4, 'menos dos y medio', -2.5);
INSERT INTO Valores VALUES (5, 'casi tope', 32766.5);
INSERT INTO Valores VALUES (6, 'suelo', -32768.5);
INSERT INTO Valores VALUES (7, 'tope', 32767.5);
INSERT INTO Valores VALUES (8, 'grande', 40000);
INSERT INTO Valores VALUES (9, 'nulo', NULL);
INSERT INTO Valores VALUES (10, 'texto', 'abc');
INSERT INTO Valores VALUES (11, 'l''aire', 12);
)sql";

// The file's content, as a digest.
inline QByteArray digestOf(const QString &path)
{
    QFile f(path);
    // ASSERT_TRUE would not compile here, as it returns no value from a function that must return
    // one. After a failed open the test is marked failed and the digest is that of empty content.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // The result is the 32 raw bytes, not hex text.
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace dbfixture
