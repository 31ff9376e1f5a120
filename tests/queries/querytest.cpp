/*
 * Fills in the envelope values that the partition queries compare with, and builds the SQL script
 * of the partition catalogue.
 */
#include "querytest.h"

void QueryTest::envelope(int singleLeaf, int twoLeaf, int roof, const QString &roofElement)
{
    f().RA1H_Desf = singleLeaf;
    f().RA2H_Desf = twoLeaf;
    f().RA_Cub_Desf = roof;
    f().RA_Cub_Desf_Elem_constr = roofElement;
}

// Each row is pasted unchanged between the parentheses of VALUES, so it must give all 18 columns
// in table order and quote its own texts.
QString partitionCatalogue(const QStringList &rows)
{
    // NOCASE makes comparisons on the text columns ignore the case of ASCII letters.
    QString sql = QStringLiteral(
        "CREATE TABLE Descripciones_Part_vert (ID INTEGER, Codigo_solucion_tipo TEXT COLLATE NOCASE,"
        " H1 TEXT COLLATE NOCASE, H2 TEXT COLLATE NOCASE, H3 TEXT COLLATE NOCASE, Codigo_subtipos TEXT COLLATE NOCASE,"
        " Masa_Pared_completa_Minima INTEGER, Masa_Pared_completa_Media INTEGER, Masa_Pared_completa_Maximo INTEGER,"
        " RA_Pared_completa_Minima INTEGER, RA_Pared_completa_Media INTEGER, RA_Pared_completa_Maximo INTEGER,"
        " RA_H1_Minima INTEGER, RA_H1_Media INTEGER, RA_H1_Maxima INTEGER,"
        " RA_H2_Minima INTEGER, RA_H2_Media INTEGER, RA_H2_Maxima INTEGER);\n");
    for (const QString &row : rows)
        sql += QStringLiteral("INSERT INTO Descripciones_Part_vert VALUES (") + row + QStringLiteral(");\n");
    return sql;
}
