-- Separating-wall combination tables 01 to 38 (see 00_design_notes.sql for the intended paths).
--
-- A real catalogue tabulates every admissible combination of separating wall, base slab,
-- interior partition, flanking facade, roof and room-depth class, with the floor and ceiling
-- coverings the combination needs. The sample builds those rows from the small parameter tables
-- below (the tabulated steps of each element) and one set of covering rules, so that the 38
-- tables stay consistent with each other and with the catalogues. Everything here is TEMP and
-- disappears when the database file is written.

-- ---- Tabulated steps ---------------------------------------------------------------------------

-- Base slabs, one tabulated step per slab type (RA, mass, Lnw as in Descripciones_Part_hori).
-- Light hollow-block slabs (ubc) are tabulated for rooms of depth class 2 and 3 only.
CREATE TEMP TABLE forjado (tipo TEXT, ra INTEGER, masa INTEGER, lnw INTEGER, clase_min INTEGER);
INSERT INTO forjado VALUES
  ('ubc', 52, 300, 80, 2),
  ('ubh', 53, 330, 79, 1),
  ('lho', 59, 480, 74, 1);

-- Interior partitions (PV01): light hollow brick and heavier partitions.
CREATE TEMP TABLE tabique (ra INTEGER, masa INTEGER);
INSERT INTO tabique VALUES (33, 70), (38, 95);

-- Room-depth classes: 1 from 2.5 m, 2 from 3 m, 3 from 3.5 m (least depth in cm).
CREATE TEMP TABLE clase (clase INTEGER, profundidad INTEGER);
INSERT INTO clase VALUES (1, 250), (2, 300), (3, 350);

-- Flanking envelope: two-leaf only, or a single-leaf element of at least 45 or 50 dBA.
CREATE TEMP TABLE fachada (hojas TEXT, ra INTEGER, masa INTEGER);
INSERT INTO fachada VALUES ('F2H', NULL, NULL), ('F1H', 45, 200), ('F1H', 50, 280);

-- Roofs by construction element (tables under the roof only): flat roofs on a slab (TC21),
-- inclined roofs on an inclined slab (TC31), ceramic boards on beams (TC41, which needs an
-- under-roof false ceiling improving 3 or 8 dBA). TC32 (QB12) is not tabulated in this sample.
CREATE TEMP TABLE cubierta (posicion TEXT, elem TEXT, ra INTEGER, masa INTEGER, mejora INTEGER);
INSERT INTO cubierta VALUES
  ('PL', NULL, NULL, NULL, NULL),
  ('BC', 'TC21', 55, 420, 0),
  ('BC', 'TC31', 52, 380, 0),
  ('BC', 'TC41', 38, 100, 3),
  ('BC', 'TC41', 38, 100, 8);

-- Separating walls by family: tabulated wall RA (whole wall for A and C, decisive leaf for B),
-- its mass (an upper bound for the chosen PV02 wall), the whole B wall, and the depth classes
-- the wall is admitted for. Shallow rooms (class 1) need the heavier walls; a PV02 wall between
-- dwellings needs class 2 or more, and class 3 when the common-zone wall is a PV02 as well.
CREATE TEMP TABLE separadora (familia TEXT, ra INTEGER, masa INTEGER, codigo TEXT,
                              ra_pared INTEGER, masa_pared INTEGER,
                              clase_min INTEGER, clase_max INTEGER);
INSERT INTO separadora VALUES
  ('Aviv',      50, 130, 'PV03',      NULL, NULL, 2, 3),
  ('Aviv',      54, 170, 'PV03',      NULL, NULL, 1, 3),
  ('Azc',       50, 130, 'PV03',      NULL, NULL, 2, 3),
  ('Azc',       54, 170, 'PV03',      NULL, NULL, 1, 3),
  ('Bviv',      40, 130, 'PV04-PV05', 55, 200, 2, 3),
  ('Bviv',      44, 185, 'PV04-PV05', 58, 250, 1, 3),
  ('Bviv',      46, 205, 'PV04-PV05', 60, 285, 1, 3),
  ('Bzc',       40, 130, 'PV04-PV05', 55, 200, 2, 3),
  ('Bzc',       44, 185, 'PV04-PV05', 58, 250, 1, 3),
  ('Bzc',       46, 205, 'PV04-PV05', 60, 285, 1, 3),
  ('Cviv',      48, 230, 'PV02',      NULL, NULL, 2, 3),
  ('Cviv',      52, 300, 'PV02',      NULL, NULL, 2, 3),
  ('CvivSizcC', 52, 300, 'PV02',      NULL, NULL, 3, 3),
  ('Czc',       45, 200, 'PV02',      NULL, NULL, 2, 3),
  ('Czc',       48, 230, 'PV02',      NULL, NULL, 2, 3);

-- The 38 tables: wall family, position and facade kind. The AD tables (semi-detached houses)
-- tabulate the same walls as their AL counterparts.
CREATE TEMP TABLE tabla (nombre TEXT, familia TEXT, posicion TEXT, hojas TEXT);
INSERT INTO tabla VALUES
  ('01_AL_PL_Aviv_F2H', 'Aviv', 'PL', 'F2H'),           ('02_AL_PL_Aviv_F1H', 'Aviv', 'PL', 'F1H'),
  ('03_AL_PL_Bviv_F2H', 'Bviv', 'PL', 'F2H'),           ('04_AL_PL_Bviv_F1H', 'Bviv', 'PL', 'F1H'),
  ('05_AL_PL_Cviv_F2H', 'Cviv', 'PL', 'F2H'),           ('06_AL_PL_Cviv_F1H', 'Cviv', 'PL', 'F1H'),
  ('07_AL_PL_CvivSizcC_F2H', 'CvivSizcC', 'PL', 'F2H'), ('08_AL_PL_CvivSizcC_F1H', 'CvivSizcC', 'PL', 'F1H'),
  ('09_AL_PL_Azc_F2H', 'Azc', 'PL', 'F2H'),             ('10_AL_PL_Azc_F1H', 'Azc', 'PL', 'F1H'),
  ('11_AL_PL_Bzc_F2H', 'Bzc', 'PL', 'F2H'),             ('12_AL_PL_Bzc_F1H', 'Bzc', 'PL', 'F1H'),
  ('13_AL_PL_Czc_F1y2H', 'Czc', 'PL', 'F1y2H'),
  ('14_AL_BC_Aviv_F2H', 'Aviv', 'BC', 'F2H'),           ('15_AL_BC_Aviv_F1H', 'Aviv', 'BC', 'F1H'),
  ('16_AL_BC_Bviv_F2H', 'Bviv', 'BC', 'F2H'),           ('17_AL_BC_Bviv_F1H', 'Bviv', 'BC', 'F1H'),
  ('18_AL_BC_Cviv_F2H', 'Cviv', 'BC', 'F2H'),           ('19_AL_BC_Cviv_F1H', 'Cviv', 'BC', 'F1H'),
  ('20_AL_BC_CvivSizcC_F2H', 'CvivSizcC', 'BC', 'F2H'), ('21_AL_BC_CvivSizcC_F1H', 'CvivSizcC', 'BC', 'F1H'),
  ('22_AL_BC_Azc_F2H', 'Azc', 'BC', 'F2H'),             ('23_AL_BC_Azc_F1H', 'Azc', 'BC', 'F1H'),
  ('24_AL_BC_Bzc_F2H', 'Bzc', 'BC', 'F2H'),             ('25_AL_BC_Bzc_F1H', 'Bzc', 'BC', 'F1H'),
  ('26_AL_BC_Czc_F1y2H', 'Czc', 'BC', 'F1y2H'),
  ('27_AD_PL_Aviv_F2H', 'Aviv', 'PL', 'F2H'),           ('28_AD_PL_Aviv_F1H', 'Aviv', 'PL', 'F1H'),
  ('29_AD_PL_Bviv_F2H', 'Bviv', 'PL', 'F2H'),           ('30_AD_PL_Bviv_F1H', 'Bviv', 'PL', 'F1H'),
  ('31_AD_PL_Cviv_F2H', 'Cviv', 'PL', 'F2H'),           ('32_AD_PL_Cviv_F1H', 'Cviv', 'PL', 'F1H'),
  ('33_AD_BC_Aviv_F2H', 'Aviv', 'BC', 'F2H'),           ('34_AD_BC_Aviv_F1H', 'Aviv', 'BC', 'F1H'),
  ('35_AD_BC_Bviv_F2H', 'Bviv', 'BC', 'F2H'),           ('36_AD_BC_Bviv_F1H', 'Bviv', 'BC', 'F1H'),
  ('37_AD_BC_Cviv_F2H', 'Cviv', 'BC', 'F2H'),           ('38_AD_BC_Cviv_F1H', 'Cviv', 'BC', 'F1H');

-- ---- Admissible combinations and their coverings -----------------------------------------------

-- Every admissible combination of a table. Tables 13 and 26 carry no partition column, so they
-- take one partition step only.
CREATE TEMP VIEW combinacion_base AS
SELECT t.nombre AS tabla, substr(t.familia, 1, 1) AS tipo,
       s.ra AS muro_ra, s.masa AS muro_masa, s.codigo AS muro_codigo,
       s.ra_pared, s.masa_pared,
       f.ra AS forjado_ra, f.masa AS forjado_masa, f.lnw AS forjado_lnw, f.tipo AS forjado_tipo,
       p.ra AS tabique_ra, p.masa AS tabique_masa,
       h.hojas, h.ra AS fachada_ra, h.masa AS fachada_masa,
       r.elem AS cub_elem, r.ra AS cub_ra, r.masa AS cub_masa, r.mejora,
       c.clase, c.profundidad
FROM tabla t
JOIN separadora s ON s.familia = t.familia
JOIN clase c ON c.clase BETWEEN s.clase_min AND s.clase_max
JOIN forjado f ON c.clase >= f.clase_min
JOIN tabique p ON t.familia <> 'Czc' OR p.ra = 33
JOIN fachada h ON h.hojas = t.hojas OR (t.hojas = 'F1y2H' AND h.hojas = 'F2H')
JOIN cubierta r ON r.posicion = t.posicion;

-- Covering rules. The airborne shortfall between storeys grows as the slab gets lighter, the
-- room shallower and the partition lighter; single-leaf flanking (facade of 45 dBA, PV02 walls)
-- adds to it, banded two-leaf walls take some off, and light ceramic-board roofs add to it
-- unless the under-roof ceiling improves 8 dBA. The floating floor takes up to 6 dBA, the
-- ceiling the rest. The floating floor's ALw brings the slab's Lnw down to L'nT,w 65 dB with
-- a margin that grows for shallow rooms.
CREATE TEMP VIEW combinacion_aire AS
SELECT b.*,
       58 - forjado_ra + 2 * (3 - clase) + (tabique_ra = 33) + (coalesce(fachada_ra, 0) = 45)
         + CASE tipo WHEN 'C' THEN 1 WHEN 'B' THEN -1 ELSE 0 END
         + CASE cub_elem WHEN 'TC31' THEN 1
                         WHEN 'TC41' THEN CASE mejora WHEN 3 THEN 3 ELSE 1 END
                         ELSE 0 END AS aire
FROM combinacion_base b;

CREATE TEMP VIEW combinacion AS
SELECT a.*,
       ROW_NUMBER() OVER (PARTITION BY tabla
                          ORDER BY muro_ra, clase, forjado_ra, tabique_ra, fachada_ra,
                                   cub_elem, mejora) AS numero,
       max(0, min(aire, 6)) AS suelo_ara,
       forjado_lnw - 65 + 3 * (4 - clase) + (tipo = 'C') AS suelo_alw,
       max(0, aire - 6) AS techo_ara,
       CASE WHEN aire > 6 THEN aire - 4 ELSE 0 END AS techo_alw
FROM combinacion_aire a;

-- ---- One view per column layout, for the table named in "actual" --------------------------------

CREATE TEMP TABLE actual (nombre TEXT);

CREATE TEMP VIEW fila_pl_ac AS
SELECT numero, muro_ra, muro_masa, muro_codigo, forjado_ra, forjado_masa, forjado_lnw,
       forjado_tipo, suelo_ara, suelo_alw, techo_ara, techo_alw, tabique_ra, tabique_masa,
       hojas, fachada_masa, fachada_ra, profundidad, NULL, NULL, NULL, NULL, NULL, NULL, clase
FROM combinacion WHERE tabla = (SELECT nombre FROM actual) ORDER BY numero;

CREATE TEMP VIEW fila_pl_b AS
SELECT numero, muro_ra, muro_masa, muro_codigo, ra_pared, masa_pared, NULL,
       forjado_ra, forjado_masa, forjado_lnw, forjado_tipo,
       suelo_ara, suelo_alw, techo_ara, techo_alw, tabique_ra, tabique_masa,
       hojas, fachada_masa, fachada_ra, profundidad, NULL, NULL, NULL, NULL, NULL, NULL, clase
FROM combinacion WHERE tabla = (SELECT nombre FROM actual) ORDER BY numero;

-- Table 03 keeps its class in Campo41.
CREATE TEMP VIEW fila_pl_b03 AS
SELECT numero, muro_ra, muro_masa, muro_codigo, ra_pared, masa_pared, NULL,
       forjado_ra, forjado_masa, forjado_lnw, forjado_tipo,
       suelo_ara, suelo_alw, techo_ara, techo_alw, tabique_ra, tabique_masa,
       hojas, fachada_masa, fachada_ra, profundidad, NULL, NULL, NULL, NULL, NULL, NULL,
       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, clase
FROM combinacion WHERE tabla = (SELECT nombre FROM actual) ORDER BY numero;

CREATE TEMP VIEW fila_13 AS
SELECT numero, muro_ra, muro_masa, muro_codigo, forjado_ra, forjado_masa, forjado_lnw,
       forjado_tipo, suelo_ara, suelo_alw, techo_ara, techo_alw, profundidad,
       NULL, NULL, NULL, NULL, clase
FROM combinacion WHERE tabla = (SELECT nombre FROM actual) ORDER BY numero;

CREATE TEMP VIEW fila_bc_ac AS
SELECT numero, muro_ra, muro_masa, muro_codigo, forjado_ra, forjado_masa, forjado_lnw,
       forjado_tipo, suelo_ara, suelo_alw, techo_ara, techo_alw,
       cub_ra, cub_masa, cub_elem, mejora, tabique_ra, tabique_masa,
       hojas, fachada_masa, fachada_ra, profundidad, NULL, NULL, NULL, NULL, NULL, NULL, clase
FROM combinacion WHERE tabla = (SELECT nombre FROM actual) ORDER BY numero;

CREATE TEMP VIEW fila_bc_b AS
SELECT numero, muro_ra, muro_masa, muro_codigo, ra_pared, masa_pared, NULL,
       forjado_ra, forjado_masa, forjado_lnw, forjado_tipo,
       suelo_ara, suelo_alw, techo_ara, techo_alw,
       cub_ra, cub_masa, cub_elem, mejora, tabique_ra, tabique_masa,
       hojas, fachada_masa, fachada_ra, profundidad, NULL, NULL, NULL, NULL, NULL, NULL, clase
FROM combinacion WHERE tabla = (SELECT nombre FROM actual) ORDER BY numero;

CREATE TEMP VIEW fila_26 AS
SELECT numero, muro_ra, muro_masa, muro_codigo, forjado_ra, forjado_masa, forjado_lnw,
       forjado_tipo, suelo_ara, suelo_alw, techo_ara, techo_alw,
       cub_ra, cub_masa, cub_elem, mejora, profundidad, NULL, NULL, NULL, NULL, clase
FROM combinacion WHERE tabla = (SELECT nombre FROM actual) ORDER BY numero;

INSERT INTO actual VALUES ('');

-- ---- Intermediate floors, walls between dwellings (step 7, tall and other buildings) ----------
UPDATE actual SET nombre = '01_AL_PL_Aviv_F2H';      INSERT INTO "01_AL_PL_Aviv_F2H" SELECT * FROM fila_pl_ac;
UPDATE actual SET nombre = '02_AL_PL_Aviv_F1H';      INSERT INTO "02_AL_PL_Aviv_F1H" SELECT * FROM fila_pl_ac;
UPDATE actual SET nombre = '03_AL_PL_Bviv_F2H';      INSERT INTO "03_AL_PL_Bviv_F2H" SELECT * FROM fila_pl_b03;
UPDATE actual SET nombre = '04_AL_PL_Bviv_F1H';      INSERT INTO "04_AL_PL_Bviv_F1H" SELECT * FROM fila_pl_b;
UPDATE actual SET nombre = '05_AL_PL_Cviv_F2H';      INSERT INTO "05_AL_PL_Cviv_F2H" SELECT * FROM fila_pl_ac;
UPDATE actual SET nombre = '06_AL_PL_Cviv_F1H';      INSERT INTO "06_AL_PL_Cviv_F1H" SELECT * FROM fila_pl_ac;
UPDATE actual SET nombre = '07_AL_PL_CvivSizcC_F2H'; INSERT INTO "07_AL_PL_CvivSizcC_F2H" SELECT * FROM fila_pl_ac;
UPDATE actual SET nombre = '08_AL_PL_CvivSizcC_F1H'; INSERT INTO "08_AL_PL_CvivSizcC_F1H" SELECT * FROM fila_pl_ac;

-- ---- Intermediate floors, walls towards common zones (step 8) --------------------------------
UPDATE actual SET nombre = '09_AL_PL_Azc_F2H';       INSERT INTO "09_AL_PL_Azc_F2H" SELECT * FROM fila_pl_ac;
UPDATE actual SET nombre = '10_AL_PL_Azc_F1H';       INSERT INTO "10_AL_PL_Azc_F1H" SELECT * FROM fila_pl_ac;
UPDATE actual SET nombre = '11_AL_PL_Bzc_F2H';       INSERT INTO "11_AL_PL_Bzc_F2H" SELECT * FROM fila_pl_b;
UPDATE actual SET nombre = '12_AL_PL_Bzc_F1H';       INSERT INTO "12_AL_PL_Bzc_F1H" SELECT * FROM fila_pl_b;
UPDATE actual SET nombre = '13_AL_PL_Czc_F1y2H';     INSERT INTO "13_AL_PL_Czc_F1y2H" SELECT * FROM fila_13;

-- ---- Under the roof, walls between dwellings (step 10) ---------------------------------------
UPDATE actual SET nombre = '14_AL_BC_Aviv_F2H';      INSERT INTO "14_AL_BC_Aviv_F2H" SELECT * FROM fila_bc_ac;
UPDATE actual SET nombre = '15_AL_BC_Aviv_F1H';      INSERT INTO "15_AL_BC_Aviv_F1H" SELECT * FROM fila_bc_ac;
UPDATE actual SET nombre = '16_AL_BC_Bviv_F2H';      INSERT INTO "16_AL_BC_Bviv_F2H" SELECT * FROM fila_bc_b;
UPDATE actual SET nombre = '17_AL_BC_Bviv_F1H';      INSERT INTO "17_AL_BC_Bviv_F1H" SELECT * FROM fila_bc_b;
UPDATE actual SET nombre = '18_AL_BC_Cviv_F2H';      INSERT INTO "18_AL_BC_Cviv_F2H" SELECT * FROM fila_bc_ac;
UPDATE actual SET nombre = '19_AL_BC_Cviv_F1H';      INSERT INTO "19_AL_BC_Cviv_F1H" SELECT * FROM fila_bc_ac;
UPDATE actual SET nombre = '20_AL_BC_CvivSizcC_F2H'; INSERT INTO "20_AL_BC_CvivSizcC_F2H" SELECT * FROM fila_bc_ac;
UPDATE actual SET nombre = '21_AL_BC_CvivSizcC_F1H'; INSERT INTO "21_AL_BC_CvivSizcC_F1H" SELECT * FROM fila_bc_ac;

-- ---- Under the roof, walls towards common zones (step 11) ------------------------------------
UPDATE actual SET nombre = '22_AL_BC_Azc_F2H';       INSERT INTO "22_AL_BC_Azc_F2H" SELECT * FROM fila_bc_ac;
UPDATE actual SET nombre = '23_AL_BC_Azc_F1H';       INSERT INTO "23_AL_BC_Azc_F1H" SELECT * FROM fila_bc_ac;
UPDATE actual SET nombre = '24_AL_BC_Bzc_F2H';       INSERT INTO "24_AL_BC_Bzc_F2H" SELECT * FROM fila_bc_b;
UPDATE actual SET nombre = '25_AL_BC_Bzc_F1H';       INSERT INTO "25_AL_BC_Bzc_F1H" SELECT * FROM fila_bc_b;
UPDATE actual SET nombre = '26_AL_BC_Czc_F1y2H';     INSERT INTO "26_AL_BC_Czc_F1y2H" SELECT * FROM fila_26;

-- ---- Semi-detached houses (steps 7 and 10) ----------------------------------------------------
UPDATE actual SET nombre = '27_AD_PL_Aviv_F2H';      INSERT INTO "27_AD_PL_Aviv_F2H" SELECT * FROM fila_pl_ac;
UPDATE actual SET nombre = '28_AD_PL_Aviv_F1H';      INSERT INTO "28_AD_PL_Aviv_F1H" SELECT * FROM fila_pl_ac;
UPDATE actual SET nombre = '29_AD_PL_Bviv_F2H';      INSERT INTO "29_AD_PL_Bviv_F2H" SELECT * FROM fila_pl_b;
UPDATE actual SET nombre = '30_AD_PL_Bviv_F1H';      INSERT INTO "30_AD_PL_Bviv_F1H" SELECT * FROM fila_pl_b;
UPDATE actual SET nombre = '31_AD_PL_Cviv_F2H';      INSERT INTO "31_AD_PL_Cviv_F2H" SELECT * FROM fila_pl_ac;
UPDATE actual SET nombre = '32_AD_PL_Cviv_F1H';      INSERT INTO "32_AD_PL_Cviv_F1H" SELECT * FROM fila_pl_ac;
UPDATE actual SET nombre = '33_AD_BC_Aviv_F2H';      INSERT INTO "33_AD_BC_Aviv_F2H" SELECT * FROM fila_bc_ac;
UPDATE actual SET nombre = '34_AD_BC_Aviv_F1H';      INSERT INTO "34_AD_BC_Aviv_F1H" SELECT * FROM fila_bc_ac;
UPDATE actual SET nombre = '35_AD_BC_Bviv_F2H';      INSERT INTO "35_AD_BC_Bviv_F2H" SELECT * FROM fila_bc_b;
UPDATE actual SET nombre = '36_AD_BC_Bviv_F1H';      INSERT INTO "36_AD_BC_Bviv_F1H" SELECT * FROM fila_bc_b;
UPDATE actual SET nombre = '37_AD_BC_Cviv_F2H';      INSERT INTO "37_AD_BC_Cviv_F2H" SELECT * FROM fila_bc_ac;
UPDATE actual SET nombre = '38_AD_BC_Cviv_F1H';      INSERT INTO "38_AD_BC_Cviv_F1H" SELECT * FROM fila_bc_ac;

DROP VIEW fila_pl_ac; DROP VIEW fila_pl_b; DROP VIEW fila_pl_b03; DROP VIEW fila_13;
DROP VIEW fila_bc_ac; DROP VIEW fila_bc_b; DROP VIEW fila_26;
DROP VIEW combinacion; DROP VIEW combinacion_aire; DROP VIEW combinacion_base;
DROP TABLE actual; DROP TABLE tabla; DROP TABLE separadora; DROP TABLE cubierta;
DROP TABLE fachada; DROP TABLE clase; DROP TABLE tabique; DROP TABLE forjado;
