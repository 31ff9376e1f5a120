-- Solutions database schema: the tables and columns the program reads, and the reference for
-- anyone who replaces BaseDatos.sqlite with a catalogue of their own.
-- Text columns compare without regard to case (COLLATE NOCASE); numeric columns hold whole
-- numbers (INTEGER): RA, ARA in dBA, Lnw, ALw in dB, masses in kg/m2. No text holds an apostrophe.

-- ---- Envelope catalogues ---------------------------------------------------------------------
-- One row per solution subtype. Types: facades FC01-FC28 (single-leaf FC03, FC04, FC07, FC10,
-- FC25, FC28), roofs QB01-QB15, party walls ME01-ME07 (single-leaf ME03), walls against the
-- ground 'MT 01'-'MT 03' (with a blank; MT 03 has two leaves). Levels: _Minima, _Media.

CREATE TABLE Descripciones_Fachadas (
  ID INTEGER PRIMARY KEY,
  Codigo_solucion_tipo TEXT COLLATE NOCASE,
  Hoja_Principal TEXT COLLATE NOCASE,
  Hoja_Secundaria TEXT COLLATE NOCASE,       -- inner leaf of two-leaf types
  temp TEXT COLLATE NOCASE,                  -- fixing mode of the cladding (cladded types)
  Codigo_subtipos TEXT COLLATE NOCASE,
  Masa_Completa_Minima INTEGER,
  Masa_Completa_Media INTEGER,
  RA_completa_Minima INTEGER,
  RA_completa_Media INTEGER,
  Masa_Hoja_Principal_Minima INTEGER,
  Masa_Hoja_Principal_Media INTEGER
);

CREATE TABLE Descripciones_Cubiertas (
  ID INTEGER PRIMARY KEY,
  Codigo_solucion_tipo TEXT COLLATE NOCASE,
  Soportes_resistentes TEXT COLLATE NOCASE,
  Codigo_subtipos TEXT COLLATE NOCASE,
  m INTEGER,
  RA INTEGER,                                -- QB13-QB15 are offered on RA + 3
  elem_constr TEXT COLLATE NOCASE            -- construction element, key of the under-roof tables
);

CREATE TABLE Descripciones_Medianerias (
  ID INTEGER PRIMARY KEY,
  Codigo_solucion_tipo TEXT COLLATE NOCASE,
  Hoja_Principal TEXT COLLATE NOCASE,
  Hoja_Secundaria TEXT COLLATE NOCASE,
  Codigo_subtipos TEXT COLLATE NOCASE,
  Masa_Completa_Minima INTEGER,
  Masa_Completa_Media INTEGER,
  RA_completa_Minima INTEGER,
  RA_completa_Media INTEGER,
  Masa_Hoja_Principal_Minima INTEGER,
  Masa_Hoja_Principal_Media INTEGER
);

CREATE TABLE Descripciones_Muros_Cto_Terreno (
  ID INTEGER PRIMARY KEY,
  Codigo_solucion_tipo TEXT COLLATE NOCASE,
  HP TEXT COLLATE NOCASE,                    -- main leaf
  HI TEXT COLLATE NOCASE,                    -- inner leaf (MT 03)
  Codigo_subtipos TEXT COLLATE NOCASE,
  Masa_Completa_Minima INTEGER,
  Masa_Completa_Media INTEGER,
  RA_completa_Minima INTEGER,
  RA_completa_Media INTEGER
);

-- Floors over outdoor air, type SA01; one value level.
CREATE TABLE Descripciones_Suelos_Cto_Aire_ext (
  ID INTEGER PRIMARY KEY,
  Codigo_solucion_tipo TEXT COLLATE NOCASE,
  Soportes_resistentes TEXT COLLATE NOCASE,
  Codigo_subtipos TEXT COLLATE NOCASE,
  m INTEGER,
  RA INTEGER
);

-- Base floor slabs (PH01); temp is the slab type 'lho', 'ubc' or 'ubh'.
CREATE TABLE Descripciones_Part_hori (
  ID INTEGER PRIMARY KEY,
  Codigo_solucion_tipo TEXT COLLATE NOCASE,
  Soportes_resistentes TEXT COLLATE NOCASE,
  Codigo_subtipos TEXT COLLATE NOCASE,
  m INTEGER,
  RA INTEGER,
  Lnw INTEGER,
  temp TEXT COLLATE NOCASE
);

-- ---- Vertical partitions ---------------------------------------------------------------------
-- PV01 partitions (tabiques), PV02 single-leaf walls, PV03 two leaves with bands on both,
-- PV04 two leaves with a band on one (decisive leaf H1), PV05 three leaves (decisive leaf H2).
-- Whole-wall maximum level ends in _Maximo, leaf maximum levels in _Maxima; Null = no such level.
-- H2 columns are Null for the one-leaf types.
CREATE TABLE Descripciones_Part_vert (
  ID INTEGER PRIMARY KEY,
  Codigo_solucion_tipo TEXT COLLATE NOCASE,
  H1 TEXT COLLATE NOCASE,
  H2 TEXT COLLATE NOCASE,
  H3 TEXT COLLATE NOCASE,
  Codigo_subtipos TEXT COLLATE NOCASE,
  Masa_Pared_completa_Minima INTEGER,
  Masa_Pared_completa_Media INTEGER,
  Masa_Pared_completa_Maximo INTEGER,
  RA_Pared_completa_Minima INTEGER,
  RA_Pared_completa_Media INTEGER,
  RA_Pared_completa_Maximo INTEGER,
  Masa_H1_Minima INTEGER,
  Masa_H1_Media INTEGER,
  Masa_H1_Maxima INTEGER,
  RA_H1_Minima INTEGER,
  RA_H1_Media INTEGER,
  RA_H1_Maxima INTEGER,
  Masa_H2_Minima INTEGER,
  Masa_H2_Media INTEGER,
  Masa_H2_Maxima INTEGER,
  RA_H2_Minima INTEGER,
  RA_H2_Media INTEGER,
  RA_H2_Maxima INTEGER
);

-- ---- Separating-wall combination tables 01 to 38 -------------------------------------------
-- One row = one admissible combination. Name: number, AL (tall and other buildings) or AD
-- (semi-detached), PL (intermediate floor) or BC (under the roof), wall type A (PV03),
-- B (PV04 and PV05), C (PV02) and neighbour viv (dwelling) or zc (common zone), SizcC (the
-- common-zone wall is a PV02 as well), facade kind F2H (two-leaf envelope), F1H (single-leaf
-- envelope, keyed by its RA) or F1y2H (either). An odd F2H table and the next F1H table pair up.
-- Column layouts (the program reads the columns marked *; "reserved" columns stay Null):
--
-- PL, types A and C (01, 02, 05-10, 27, 28, 31, 32), Campo1-Campo25:
--   1 combination number, 2 wall RA*, 3 wall mass*, 4 wall type code, 5 slab RA*, 6 slab mass,
--   7 slab Lnw, 8 slab type*, 9 floor covering ARA*, 10 floor covering ALw*, 11 ceiling ARA*,
--   12 ceiling ALw*, 13 partition RA*, 14 partition mass, 15 facade kind, 16 single-leaf facade
--   mass, 17 single-leaf facade RA* (F1H), 18 least depth of the protected room (cm),
--   19-24 reserved, 25 room-depth class 1-3*.
-- PL, type B (03, 04, 11, 12, 29, 30), Campo1-Campo28: 2 RA* and 3 mass of the decisive leaf,
--   4 code, 5 whole-wall RA, 6 whole-wall mass, 7 reserved, 8 slab RA*, 9 slab mass, 10 slab Lnw,
--   11 slab type*, 12-15 coverings*, 16 partition RA*, 17 partition mass, 18 facade kind,
--   19 facade mass, 20 facade RA* (F1H), 21 least depth, 22-27 reserved, 28 class*.
--   Table 03 keeps its class in Campo41 (Campo28-Campo40 reserved).
-- Table 13 (PL, PV02 to a common zone), Campo1-Campo18: 1-12 as PL A/C, 13 least depth,
--   14-17 reserved, 18 class*.
-- BC, types A and C (14, 15, 18-23, 33, 34, 37, 38), Campo1-Campo29: 1-12 as PL A/C,
--   13 roof RA*, 14 roof mass, 15 roof element*, 16 under-roof ceiling improvement* (3 or 8 for
--   TC41, 0 otherwise), 17 partition RA*, 18 partition mass, 19 facade kind, 20 facade mass,
--   21 facade RA* (F1H), 22 least depth, 23-28 reserved, 29 class*.
-- BC, type B (16, 17, 24, 25, 35, 36), Campo1-Campo32: 1-11 as PL B, 12-15 coverings*,
--   16 roof RA*, 17 roof mass, 18 roof element*, 19 improvement*, 20 partition RA*,
--   21 partition mass, 22 facade kind, 23 facade mass, 24 facade RA* (F1H), 25 least depth,
--   26-31 reserved, 32 class*.
-- Table 26 (BC, PV02 to a common zone), Campo1-Campo22: 1-16 as BC A/C, 17 least depth,
--   18-21 reserved, 22 class*.

CREATE TABLE "01_AL_PL_Aviv_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER
);
CREATE TABLE "02_AL_PL_Aviv_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER
);
CREATE TABLE "03_AL_PL_Bviv_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 INTEGER, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 TEXT COLLATE NOCASE, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 INTEGER,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 TEXT COLLATE NOCASE, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER, Campo30 INTEGER,
  Campo31 INTEGER, Campo32 INTEGER, Campo33 INTEGER, Campo34 INTEGER, Campo35 INTEGER,
  Campo36 INTEGER, Campo37 INTEGER, Campo38 INTEGER, Campo39 INTEGER, Campo40 INTEGER,
  Campo41 INTEGER
);
CREATE TABLE "04_AL_PL_Bviv_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 INTEGER, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 TEXT COLLATE NOCASE, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 INTEGER,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 TEXT COLLATE NOCASE, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER
);
CREATE TABLE "05_AL_PL_Cviv_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER
);
CREATE TABLE "06_AL_PL_Cviv_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER
);
CREATE TABLE "07_AL_PL_CvivSizcC_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER
);
CREATE TABLE "08_AL_PL_CvivSizcC_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER
);
CREATE TABLE "09_AL_PL_Azc_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER
);
CREATE TABLE "10_AL_PL_Azc_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER
);
CREATE TABLE "11_AL_PL_Bzc_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 INTEGER, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 TEXT COLLATE NOCASE, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 INTEGER,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 TEXT COLLATE NOCASE, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER
);
CREATE TABLE "12_AL_PL_Bzc_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 INTEGER, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 TEXT COLLATE NOCASE, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 INTEGER,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 TEXT COLLATE NOCASE, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER
);
CREATE TABLE "13_AL_PL_Czc_F1y2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 INTEGER,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER
);
CREATE TABLE "14_AL_BC_Aviv_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 TEXT COLLATE NOCASE, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER
);
CREATE TABLE "15_AL_BC_Aviv_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 TEXT COLLATE NOCASE, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER
);
CREATE TABLE "16_AL_BC_Bviv_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 INTEGER, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 TEXT COLLATE NOCASE, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 INTEGER,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 TEXT COLLATE NOCASE, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 TEXT COLLATE NOCASE, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER, Campo30 INTEGER,
  Campo31 INTEGER, Campo32 INTEGER
);
CREATE TABLE "17_AL_BC_Bviv_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 INTEGER, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 TEXT COLLATE NOCASE, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 INTEGER,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 TEXT COLLATE NOCASE, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 TEXT COLLATE NOCASE, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER, Campo30 INTEGER,
  Campo31 INTEGER, Campo32 INTEGER
);
CREATE TABLE "18_AL_BC_Cviv_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 TEXT COLLATE NOCASE, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER
);
CREATE TABLE "19_AL_BC_Cviv_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 TEXT COLLATE NOCASE, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER
);
CREATE TABLE "20_AL_BC_CvivSizcC_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 TEXT COLLATE NOCASE, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER
);
CREATE TABLE "21_AL_BC_CvivSizcC_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 TEXT COLLATE NOCASE, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER
);
CREATE TABLE "22_AL_BC_Azc_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 TEXT COLLATE NOCASE, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER
);
CREATE TABLE "23_AL_BC_Azc_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 TEXT COLLATE NOCASE, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER
);
CREATE TABLE "24_AL_BC_Bzc_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 INTEGER, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 TEXT COLLATE NOCASE, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 INTEGER,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 TEXT COLLATE NOCASE, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 TEXT COLLATE NOCASE, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER, Campo30 INTEGER,
  Campo31 INTEGER, Campo32 INTEGER
);
CREATE TABLE "25_AL_BC_Bzc_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 INTEGER, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 TEXT COLLATE NOCASE, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 INTEGER,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 TEXT COLLATE NOCASE, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 TEXT COLLATE NOCASE, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER, Campo30 INTEGER,
  Campo31 INTEGER, Campo32 INTEGER
);
CREATE TABLE "26_AL_BC_Czc_F1y2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER
);
CREATE TABLE "27_AD_PL_Aviv_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER
);
CREATE TABLE "28_AD_PL_Aviv_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER
);
CREATE TABLE "29_AD_PL_Bviv_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 INTEGER, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 TEXT COLLATE NOCASE, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 INTEGER,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 TEXT COLLATE NOCASE, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER
);
CREATE TABLE "30_AD_PL_Bviv_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 INTEGER, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 TEXT COLLATE NOCASE, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 INTEGER,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 TEXT COLLATE NOCASE, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER
);
CREATE TABLE "31_AD_PL_Cviv_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER
);
CREATE TABLE "32_AD_PL_Cviv_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER
);
CREATE TABLE "33_AD_BC_Aviv_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 TEXT COLLATE NOCASE, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER
);
CREATE TABLE "34_AD_BC_Aviv_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 TEXT COLLATE NOCASE, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER
);
CREATE TABLE "35_AD_BC_Bviv_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 INTEGER, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 TEXT COLLATE NOCASE, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 INTEGER,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 TEXT COLLATE NOCASE, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 TEXT COLLATE NOCASE, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER, Campo30 INTEGER,
  Campo31 INTEGER, Campo32 INTEGER
);
CREATE TABLE "36_AD_BC_Bviv_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 INTEGER, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 TEXT COLLATE NOCASE, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 INTEGER,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 TEXT COLLATE NOCASE, Campo19 INTEGER, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 TEXT COLLATE NOCASE, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER, Campo30 INTEGER,
  Campo31 INTEGER, Campo32 INTEGER
);
CREATE TABLE "37_AD_BC_Cviv_F2H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 TEXT COLLATE NOCASE, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER
);
CREATE TABLE "38_AD_BC_Cviv_F1H" (
  Campo1 INTEGER, Campo2 INTEGER, Campo3 INTEGER, Campo4 TEXT COLLATE NOCASE, Campo5 INTEGER,
  Campo6 INTEGER, Campo7 INTEGER, Campo8 TEXT COLLATE NOCASE, Campo9 INTEGER, Campo10 INTEGER,
  Campo11 INTEGER, Campo12 INTEGER, Campo13 INTEGER, Campo14 INTEGER, Campo15 TEXT COLLATE NOCASE,
  Campo16 INTEGER, Campo17 INTEGER, Campo18 INTEGER, Campo19 TEXT COLLATE NOCASE, Campo20 INTEGER,
  Campo21 INTEGER, Campo22 INTEGER, Campo23 INTEGER, Campo24 INTEGER, Campo25 INTEGER,
  Campo26 INTEGER, Campo27 INTEGER, Campo28 INTEGER, Campo29 INTEGER
);

-- ---- Installation and activity rooms -------------------------------------------------------
-- Configuration B: Campo1 facade key ('F2H', or the RA of the single-leaf element as digits),
-- Campo2 slab type, Campo3 partition RA, Campo4-Campo7 floor ARA, floor ALw, ceiling ARA,
-- ceiling ALw.
CREATE TABLE RI_Vert (
  Campo1 TEXT COLLATE NOCASE, Campo2 TEXT COLLATE NOCASE, Campo3 INTEGER,
  Campo4 INTEGER, Campo5 INTEGER, Campo6 INTEGER, Campo7 INTEGER
);

-- Configurations C and D: Campo1 letter, Campo2 slab type, Campo3 floor ARA, Campo4 floor ALw.
CREATE TABLE RI_Diag (
  Campo1 TEXT COLLATE NOCASE, Campo2 TEXT COLLATE NOCASE, Campo3 INTEGER, Campo4 INTEGER
);

-- Configuration A, room not under the roof: Campo1 slab type, Campo2 'F2H' or 'F1H', Campo3 the
-- single-leaf RA as digits (F1H rows), Campo4 wall type 'TIPO B' or 'TRIPLE'; c1-c5 the
-- installation room (floor ARA, floor ALw, ceiling ARA, ceiling ALw, facade lining), c6-c10 the
-- protected room, in the same order.
CREATE TABLE RI_PL_Hori (
  Campo1 TEXT COLLATE NOCASE, Campo2 TEXT COLLATE NOCASE, Campo3 TEXT COLLATE NOCASE,
  Campo4 TEXT COLLATE NOCASE,
  c1 INTEGER, c2 INTEGER, c3 INTEGER, c4 INTEGER, c5 TEXT COLLATE NOCASE,
  c6 INTEGER, c7 INTEGER, c8 INTEGER, c9 INTEGER, c10 TEXT COLLATE NOCASE
);

-- Configuration A under the roof: Campo1 roof element, Campo2 slab type, Campo3 'F2H' or 'F1H',
-- Campo4 the single-leaf RA as digits, Campo5 wall type; c1-c10 as in RI_PL_Hori.
CREATE TABLE RI_BC_Hori (
  Campo1 TEXT COLLATE NOCASE, Campo2 TEXT COLLATE NOCASE, Campo3 TEXT COLLATE NOCASE,
  Campo4 TEXT COLLATE NOCASE, Campo5 TEXT COLLATE NOCASE,
  c1 INTEGER, c2 INTEGER, c3 INTEGER, c4 INTEGER, c5 TEXT COLLATE NOCASE,
  c6 INTEGER, c7 INTEGER, c8 INTEGER, c9 INTEGER, c10 TEXT COLLATE NOCASE
);
