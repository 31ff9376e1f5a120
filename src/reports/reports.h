#pragma once

// The report step: the buttons, the two exports and the composers they run.

#include <QString>

struct AppContext;

namespace reports {

class PageSink;

// Wires the report buttons of the main window.
void wire(AppContext &ctx);

// The buttons: a press shows the pressed face; the release runs one export (0 and 2 to a
// document, 1 and 3 to bitmaps; 0 and 1 of kind "arcx", 2 and 3 "dbh").
void Paso18_Image_MouseDown(AppContext &ctx, int index);
void Paso18_Image_MouseUp(AppContext &ctx, int index);

// The exports. The document goes to the documents folder, named after the project, and is
// opened; the bitmaps go where the save dialog says. Failures are told in the notice window.
void GenerarInformeWord(AppContext &ctx);
void GenerarInformeBMP(AppContext &ctx);

// The composer pair of the building type: the building-type report, then the DB HR form.
// noTypeFallback: the type to take when no building type is chosen (1 for the document, 0 for
// the bitmaps).
void composeReport(AppContext &ctx, PageSink &out, int noTypeFallback);

// The composers, by building type.
void Informe_EnAltura(AppContext &ctx, PageSink &out);
void InformeDBHR_EnAltura(AppContext &ctx, PageSink &out);
void Informe_Adosado(AppContext &ctx, PageSink &out);
void InformeDBHR_Adosado(AppContext &ctx, PageSink &out);
void Informe_AdosadosIndep(AppContext &ctx, PageSink &out);
void InformeDBHR_AdosadosIndep(AppContext &ctx, PageSink &out);
void Informe_Aislado(AppContext &ctx, PageSink &out);
void InformeDBHR_Aislado(AppContext &ctx, PageSink &out);

} // namespace reports
