#include "platform/ui/clickguard.h"

#include <QApplication>
#include <QInputEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

#include <optional>

namespace ui::clickguard {

namespace {

// Compares input timestamps (milliseconds of the window system's clock), never the wall clock:
// a click that the user made in time is judged by when it was made, however late it is handled.
// An event without a time (0, made by the program itself) is let through and not noted.
class Guard : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!event->isInputEvent() || static_cast<QInputEvent *>(event)->timestamp() == 0)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto *e = static_cast<QMouseEvent *>(event);
            if (m_closedAt) {
                const qint64 since = qint64(e->timestamp()) - qint64(*m_closedAt);
                if (since >= 0 && since < QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
                    m_dropRelease = true;
                    return true;
                }
                m_closedAt.reset();
            }
            m_lastInput = e->timestamp();
            return false;
        }
        case QEvent::MouseButtonRelease:
            if (m_dropRelease) {
                if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
                    m_dropRelease = false;
                return true;
            }
            m_lastInput = static_cast<QInputEvent *>(event)->timestamp();
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            m_lastInput = static_cast<QInputEvent *>(event)->timestamp();
            return false;
        default:
            return false;
        }
    }

    void modalClosed()
    {
        if (m_lastInput)
            m_closedAt = m_lastInput;
    }

private:
    std::optional<quint64> m_lastInput;
    std::optional<quint64> m_closedAt;
    bool m_dropRelease = false;
};

// The application object owns the guard, as it owns the input the guard watches.
QPointer<Guard> &slot()
{
    static QPointer<Guard> guard;
    return guard;
}

} // namespace

void install()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (slot() || !app)
        return;
    slot() = new Guard;
    slot()->setParent(app);
    app->installEventFilter(slot());
}

void modalClosed()
{
    if (slot())
        slot()->modalClosed();
}

} // namespace ui::clickguard
