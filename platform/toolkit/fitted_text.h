#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// The pixels that a line of text really covers, measured from the left end of its baseline. A font's own metrics will
// not do: vowel marks reach beyond them, and letters may come from another font altogether.
QRectF inkOf(const QString& text, const QFont& font, qreal pixelRatio);

// The font, made only as much smaller as it takes for the predicate to hold.
QFont shrinkUntil(QFont font, const std::function<bool(const QFont&)>& fits);

// Draws one line with all of its ink inside the box: on the usual baseline if it can, moved if it must, and smaller if
// that is not enough. A line with any Arabic in it reads from right to left.
void drawFittedText(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment horizontalAlignment);
