#pragma once

#include <QWidget>

#include <functional>

namespace ui {

// A widget drawn by its control, which also takes its clicks.
class CanvasWidget : public QWidget
{
public:
    explicit CanvasWidget(QWidget *parent)
        : QWidget(parent)
    {
    }

    std::function<void(QPainter &)> paint;
    std::function<void()> click;
    bool focusMark = true; // drawn while it has the focus

    // A button taking the keyboard focus: Space clicks it, and Enter too when enterClicks.
    void takeFocus(bool enterClicks);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    bool m_pressed = false;
    bool m_enterClicks = false;
    bool m_spaceDown = false;
};

} // namespace ui
