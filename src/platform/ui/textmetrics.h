#pragma once

// Measures of a text in a font, as QFontMetricsF gives them, kept: the window's refreshes lay the
// same captions out again and again, and shaping a text is the dearest part of a refresh. Window
// thread only. The cache is bounded: past its limit it starts afresh.

#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>

namespace ui::textmetrics {

QRectF boundingRect(const QFont &font, const QRectF &box, int flags, const QString &text);
QRectF tightBoundingRect(const QFont &font, const QString &text);
double horizontalAdvance(const QFont &font, const QString &text);
// In whole pixels, as QFontMetrics measures.
QSize size(const QFont &font, int flags, const QString &text);

// Measures held now; the limit past which the cache starts afresh.
int held();
constexpr int limit = 4096;

} // namespace ui::textmetrics
