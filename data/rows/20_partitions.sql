-- Vertical partitions: separating walls of steps 7, 8, 10 and 11, interior partitions of
-- step 13 and installation-room walls of step 17b (see 00_design_notes.sql for the paths).
--
-- Plaster 15 kg/m2 on each outer face; leaf masses as in 10_envelope.sql, BC14 125/140/155.
-- One-leaf types (PV01, PV02) follow the mass law; banded walls add 8 to 10 dBA (two leaves)
-- and 10 dBA (three leaves). The leaf columns hold the plastered leaf H1 and, for PV03 and
-- PV04, the plastered leaf H2; the central leaf H2 of PV05 is bare. Null maxima: no such level.
INSERT INTO Descripciones_Part_vert (ID, Codigo_solucion_tipo, H1, H2, H3, Codigo_subtipos,
  Masa_Pared_completa_Minima, Masa_Pared_completa_Media, Masa_Pared_completa_Maximo,
  RA_Pared_completa_Minima, RA_Pared_completa_Media, RA_Pared_completa_Maximo,
  Masa_H1_Minima, Masa_H1_Media, Masa_H1_Maxima, RA_H1_Minima, RA_H1_Media, RA_H1_Maxima,
  Masa_H2_Minima, Masa_H2_Media, Masa_H2_Maxima, RA_H2_Minima, RA_H2_Media, RA_H2_Maxima) VALUES
  -- PV01 interior partitions; BC14 is partition type 1 of step 13, the others type 2
  (1, 'PV01', 'LHGF(5-6)', NULL, NULL, 'PV01.1', 78, 83, NULL, 36, 37, NULL, 63, 68, NULL, 35, 35, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (2, 'PV01', 'LH(7-9)', NULL, NULL, 'PV01.2', 95, 102, 110, 38, 38, 39, 80, 87, 95, 37, 37, 38, NULL, NULL, NULL, NULL, NULL, NULL),
  (3, 'PV01', 'LHGF(7-9)', NULL, NULL, 'PV01.3', 90, 96, NULL, 37, 38, NULL, 75, 81, NULL, 36, 37, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (4, 'PV01', 'LH(>=10)', NULL, NULL, 'PV01.4', 115, 125, 135, 39, 40, 40, 100, 110, 120, 38, 39, 40, NULL, NULL, NULL, NULL, NULL, NULL),
  (5, 'PV01', 'BC14', NULL, NULL, 'PV01.5', 155, 170, 185, 41, 43, 44, 140, 155, 170, 41, 41, 43, NULL, NULL, NULL, NULL, NULL, NULL),
  -- PV02 single leaves without bands; steps 8 and 11 exclude the two one-foot leaves
  (6, 'PV02', 'LP(11,5-13)', NULL, NULL, 'PV02.1', 145, 160, 175, 41, 42, 43, 130, 145, 160, 40, 41, 42, NULL, NULL, NULL, NULL, NULL, NULL),
  (7, 'PV02', 'LM(11,5-13)', NULL, NULL, 'PV02.2', 220, 240, 255, 47, 48, 49, 205, 225, 240, 46, 47, 48, NULL, NULL, NULL, NULL, NULL, NULL),
  (8, 'PV02', 'BC24', NULL, NULL, 'PV02.3', 210, 225, NULL, 46, 47, NULL, 195, 210, NULL, 45, 46, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9, 'PV02', 'LP(24-28)', NULL, NULL, 'PV02.4', 280, 310, 340, 51, 52, 54, 265, 295, 325, 50, 52, 53, NULL, NULL, NULL, NULL, NULL, NULL),
  (10, 'PV02', 'LP(11,5-13) + LP(11,5-13)', NULL, NULL, 'PV02.5', 270, 300, NULL, 50, 52, NULL, 245, 275, NULL, 49, 51, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  -- PV03 two leaves, elastic bands on both
  (11, 'PV03', 'LHGF(7-9)', 'LHGF(7-9)', NULL, 'PV03.1', 150, 162, 174, 50, 51, 52, 75, 81, 87, 36, 37, 37, 75, 81, 87, 36, 37, 37),
  (12, 'PV03', 'LH(7-9)', 'LH(7-9)', NULL, 'PV03.2', 160, 174, NULL, 51, 52, NULL, 80, 87, NULL, 37, 37, NULL, 80, 87, NULL, 37, 37, NULL),
  (13, 'PV03', 'LH(>=10)', 'LH(7-9)', NULL, 'PV03.3', 180, 197, 215, 53, 54, 56, 100, 110, 120, 38, 39, 40, 80, 87, 95, 37, 37, 38),
  (14, 'PV03', 'LH(>=10)', 'LH(>=10)', NULL, 'PV03.4', 200, 220, 240, 54, 56, 57, 100, 110, 120, 38, 39, 40, 100, 110, 120, 38, 39, 40),
  (15, 'PV03', 'LHGF(5-6)', 'LHGF(5-6)', NULL, 'PV03.5', 126, 136, NULL, 48, 48, NULL, 63, 68, NULL, 35, 35, NULL, 63, 68, NULL, 35, 35, NULL),
  -- PV04 two leaves, band on the light leaf H2; the heavy leaf H1 decides
  (16, 'PV04', 'LP(11,5-13)', 'LHGF(5-6)', NULL, 'PV04.1', 193, 213, NULL, 54, 55, NULL, 130, 145, NULL, 40, 41, NULL, 63, 68, NULL, 35, 35, NULL),
  (17, 'PV04', 'LP(11,5-13)', 'LH(7-9)', NULL, 'PV04.2', 210, 232, 255, 55, 57, 58, 130, 145, 160, 40, 41, 42, 80, 87, 95, 37, 37, 38),
  (18, 'PV04', 'LM(11,5-13)', 'LH(7-9)', NULL, 'PV04.3', 285, 312, 335, 60, 62, 63, 205, 225, 240, 46, 47, 48, 80, 87, 95, 37, 37, 38),
  (19, 'PV04', 'LP(24-28)', 'LHGF(5-6)', NULL, 'PV04.4', 328, 363, NULL, 61, 63, NULL, 265, 295, NULL, 50, 52, NULL, 63, 68, NULL, 35, 35, NULL),
  -- PV05 three leaves, bands on the two outer leaves; the central leaf H2 decides
  (20, 'PV05', 'LHGF(5-6)', 'LP(11,5-13)', 'LHGF(5-6)', 'PV05.1', 241, 266, NULL, 58, 60, NULL, 63, 68, NULL, 35, 35, NULL, 115, 130, NULL, 39, 40, NULL),
  (21, 'PV05', 'LH(7-9)', 'LP(11,5-13)', 'LH(7-9)', 'PV05.2', 275, 304, 335, 61, 62, 64, 80, 87, 95, 37, 37, 38, 115, 130, 145, 39, 40, 41),
  (22, 'PV05', 'LH(7-9)', 'LM(11,5-13)', 'LH(7-9)', 'PV05.3', 350, 384, NULL, 64, 66, NULL, 80, 87, NULL, 37, 37, NULL, 190, 210, NULL, 45, 46, NULL);
