#pragma once

// Writes composed pages: each page is drawn and encoded on a worker thread, a few pages at a time
// (no more than there are cores), and committed on the calling thread in page order. A page
// that fails stops the run there: the pages before it are committed, the ones after are not.

#include "reports/engine/page.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace reports {

// Thrown by a commit or a worker's encoder when a page cannot be written.
struct WriteFailure
{
    QString message;
};

struct PipelineResult
{
    int failedIndex = -1; // index into the pages, -1 when every page was committed
    QString message;
};

// The worker's part for one page: its drawn image to bytes, or to a file of its own (then it
// returns nothing). May throw WriteFailure.
using Encoder = std::function<QByteArray(const QImage &image, int index)>;
// The calling thread's part, in page order. May throw WriteFailure.
using Commit = std::function<void(int index, QByteArray bytes)>;

// picturesFolder: …/Imagenes/Informes. workers 0: the cores, at most four.
PipelineResult writePages(const std::vector<Page> &pages, const QString &picturesFolder, const Encoder &encode,
                          const Commit &commit, int workers = 0);

} // namespace reports
