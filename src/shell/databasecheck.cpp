#include "shell/databasecheck.h"

#include "platform/db/database.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// A query that reads another column adds it here; the catalogue layouts are described in
// data/schema.sql. The combination tables' unread columns (reserved or printed only) are left out,
// so that a catalogue without them still runs.
constexpr RequiredTable tables[] = {
    {u"Descripciones_Fachadas",
     u"Codigo_solucion_tipo Hoja_Principal Hoja_Secundaria temp Codigo_subtipos "
     u"Masa_Completa_Minima Masa_Completa_Media RA_completa_Minima RA_completa_Media "
     u"Masa_Hoja_Principal_Minima Masa_Hoja_Principal_Media"},
    {u"Descripciones_Cubiertas", u"Codigo_solucion_tipo Soportes_resistentes Codigo_subtipos m RA elem_constr"},
    {u"Descripciones_Medianerias",
     u"Codigo_solucion_tipo Hoja_Principal Hoja_Secundaria Codigo_subtipos Masa_Completa_Minima "
     u"Masa_Completa_Media RA_completa_Minima RA_completa_Media Masa_Hoja_Principal_Minima "
     u"Masa_Hoja_Principal_Media"},
    {u"Descripciones_Muros_Cto_Terreno",
     u"Codigo_solucion_tipo HP HI Codigo_subtipos Masa_Completa_Minima Masa_Completa_Media "
     u"RA_completa_Minima RA_completa_Media"},
    {u"Descripciones_Suelos_Cto_Aire_ext", u"Codigo_solucion_tipo Soportes_resistentes Codigo_subtipos m RA"},
    {u"Descripciones_Part_hori", u"Soportes_resistentes Codigo_subtipos m RA Lnw temp"},
    {u"Descripciones_Part_vert",
     u"Codigo_solucion_tipo H1 H2 H3 Codigo_subtipos Masa_Pared_completa_Minima "
     u"Masa_Pared_completa_Media Masa_Pared_completa_Maximo RA_Pared_completa_Minima "
     u"RA_Pared_completa_Media RA_Pared_completa_Maximo Masa_H1_Minima Masa_H1_Media Masa_H1_Maxima "
     u"RA_H1_Minima RA_H1_Media RA_H1_Maxima Masa_H2_Minima Masa_H2_Media Masa_H2_Maxima "
     u"RA_H2_Minima RA_H2_Media RA_H2_Maxima"},
    {u"01_AL_PL_Aviv_F2H", u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo25"},
    {u"02_AL_PL_Aviv_F1H", u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo17 Campo25"},
    {u"03_AL_PL_Bviv_F2H", u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo41"},
    {u"04_AL_PL_Bviv_F1H", u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo20 Campo28"},
    {u"05_AL_PL_Cviv_F2H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo25"},
    {u"06_AL_PL_Cviv_F1H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo17 Campo25"},
    {u"07_AL_PL_CvivSizcC_F2H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo25"},
    {u"08_AL_PL_CvivSizcC_F1H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo17 Campo25"},
    {u"09_AL_PL_Azc_F2H", u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo25"},
    {u"10_AL_PL_Azc_F1H", u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo17 Campo25"},
    {u"11_AL_PL_Bzc_F2H", u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo28"},
    {u"12_AL_PL_Bzc_F1H", u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo20 Campo28"},
    {u"13_AL_PL_Czc_F1y2H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo18"},
    {u"14_AL_BC_Aviv_F2H",
     u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 Campo29"},
    {u"15_AL_BC_Aviv_F1H",
     u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 Campo21 "
     u"Campo29"},
    {u"16_AL_BC_Bviv_F2H",
     u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo18 Campo19 Campo20 "
     u"Campo32"},
    {u"17_AL_BC_Bviv_F1H",
     u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo18 Campo19 Campo20 "
     u"Campo24 Campo32"},
    {u"18_AL_BC_Cviv_F2H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 "
     u"Campo29"},
    {u"19_AL_BC_Cviv_F1H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 "
     u"Campo21 Campo29"},
    {u"20_AL_BC_CvivSizcC_F2H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 "
     u"Campo29"},
    {u"21_AL_BC_CvivSizcC_F1H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 "
     u"Campo21 Campo29"},
    {u"22_AL_BC_Azc_F2H",
     u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 Campo29"},
    {u"23_AL_BC_Azc_F1H",
     u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 Campo21 "
     u"Campo29"},
    {u"24_AL_BC_Bzc_F2H",
     u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo18 Campo19 Campo20 "
     u"Campo32"},
    {u"25_AL_BC_Bzc_F1H",
     u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo18 Campo19 Campo20 "
     u"Campo24 Campo32"},
    {u"26_AL_BC_Czc_F1y2H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo22"},
    {u"27_AD_PL_Aviv_F2H", u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo25"},
    {u"28_AD_PL_Aviv_F1H", u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo17 Campo25"},
    {u"29_AD_PL_Bviv_F2H", u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo28"},
    {u"30_AD_PL_Bviv_F1H", u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo20 Campo28"},
    {u"31_AD_PL_Cviv_F2H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo25"},
    {u"32_AD_PL_Cviv_F1H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo17 Campo25"},
    {u"33_AD_BC_Aviv_F2H",
     u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 Campo29"},
    {u"34_AD_BC_Aviv_F1H",
     u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 Campo21 "
     u"Campo29"},
    {u"35_AD_BC_Bviv_F2H",
     u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo18 Campo19 Campo20 "
     u"Campo32"},
    {u"36_AD_BC_Bviv_F1H",
     u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo18 Campo19 Campo20 "
     u"Campo24 Campo32"},
    {u"37_AD_BC_Cviv_F2H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 "
     u"Campo29"},
    {u"38_AD_BC_Cviv_F1H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 "
     u"Campo21 Campo29"},
    {u"RI_Vert", u"Campo1 Campo2 Campo3 Campo4 Campo5 Campo6 Campo7"},
    {u"RI_Diag", u"Campo1 Campo2 Campo3 Campo4"},
    {u"RI_PL_Hori", u"Campo1 Campo2 Campo3 Campo4 c1 c2 c3 c4 c5 c6 c7 c8 c9 c10"},
    {u"RI_BC_Hori", u"Campo1 Campo2 Campo3 Campo4 Campo5 c1 c2 c3 c4 c5 c6 c7 c8 c9 c10"},
};

QSet<QString> lowerCase(const QStringList &names)
{
    QSet<QString> set;
    for (const QString &name : names)
        set.insert(name.toLower());
    return set;
}

} // namespace

std::span<const RequiredTable> requiredTables()
{
    return tables;
}

QStringList missingInDatabase(db::Connection &cnn)
{
    QStringList present;
    for (db::RecordSet rs = cnn.execute(u"SELECT name FROM sqlite_master WHERE type IN ('table', 'view')"_s); !rs.eof();
         rs.moveNext())
        present << rs.field(u"name"_s).textOrEmpty();
    const QSet<QString> presentTables = lowerCase(present);

    QStringList missing;
    for (const RequiredTable &table : tables) {
        const QString name = QString::fromUtf16(table.name);
        if (!presentTables.contains(name.toLower())) {
            missing << u"la tabla %1"_s.arg(name);
            continue;
        }
        const db::RecordSet rs = cnn.execute(u"SELECT * FROM %1 WHERE 0 = 1"_s.arg(name));
        QStringList fields;
        for (int i = 0; i < rs.fieldCount(); ++i)
            fields << rs.fieldName(i);
        const QSet<QString> presentColumns = lowerCase(fields);
        for (const QString &column : QString::fromUtf16(table.columns).split(u' ', Qt::SkipEmptyParts))
            if (!presentColumns.contains(column.toLower()))
                missing << u"la columna %1 de la tabla %2"_s.arg(column, name);
    }
    return missing;
}

QString missingNotice(const QStringList &missing)
{
    if (missing.isEmpty())
        return {};
    QString what;
    if (missing.size() == 1)
        what = u"A la base de datos le falta "_s + missing[0];
    else if (missing.size() == 2)
        what = u"A la base de datos le faltan %1 y %2"_s.arg(missing[0], missing[1]);
    else
        what = u"A la base de datos le faltan %1, %2 y %3 más"_s.arg(missing[0], missing[1]).arg(missing.size() - 2);
    return what + u".\r\nLa aplicación no se puede ejecutar."_s;
}

} // namespace shell
