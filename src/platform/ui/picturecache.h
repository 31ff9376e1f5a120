#pragma once

// A bounded cache of picture files. A file is read once while it stays the same (same size and
// modification time): its header at once, its pixels when first drawn; the same face then serves
// every tab as one shared picture. The least recently used pictures leave once their decoded size
// passes the budget or their number passes the entry limit (files that are no picture weigh
// nothing but still take an entry), so a long session cannot make it grow without limit.

#include "platform/ui/picture.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <list>

namespace ui {

class PictureCache
{
public:
    static constexpr qint64 defaultBudget = 32 * 1024 * 1024; // decoded bytes
    static constexpr int defaultEntries = 2048;

    explicit PictureCache(qint64 budget = defaultBudget, int entries = defaultEntries);

    // The picture of an ordinary, visible file; a null picture when the file is missing, hidden,
    // not an ordinary file or cannot be read as a picture.
    Picture load(const QString &path);

    int count() const { return int(m_entries.size()); }
    qint64 bytes() const { return m_bytes; }
    qint64 budget() const { return m_budget; }
    int entryLimit() const { return m_entryLimit; }
    int reads() const { return m_reads; } // files read since construction (a header each)
    void clear();

private:
    struct Entry
    {
        qint64 size = -1;
        QDateTime modified;
        Picture picture;
        qint64 bytes = 0;
        std::list<QString>::iterator use;
    };

    void forget(const QString &path);
    void trim();

    qint64 m_budget;
    int m_entryLimit;
    qint64 m_bytes = 0;
    int m_reads = 0;
    QHash<QString, Entry> m_entries;
    std::list<QString> m_uses; // most recent first
};

} // namespace ui
