/*
 * Draws captions so that they fit their box, and makes a picture clickable. Both text widgets
 * replace the toolkit's text drawing with drawFittedText, while the picture tracks a press until
 * its release through m_pressed.
 */
#include "controls.h"

#include "fitted_text.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <utility>

FittedLabel::FittedLabel(const QString& caption)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setText(caption);
}

void FittedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Swaps left and right when the layout runs from right to left.
    drawFittedText(painter, rect(), text(), QStyle::visualAlignment(layoutDirection(), alignment()));
}

CommandButton::CommandButton(const QString& caption)
    : QPushButton(caption)
{
    setAccessibleName(caption);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QStylePainter painter(this);
    // The bevel alone has no caption, which is then drawn separately below.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    painter.setPen(palette().buttonText().color());
    drawFittedText(painter, rect().adjusted(3, 2, -3, -2), text(), Qt::AlignHCenter);
}

PictureBox::PictureBox(const QPixmap& picture, const QString& tooltip)
{
    setFrameShape(QFrame::StyledPanel);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(picture);
    setAccessibleName(tooltip);
    setToolTip(tooltip);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent*)
{
    // The second release of a double click finds this false and emits nothing. The base handler
    // would call mousePressEvent and set it again.
    m_pressed = false;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the picture cancels the click.
    if (std::exchange(m_pressed, false) && rect().contains(event->position().toPoint()))
        emit clicked();
}
