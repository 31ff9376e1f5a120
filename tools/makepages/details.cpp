// The construction drawings of the detail pages.

#include <QPainter>
#include <QRectF>
#include <QString>

namespace makepages {

bool drawDetail(QPainter &painter, const QString &name, const QRectF &rect)
{
    (void)painter;
    (void)name;
    (void)rect;
    return false;
}

} // namespace makepages
