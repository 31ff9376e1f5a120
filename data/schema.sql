-- Solutions database schema. Text columns compare without regard to case; numbers are whole.
CREATE TABLE Descripciones_Fachadas (
  ID INTEGER PRIMARY KEY,
  Codigo_solucion_tipo TEXT COLLATE NOCASE,
  Codigo_subtipos TEXT COLLATE NOCASE,
  Hoja_Principal TEXT COLLATE NOCASE,
  m INTEGER,
  RA INTEGER
);
