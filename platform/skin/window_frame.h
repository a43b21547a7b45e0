#pragma once

#include <QFrame>

#include <optional>

// The border and title bar that the skin draws in place of the window system's. The window grows to make room.
class WindowFrame : public QFrame {
    Q_OBJECT
public:
    // Does nothing to a window that has its frame. The window's flags say whether there is a minimise button.
    static void putAround(QWidget& window);

protected:
    bool eventFilter(QObject* window, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    explicit WindowFrame(QWidget& window);
    void surroundWindow();

    std::optional<QPoint> m_grip; // where the pointer holds the window while it is dragged
};
