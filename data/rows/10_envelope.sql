-- Envelope catalogues: facades, roofs, party walls, walls against the ground, floors over
-- outdoor air and base slabs (see 00_design_notes.sql for the intended paths).
--
-- Masses are those of the leaves plus their finishes: continuous render 25 kg/m2, plaster or
-- intermediate render 15 kg/m2 a face, adhered cladding 30 kg/m2 (anchored cladding adds no
-- mass). Leaf masses, minimum / mean level: LHGF(5-6) 48/53, LHGF(7-9) 60/66, LH(7-9) 65/72,
-- LH(>=10) 85/95, LP(11,5-13) 115/130, BC24 180/195, LM(11,5-13) 190/210, LP(24-28) 250/280.
-- Single-leaf RA follows the mass law of the building code (RA = 16.6 log m + 5 up to
-- 150 kg/m2, 36.5 log m - 38.5 above); two-leaf walls add 4 dBA without a cavity, 5 with a
-- ventilated cavity and 6 with an unventilated one.

-- ---- Facades ------------------------------------------------------------------------------------
INSERT INTO Descripciones_Fachadas (ID, Codigo_solucion_tipo, Hoja_Principal, Hoja_Secundaria,
  temp, Codigo_subtipos, Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima,
  RA_completa_Media, Masa_Hoja_Principal_Minima, Masa_Hoja_Principal_Media) VALUES
  -- face brick with an intermediate render, no cavity (FC01, FC02)
  (1, 'FC01', 'LP(11,5-13)', 'LH(7-9)', NULL, 'FC01.1', 210, 232, 50, 52, 115, 130),
  (2, 'FC01', 'LP(11,5-13)', 'LHGF(7-9)', NULL, 'FC01.2', 205, 226, 50, 51, 115, 130),
  (3, 'FC02', 'LP(24-28)', 'LH(7-9)', NULL, 'FC02.1', 345, 382, 58, 60, 250, 280),
  (4, 'FC02', 'LP(24-28)', 'LHGF(5-6)', NULL, 'FC02.2', 328, 363, 57, 59, 250, 280),
  -- single leaf with external insulation: half a foot stays below 47 dBA, so FC03 is offered
  -- to independent and detached houses only
  (5, 'FC03', 'LP(11,5-13)', NULL, NULL, 'FC03.1', 155, 170, 41, 43, 115, 130),
  (6, 'FC04', 'LP(24-28)', NULL, NULL, 'FC04.1', 290, 320, 51, 53, 250, 280),
  (7, 'FC04', 'BC24', NULL, NULL, 'FC04.2', 220, 235, 47, 48, 180, 195),
  -- continuous render, no cavity (FC05, FC06), one foot single leaf (FC07)
  (8, 'FC05', 'LP(11,5-13)', 'LH(7-9)', NULL, 'FC05.1', 220, 242, 51, 53, 115, 130),
  (9, 'FC05', 'LP(11,5-13)', 'LHGF(5-6)', NULL, 'FC05.2', 203, 223, 50, 51, 115, 130),
  (10, 'FC05', 'LP(11,5-13)', 'LH(>=10)', NULL, 'FC05.3', 240, 265, 52, 54, 115, 130),
  (11, 'FC05', 'LM(11,5-13)', 'LH(7-9)', NULL, 'FC05.4', 295, 322, 56, 57, 190, 210),
  (12, 'FC06', 'LP(24-28)', 'LH(7-9)', NULL, 'FC06.1', 355, 392, 59, 60, 250, 280),
  (13, 'FC07', 'LP(24-28)', NULL, NULL, 'FC07.1', 290, 320, 51, 53, 250, 280),
  -- cladding, no cavity (FC08, FC09, single leaf FC10)
  (14, 'FC08', 'LP(11,5-13)', 'LH(7-9)', 'Adherido', 'FC08.1', 225, 247, 51, 53, 115, 130),
  (15, 'FC08', 'LP(11,5-13)', 'LH(7-9)', 'Anclado', 'FC08.2', 195, 217, 49, 51, 115, 130),
  (16, 'FC09', 'LP(24-28)', 'LH(7-9)', 'Adherido', 'FC09.1', 360, 397, 59, 60, 250, 280),
  (17, 'FC09', 'LP(24-28)', 'LH(7-9)', 'Anclado', 'FC09.2', 330, 367, 57, 59, 250, 280),
  (18, 'FC10', 'LP(24-28)', NULL, 'Adherido', 'FC10.1', 295, 325, 52, 53, 250, 280),
  (19, 'FC10', 'LP(24-28)', NULL, 'Anclado', 'FC10.2', 265, 295, 50, 52, 250, 280),
  -- unventilated cavity, insulation on the inner side (FC11 to FC16)
  (20, 'FC11', 'LP(11,5-13)', 'LH(7-9)', NULL, 'FC11.1', 210, 232, 52, 54, 115, 130),
  (21, 'FC11', 'LP(11,5-13)', 'LHGF(5-6)', NULL, 'FC11.2', 193, 213, 51, 52, 115, 130),
  (22, 'FC12', 'LP(24-28)', 'LH(7-9)', NULL, 'FC12.1', 345, 382, 60, 62, 250, 280),
  (23, 'FC13', 'LP(11,5-13)', 'LH(7-9)', NULL, 'FC13.1', 220, 242, 53, 55, 115, 130),
  (24, 'FC13', 'LP(11,5-13)', 'LHGF(7-9)', NULL, 'FC13.2', 215, 236, 53, 54, 115, 130),
  (25, 'FC14', 'LP(24-28)', 'LH(7-9)', NULL, 'FC14.1', 355, 392, 61, 62, 250, 280),
  (26, 'FC15', 'LP(11,5-13)', 'LH(7-9)', 'Adherido', 'FC15.1', 225, 247, 53, 55, 115, 130),
  (27, 'FC15', 'LP(11,5-13)', 'LH(7-9)', 'Anclado', 'FC15.2', 195, 217, 51, 53, 115, 130),
  (28, 'FC16', 'LP(24-28)', 'LH(7-9)', 'Adherido', 'FC16.1', 360, 397, 61, 62, 250, 280),
  (29, 'FC16', 'LP(24-28)', 'LH(7-9)', 'Anclado', 'FC16.2', 330, 367, 59, 61, 250, 280),
  -- insulation against the main leaf, then the cavity (FC17, FC19, FC21); the one-foot
  -- variants FC18, FC20 and FC22 are not part of this sample
  (30, 'FC17', 'LP(11,5-13)', 'LH(7-9)', NULL, 'FC17.1', 210, 232, 52, 54, 115, 130),
  (31, 'FC19', 'LP(11,5-13)', 'LH(7-9)', NULL, 'FC19.1', 220, 242, 53, 55, 115, 130),
  (32, 'FC19', 'LP(11,5-13)', 'LHGF(5-6)', NULL, 'FC19.2', 203, 223, 52, 53, 115, 130),
  (33, 'FC21', 'LP(11,5-13)', 'LH(7-9)', 'Adherido', 'FC21.1', 225, 247, 53, 55, 115, 130),
  (34, 'FC21', 'LP(11,5-13)', 'LH(7-9)', 'Anclado', 'FC21.2', 195, 217, 51, 53, 115, 130),
  -- ventilated cavities (FC23 to FC28; FC25 and FC28 single leaf)
  (35, 'FC23', 'LP(11,5-13)', 'LH(7-9)', NULL, 'FC23.1', 195, 217, 50, 52, 115, 130),
  (36, 'FC24', 'LP(11,5-13)', 'LH(7-9)', NULL, 'FC24.1', 220, 242, 52, 54, 115, 130),
  (37, 'FC25', 'LP(11,5-13)', NULL, NULL, 'FC25.1', 130, 145, 40, 41, 115, 130),
  (38, 'FC26', 'LP(11,5-13)', 'LH(7-9)', 'Adherido', 'FC26.1', 225, 247, 52, 54, 115, 130),
  (39, 'FC26', 'LP(11,5-13)', 'LH(7-9)', 'Anclado', 'FC26.2', 195, 217, 50, 52, 115, 130),
  (40, 'FC27', 'LP(11,5-13)', 'LH(7-9)', 'Anclado', 'FC27.1', 195, 217, 50, 52, 115, 130),
  (41, 'FC28', 'LP(24-28)', NULL, NULL, 'FC28.1', 265, 295, 50, 52, 250, 280);

-- ---- Roofs --------------------------------------------------------------------------------------
-- One value level (mean values of the construction-element catalogue). elem_constr keys the
-- under-roof combination tables: TC21 flat roofs on a slab, TC31 inclined slabs, TC41 ceramic
-- boards on beams (offered on RA + 3 where the coverings step gives them a false ceiling: tall and
-- semi-detached buildings), TC32 the inclined roof on a horizontal slab, which the
-- combination tables of this sample do not cover. QB06 (garden roof) has no rows.
INSERT INTO Descripciones_Cubiertas (ID, Codigo_solucion_tipo, Soportes_resistentes,
  Codigo_subtipos, m, RA, elem_constr) VALUES
  (1, 'QB01', 'Forjado unidireccional con bovedilla cerámica', 'QB01.1', 420, 57, 'TC21'),
  (2, 'QB01', 'Forjado unidireccional con bovedilla de hormigón', 'QB01.2', 450, 58, 'TC21'),
  (3, 'QB01', 'Losa maciza de hormigón armado', 'QB01.3', 580, 62, 'TC21'),
  (4, 'QB02', 'Forjado unidireccional con bovedilla cerámica', 'QB02.1', 440, 58, 'TC21'),
  (5, 'QB02', 'Losa maciza de hormigón armado', 'QB02.2', 600, 63, 'TC21'),
  (6, 'QB03', 'Forjado unidireccional con bovedilla cerámica', 'QB03.1', 400, 56, 'TC21'),
  (7, 'QB03', 'Forjado unidireccional con bovedilla de hormigón', 'QB03.2', 430, 58, 'TC21'),
  (8, 'QB04', 'Forjado unidireccional con bovedilla cerámica', 'QB04.1', 410, 57, 'TC21'),
  (9, 'QB05', 'Forjado unidireccional con bovedilla cerámica', 'QB05.1', 470, 59, 'TC21'),
  (10, 'QB05', 'Losa maciza de hormigón armado', 'QB05.2', 600, 63, 'TC21'),
  (11, 'QB07', 'Forjado unidireccional con bovedilla cerámica', 'QB07.1', 360, 55, 'TC21'),
  (12, 'QB07', 'Forjado unidireccional con bovedilla de hormigón', 'QB07.2', 390, 56, 'TC21'),
  (13, 'QB08', 'Forjado unidireccional con bovedilla cerámica', 'QB08.1', 380, 56, 'TC21'),
  (14, 'QB09', 'Forjado inclinado con bovedilla cerámica', 'QB09.1', 390, 56, 'TC31'),
  (15, 'QB09', 'Losa inclinada de hormigón armado', 'QB09.2', 520, 61, 'TC31'),
  (16, 'QB10', 'Forjado inclinado con bovedilla cerámica', 'QB10.1', 410, 57, 'TC31'),
  (17, 'QB11', 'Forjado inclinado con bovedilla cerámica', 'QB11.1', 330, 53, 'TC31'),
  (18, 'QB12', 'Forjado horizontal con tabiquillos y tablero cerámico', 'QB12.1', 440, 58, 'TC32'),
  (19, 'QB13', 'Tablero cerámico sobre vigas de madera', 'QB13.1', 110, 39, 'TC41'),
  (20, 'QB13', 'Tablero cerámico sobre viguetas de hormigón', 'QB13.2', 125, 40, 'TC41'),
  (21, 'QB14', 'Doble tablero cerámico sobre vigas de madera', 'QB14.1', 150, 41, 'TC41'),
  (22, 'QB15', 'Tablero cerámico sobre vigas de madera', 'QB15.1', 95, 38, 'TC41');

-- ---- Party walls --------------------------------------------------------------------------------
-- Fixed requirement 47 dBA. ME01 (light leaves, no cavity) stays below it; ME06 is not part of
-- this sample; ME03 is the single-leaf type, whose BC24 blocks reach 47 dBA at mean values only.
INSERT INTO Descripciones_Medianerias (ID, Codigo_solucion_tipo, Hoja_Principal,
  Hoja_Secundaria, Codigo_subtipos, Masa_Completa_Minima, Masa_Completa_Media,
  RA_completa_Minima, RA_completa_Media, Masa_Hoja_Principal_Minima,
  Masa_Hoja_Principal_Media) VALUES
  (1, 'ME01', 'LHGF(7-9)', 'LHGF(5-6)', 'ME01.1', 138, 149, 45, 45, 60, 66),
  (2, 'ME01', 'LH(7-9)', 'LHGF(5-6)', 'ME01.2', 143, 155, 45, 45, 65, 72),
  (3, 'ME02', 'LP(11,5-13)', 'LH(7-9)', 'ME02.1', 210, 232, 50, 52, 115, 130),
  (4, 'ME02', 'LP(11,5-13)', 'LHGF(5-6)', 'ME02.2', 193, 213, 49, 50, 115, 130),
  (5, 'ME03', 'LP(24-28)', NULL, 'ME03.1', 280, 310, 51, 52, 250, 280),
  (6, 'ME03', 'BC24', NULL, 'ME03.2', 210, 225, 46, 47, 180, 195),
  (7, 'ME04', 'LH(7-9)', 'LH(7-9)', 'ME04.1', 160, 174, 48, 49, 65, 72),
  (8, 'ME05', 'LP(11,5-13)', 'LH(7-9)', 'ME05.1', 210, 232, 52, 54, 115, 130),
  (9, 'ME07', 'LP(11,5-13)', 'LHGF(5-6)', 'ME07.1', 193, 213, 51, 52, 115, 130);

-- ---- Walls against the ground -------------------------------------------------------------------
-- MT 01 and MT 02 are single leaves of one foot; the lighter BC24 blocks stay below 47 dBA, so
-- MT 02 is offered to independent and detached houses only. MT 03 adds a ventilated inner leaf.
INSERT INTO Descripciones_Muros_Cto_Terreno (ID, Codigo_solucion_tipo, HP, HI, Codigo_subtipos,
  Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media) VALUES
  (1, 'MT 01', 'LP(24-28)', NULL, 'MT01.1', 265, 295, 50, 52),
  (2, 'MT 01', 'BC24', NULL, 'MT01.2', 195, 210, 45, 46),
  (3, 'MT 02', 'BC24', NULL, 'MT02.1', 195, 210, 45, 46),
  (4, 'MT 03', 'LP(24-28)', 'LH(7-9)', 'MT03.1', 330, 367, 58, 60),
  (5, 'MT 03', 'LP(24-28)', 'LHGF(5-6)', 'MT03.2', 313, 348, 58, 59);

-- ---- Floors over outdoor air --------------------------------------------------------------------
INSERT INTO Descripciones_Suelos_Cto_Aire_ext (ID, Codigo_solucion_tipo, Soportes_resistentes,
  Codigo_subtipos, m, RA) VALUES
  (1, 'SA01', 'Forjado unidireccional con bovedilla cerámica, canto 25+5', 'SA01.1', 330, 53),
  (2, 'SA01', 'Forjado unidireccional con bovedilla de hormigón, canto 25+5', 'SA01.2', 360, 55),
  (3, 'SA01', 'Losa maciza de hormigón armado, canto 20', 'SA01.3', 510, 60);

-- ---- Base floor slabs ---------------------------------------------------------------------------
-- temp: lho solid slab, ubc hollow ceramic blocks, ubh hollow concrete blocks. The combination
-- tables tabulate ubc at 52, ubh at 53 and lho at 59 dBA; the 22+4 slab (50 dBA) falls below
-- every wall requirement and is listed only when no separating wall sets one.
INSERT INTO Descripciones_Part_hori (ID, Codigo_solucion_tipo, Soportes_resistentes,
  Codigo_subtipos, m, RA, Lnw, temp) VALUES
  (1, 'PH01', 'Forjado unidireccional con bovedilla cerámica, canto 22+4', 'PH01.1', 270, 50, 82, 'ubc'),
  (2, 'PH01', 'Forjado unidireccional con bovedilla cerámica, canto 25+5', 'PH01.2', 300, 52, 80, 'ubc'),
  (3, 'PH01', 'Forjado unidireccional con bovedilla cerámica, canto 30+5', 'PH01.3', 345, 54, 78, 'ubc'),
  (4, 'PH01', 'Forjado unidireccional con bovedilla de hormigón, canto 25+5', 'PH01.4', 330, 53, 79, 'ubh'),
  (5, 'PH01', 'Forjado unidireccional con bovedilla de hormigón, canto 30+5', 'PH01.5', 380, 56, 77, 'ubh'),
  (6, 'PH01', 'Losa maciza de hormigón armado, canto 20', 'PH01.6', 480, 59, 74, 'lho'),
  (7, 'PH01', 'Losa maciza de hormigón armado, canto 25', 'PH01.7', 600, 63, 71, 'lho');
