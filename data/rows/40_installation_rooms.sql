-- Installation and activity rooms (step 17b; see 00_design_notes.sql for the intended paths).
--
-- An installation room next to a protected room needs more than two dwellings do (55 dBA
-- airborne, 60 dB impact), so the coverings here are heavier than those of the separating-wall
-- tables. Rows exist for every slab type, for the two-leaf case ('F2H') and every tabulated
-- single-leaf key, and for both walls (TIPO B = PV04, TRIPLE = PV05); configuration A offers
-- two alternatives per case: a reinforced floating floor, or a lighter floor with a false
-- ceiling in the installation room. TEMP tables vanish when the file is written.

CREATE TEMP TABLE ri_forjado (tipo TEXT, ra INTEGER, lnw INTEGER);
INSERT INTO ri_forjado VALUES ('ubc', 52, 80), ('ubh', 53, 79), ('lho', 59, 74);

-- Flanking envelope: key, extra airborne demand and the facade linings (installation room,
-- protected room) it calls for.
CREATE TEMP TABLE ri_fachada (hojas TEXT, clave TEXT, ajuste INTEGER, trasdosado_ri TEXT,
                              trasdosado_rp TEXT);
INSERT INTO ri_fachada VALUES
  ('F2H', NULL, 0, 'No necesario',   'No necesario'),
  ('F1H', '40', 2, 'LHGF(5-6) + AT', 'LHGF(5-6) + AT'),
  ('F1H', '45', 1, 'LHGF(5-6) + AT', 'No necesario'),
  ('F1H', '50', 0, 'No necesario',   'No necesario');

CREATE TEMP TABLE ri_muro (tipo TEXT, ajuste INTEGER);
INSERT INTO ri_muro VALUES ('TIPO B', 2), ('TRIPLE', 0);

CREATE TEMP TABLE ri_cubierta (posicion TEXT, elem TEXT, ajuste INTEGER);
INSERT INTO ri_cubierta VALUES ('PL', NULL, 0), ('BC', 'TC21', 0), ('BC', 'TC31', 1), ('BC', 'TC41', 3);

CREATE TEMP TABLE ri_alternativa (alternativa INTEGER);
INSERT INTO ri_alternativa VALUES (1), (2);

-- ---- Configuration B: floor and ceiling coverings by facade key, slab and partition ------------
INSERT INTO RI_Vert
SELECT coalesce(h.clave, 'F2H'), f.tipo, p.ra,
       min(62 - f.ra + (p.ra = 33) + h.ajuste, 8),
       f.lnw - 58,
       max(62 - f.ra + (p.ra = 33) + h.ajuste - 8, 0) + 2,
       max(62 - f.ra + (p.ra = 33) + h.ajuste - 8, 0) + 5
FROM ri_fachada h, ri_forjado f, (SELECT 33 AS ra UNION ALL SELECT 38) p
ORDER BY h.clave IS NOT NULL, h.clave, f.tipo, p.ra;

-- ---- Configurations C and D: the floating floor of the installation room ---------------------
INSERT INTO RI_Diag VALUES
  ('C', 'lho', 0, 16), ('C', 'ubc', 5, 22), ('C', 'ubh', 4, 21),
  ('D', 'lho', 0, 14), ('D', 'ubc', 3, 20), ('D', 'ubh', 2, 19);

-- ---- Configuration A: combinations of coverings and linings ------------------------------------
CREATE TEMP VIEW ri_combinacion AS
SELECT r.posicion, r.elem, f.tipo AS forjado, h.hojas, h.clave, m.tipo AS muro, a.alternativa,
       64 - f.ra + m.ajuste + h.ajuste + r.ajuste AS aire, f.lnw, h.trasdosado_ri, h.trasdosado_rp
FROM ri_cubierta r, ri_forjado f, ri_fachada h, ri_muro m, ri_alternativa a;

CREATE TEMP VIEW ri_valores AS
SELECT posicion, elem, forjado, hojas, clave, muro, alternativa,
       CASE alternativa WHEN 1 THEN min(aire, 10) ELSE max(aire - 5, 0) END AS c1,
       CASE alternativa WHEN 1 THEN lnw - 57 ELSE lnw - 60 END AS c2,
       CASE alternativa WHEN 1 THEN 0 ELSE min(aire, 5) END AS c3,
       CASE alternativa WHEN 1 THEN 0 ELSE min(aire, 5) + 2 END AS c4,
       trasdosado_ri AS c5,
       0 AS c6, 0 AS c7,
       CASE alternativa WHEN 1 THEN max(aire - 10, 0) ELSE 0 END AS c8,
       CASE WHEN alternativa = 1 AND aire > 10 THEN aire - 7 ELSE 0 END AS c9,
       trasdosado_rp AS c10
FROM ri_combinacion;

INSERT INTO RI_PL_Hori
SELECT forjado, hojas, clave, muro, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10
FROM ri_valores WHERE posicion = 'PL'
ORDER BY forjado, hojas DESC, clave, muro, alternativa;

INSERT INTO RI_BC_Hori
SELECT elem, forjado, hojas, clave, muro, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10
FROM ri_valores WHERE posicion = 'BC'
ORDER BY elem, forjado, hojas DESC, clave, muro, alternativa;

DROP VIEW ri_valores; DROP VIEW ri_combinacion;
DROP TABLE ri_alternativa; DROP TABLE ri_cubierta; DROP TABLE ri_muro; DROP TABLE ri_fachada;
DROP TABLE ri_forjado;
