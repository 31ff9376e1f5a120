/*
 * Answers four kinds of text measure out of one shared table, so a repeated request costs a hash
 * lookup instead of a new measurement. Each public function packs its arguments into a key and
 * hands `kept` a lambda, which runs only when the key is missing. All results are held as a
 * QRectF, so an advance travels as a width and a whole-pixel size as a rectangle at the origin.
 */
#include "platform/ui/textmetrics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>

namespace ui::textmetrics {

namespace {

// Part of the key, because one font and text give a different rectangle for each kind.
enum class Measure { Bounding, Tight, Advance, WholeSize };

struct Key
{
    Measure measure;
    QFont font;
    QRectF box;
    int flags;
    QString text;

    bool operator==(const Key &other) const
    {
        return measure == other.measure && flags == other.flags && box == other.box && text == other.text
            && font == other.font;
    }
};

size_t qHash(const Key &key, size_t seed = 0) noexcept
{
    return qHashMulti(seed, int(key.measure), key.font, key.box.x(), key.box.y(), key.box.width(), key.box.height(),
                      key.flags, key.text);
}

QHash<Key, QRectF> &cache()
{
    static QHash<Key, QRectF> measures;
    return measures;
}

template<typename Measured>
QRectF kept(Key &&key, Measured measured)
{
    QHash<Key, QRectF> &measures = cache();
    if (const auto found = measures.constFind(key); found != measures.constEnd())
        return *found;
    // No order of use is kept: with 4096 entries held, the next miss drops them all and stores
    // itself as the first.
    if (measures.size() >= limit)
        measures.clear();
    // Measured before the insert, which moves the key and its font away.
    const QRectF r = measured(QFontMetricsF(key.font));
    measures.insert(std::move(key), r);
    return r;
}

} // namespace

QRectF boundingRect(const QFont &font, const QRectF &box, int flags, const QString &text)
{
    return kept(Key{Measure::Bounding, font, box, flags, text},
                [&](const QFontMetricsF &fm) { return fm.boundingRect(box, flags, text); });
}

QRectF tightBoundingRect(const QFont &font, const QString &text)
{
    return kept(Key{Measure::Tight, font, {}, 0, text}, [&](const QFontMetricsF &fm) { return fm.tightBoundingRect(text); });
}

double horizontalAdvance(const QFont &font, const QString &text)
{
    return kept(Key{Measure::Advance, font, {}, 0, text},
                [&](const QFontMetricsF &fm) { return QRectF(0, 0, fm.horizontalAdvance(text), 0); })
        .width();
}

QSize size(const QFont &font, int flags, const QString &text)
{
    return kept(Key{Measure::WholeSize, font, {}, flags, text},
                [&](const QFontMetricsF &) { return QRectF(QPointF(0, 0), QSizeF(QFontMetrics(font).size(flags, text))); })
        .size()
        .toSize();
}

int held()
{
    return int(cache().size());
}

} // namespace ui::textmetrics
