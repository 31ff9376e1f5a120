#include "platform/ui/picturecache.h"

#include <QFileInfo>
#include <QImageReader>

namespace ui {

PictureCache::PictureCache(qint64 budget, int entries)
    : m_budget(budget)
    , m_entryLimit(entries < 1 ? 1 : entries)
{
}

Picture PictureCache::load(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isHidden()) {
        forget(path);
        return {};
    }
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    if (const auto it = m_entries.find(path); it != m_entries.end()) {
        if (it->size == size && it->modified == modified) {
            m_uses.splice(m_uses.begin(), m_uses, it->use);
            return it->picture;
        }
        forget(path);
    }

    ++m_reads;
    Entry e;
    e.size = size;
    e.modified = modified;
    // Only the header is read now: a file that is not a picture counts as missing, the pixels
    // of the others are decoded when first drawn.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize pictureSize = reader.canRead() ? reader.size() : QSize();
    if (pictureSize.isValid()) {
        e.picture = Picture::fromFile(path, pictureSize);
        e.bytes = qint64(pictureSize.width()) * pictureSize.height() * 4;
    } else if (reader.canRead()) {
        e.picture = loadPicture(path);
        e.bytes = e.picture.image().sizeInBytes();
    }
    // A picture larger than the whole budget is handed out but not kept.
    if (e.bytes > m_budget)
        return e.picture;
    m_uses.push_front(path);
    e.use = m_uses.begin();
    m_bytes += e.bytes;
    const Picture picture = e.picture;
    m_entries.insert(path, std::move(e));
    trim();
    return picture;
}

void PictureCache::clear()
{
    m_entries.clear();
    m_uses.clear();
    m_bytes = 0;
}

void PictureCache::forget(const QString &path)
{
    const auto it = m_entries.find(path);
    if (it == m_entries.end())
        return;
    m_bytes -= it->bytes;
    m_uses.erase(it->use);
    m_entries.erase(it);
}

void PictureCache::trim()
{
    while ((m_bytes > m_budget || int(m_uses.size()) > m_entryLimit) && !m_uses.empty()) {
        const QString oldest = m_uses.back();
        forget(oldest);
    }
}

} // namespace ui
