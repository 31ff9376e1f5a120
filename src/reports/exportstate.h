#pragma once

// The export state every composer reads: plain values, owned by the AppContext.

#include <QString>
#include <QStringList>

#include <vector>

class StateRegistry;

namespace reports {

struct ExportState
{
    QString ModoSalida;  // "word" (the .docx document) or "bmp" (one bitmap file per page)
    QString RutaBaseBmp; // the chosen bitmap name without its ".bmp"; page n is this, n, ".bmp"
    QString TipoInforme; // "arcx" or "dbh": only the text stamp's long-text rule reads it
    int GrosorLinea = 0; // line width of the marks: 3
    int NumPagina = 0;   // running page number: 0 when an export starts, then the last page's

    // The last export, as the walks and the tests read it.
    bool running = false;
    QStringList pictures; // page pictures of the pages written, in order
    // The texts each page written stamped, where it stamped them (the corner of the field).
    struct Stamped
    {
        int x = 0, y = 0;
        QString text;
    };
    std::vector<std::vector<Stamped>> stamped;
    QStringList files;    // files written (the bitmaps, or the one document)
    QString failure;      // what stopped it; empty after a complete export
};

// ModoSalida, RutaBaseBmp, TipoInforme, GrosorLinea, NumPagina for the walks.
void registerExportState(StateRegistry &registry, const ExportState &state);

} // namespace reports
