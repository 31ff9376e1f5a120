#include "reports/pipeline.h"

#include "reports/engine/raster.h"

#include <QFuture>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>

namespace reports {

namespace {

struct Drawn
{
    QByteArray bytes;
    QString error; // empty when drawn and encoded
};

} // namespace

PipelineResult writePages(const std::vector<Page> &pages, const QString &picturesFolder, const Encoder &encode,
                          const Commit &commit, int workers)
{
    // Each page in flight holds its drawn picture (about 9 MB, and as much again that the
    // allocator keeps per thread): four at a time keep an export under 150 MB.
    const int window = workers > 0 ? workers : std::clamp(QThread::idealThreadCount(), 1, 4);
    QThreadPool pool;
    pool.setMaxThreadCount(window);

    auto work = [&](int index) -> Drawn {
        try {
            const QImage image = rasterize(pages[size_t(index)], picturesFolder);
            return {encode(image, index), {}};
        } catch (const RasterError &e) {
            return {{}, e.message()};
        } catch (const WriteFailure &e) {
            return {{}, e.message};
        }
    };

    std::deque<QFuture<Drawn>> running;
    int next = 0;
    const int total = int(pages.size());
    PipelineResult result;
    for (int index = 0; index < total; ++index) {
        // Keep the window full: the page being committed and the ones after it.
        while (next < total && int(running.size()) < window)
            running.push_back(QtConcurrent::run(&pool, work, next++));
        QFuture<Drawn> front = running.front();
        running.pop_front();
        Drawn drawn = front.result();
        if (drawn.error.isEmpty()) {
            try {
                commit(index, std::move(drawn.bytes));
                continue;
            } catch (const WriteFailure &e) {
                drawn.error = e.message;
            }
        }
        result = {index, drawn.error};
        break;
    }
    // Pages still on the workers are finished and thrown away.
    for (QFuture<Drawn> &f : running)
        f.waitForFinished();
    return result;
}

} // namespace reports
