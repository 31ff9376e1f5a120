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

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace ui
