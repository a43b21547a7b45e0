/*
 * Draws a border and title bar in a child widget as large as the window. putAround() adds it once,
 * makes the window frameless and reserves margins for it, while a mask cuts out the middle so that
 * the contents stay visible and clickable. An event filter on the window keeps the frame's size in
 * step, and the mouse handlers drag the window by the title bar.
 */
#include "window_frame.h"

#include "platform/toolkit/controls.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr QMargins frameMargins{3, 30, 3, 3}; // the top one is the title bar

class TitlePicture : public QWidget {
public:
    TitlePicture() { setFixedSize(16, 24); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // A child without an icon of its own reports that of its window.
        windowIcon().paint(&painter, rect());
    }
};

class TitleButton : public QToolButton {
public:
    // The glyph's lines are measured from the button's centre.
    TitleButton(const char* name, const QString& accessibleName, QList<QLineF> glyph)
        : m_glyph(std::move(glyph))
    {
        setObjectName(name);
        setAccessibleName(accessibleName);
        // Clicking a button leaves the keyboard focus where it was in the window.
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(24, 22);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QToolButton::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().buttonText(), 1.6, Qt::SolidLine, Qt::RoundCap));
        // The centre of a 24 by 22 button is (12, 11), so a line from (-4, 4) to (4, 4) runs from
        // (8, 15) to (16, 15).
        painter.translate(QRectF(rect()).center());
        painter.drawLines(m_glyph);
    }

private:
    QList<QLineF> m_glyph;
};

} // namespace

void WindowFrame::putAround(QWidget& window)
{
    if (window.findChild<WindowFrame*>({}, Qt::FindDirectChildrenOnly))
        return;
    auto* frame = new WindowFrame(window);
    frame->show();
    // Qt hides a visible window when its flags change, so it has to be shown after this.
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setContentsMargins(frameMargins);
}

WindowFrame::WindowFrame(QWidget& window)
    : QFrame(&window)
{
    surroundWindow();
    window.installEventFilter(this);

    auto* titleBar = new QHBoxLayout(this);
    titleBar->setAlignment(Qt::AlignTop);
    titleBar->setContentsMargins(5, 2, 3, 0);
    titleBar->setSpacing(2);
    titleBar->addWidget(new TitlePicture);

    auto* caption = new FittedLabel(window.windowTitle());
    // Lets a long title be squeezed instead of pushing the buttons off the edge.
    caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    caption->setFixedHeight(24);
    titleBar->addWidget(caption, 1);

    if (window.windowFlags() & Qt::WindowMinimizeButtonHint) {
        auto* minimise = new TitleButton("minimise", "تصغير", {{-4, 4, 4, 4}});
        connect(minimise, &QToolButton::clicked, &window, &QWidget::showMinimized);
        titleBar->addWidget(minimise);
    }
    auto* close = new TitleButton("close", "إغلاق", {{-4, -4, 4, 4}, {-4, 4, 4, -4}});
    connect(close, &QToolButton::clicked, &window, &QWidget::close);
    titleBar->addWidget(close);
}

void WindowFrame::surroundWindow()
{
    resize(window()->size());
    // In a window of 300 by 200, the hole is 294 by 167 and starts at (3, 30).
    setMask(QRegion(rect()) - QRegion(rect() - frameMargins));
}

bool WindowFrame::eventFilter(QObject* /*window*/, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        surroundWindow();
    else if (event->type() == QEvent::ActivationChange)
        update();
    // The window must still handle these events itself.
    return false;
}

void WindowFrame::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || event->position().y() >= frameMargins.top())
        return;
    // Only the compositor can move a Wayland window. Elsewhere, handing the drag over would miss a quick one.
    if (QGuiApplication::platformName().startsWith("wayland"))
        window()->windowHandle()->startSystemMove();
    else
        m_grip = event->globalPosition().toPoint() - window()->pos();
}

void WindowFrame::mouseMoveEvent(QMouseEvent* event)
{
    // A grip taken at (500, 310) on a window at (400, 300) is (100, 10), so moving the pointer to
    // (520, 330) puts the window at (420, 320). Without a grip, as on Wayland, moves are ignored.
    if (m_grip)
        window()->move(event->globalPosition().toPoint() - *m_grip);
}

void WindowFrame::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_grip.reset();
}
