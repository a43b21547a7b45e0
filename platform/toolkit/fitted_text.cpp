/*
 * Fits a line of text into a box by rendering it and looking at the pixels. drawFittedText has
 * shrinkUntil try ever smaller fonts, inkOf measures each one in a scratch image, and the last
 * measurement then places the line. Measuring and drawing both go through drawOnBaseline, so they
 * lay the text out alike.
 */
#include "fitted_text.h"

#include "fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace {

bool hasArabic(const QString& text)
{
    // Arabic letters have this direction but Arabic-Indic digits do not, so digits alone count as
    // no Arabic.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.direction() == QChar::DirAL; });
}

// The Arabic face has no Latin letters, but would lend them its full stop, which floats above their baseline.
QFont suitedTo(const QString& text, QFont font)
{
    if (!hasArabic(text))
        font.setFamilies(font.families().replaceInStrings(arabicFontFamily, latinFontFamily()));
    return font;
}

void drawOnBaseline(QPainter& painter, QPointF origin, const QString& text, const QFont& font)
{
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(hasArabic(text) ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);

    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // A line is drawn from its top, so the ascent is taken off to put its baseline at the origin.
    line.draw(&painter, origin - QPointF(0, line.ascent()));
}

QRect coveredPixels(const QImage& image)
{
    QRect covered;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // In a premultiplied format a fully transparent pixel is 0, so even the faintest
            // smoothing counts as ink.
            if (row[x] != 0)
                covered |= QRect(x, y, 1, 1);
        }
    }
    return covered;
}

} // namespace

QRectF inkOf(const QString& text, const QFont& font, qreal pixelRatio)
{
    const QFontMetricsF metrics(font);
    // In device pixels. A height of 15 at ratio 2 gives 60: the image is 120 high with the
    // baseline halfway down, and has 60 spare on either side for marks beyond the advance width.
    const int margin = qCeil(2 * metrics.height() * pixelRatio);
    QImage image(qCeil(metrics.horizontalAdvance(text) * pixelRatio) + 2 * margin, 2 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);

    const QPointF origin = QPointF(margin, margin) / pixelRatio;
    QPainter painter(&image);
    drawOnBaseline(painter, origin, text, font);
    painter.end();

    const QRectF covered = coveredPixels(image);
    return {covered.topLeft() / pixelRatio - origin, covered.size() / pixelRatio};
}

QFont shrinkUntil(QFont font, const std::function<bool(const QFont&)>& fits)
{
    constexpr qreal onePixel = 0.75; // in points; fonts come in whole pixels
    // Sizes go 9, 8.25, 7.5 and so on. At 1.5 points the loop stops whether or not the text fits,
    // so it always ends.
    while (font.pointSizeF() > 2 * onePixel && !fits(font))
        font.setPointSizeF(font.pointSizeF() - onePixel);
    return font;
}

void drawFittedText(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment horizontalAlignment)
{
    if (text.isEmpty())
        return;

    // Sub-pixel smoothing spreads ink sideways, and at a fractional scale the box's edges fall between pixels.
    const qreal ratio = painter.device()->devicePixelRatio();
    const qreal pixel = 1 / ratio;
    const qreal slack = ratio == qFloor(ratio) ? 0 : pixel;
    // At ratio 1 this takes 1 off each side and nothing above or below; at 1.5 it takes 1.33 off
    // each side and 0.67 above and below.
    const QRectF room = box.adjusted(pixel + slack, slack, -pixel - slack, -slack);

    QRectF ink;
    const QFont font = shrinkUntil(suitedTo(text, painter.font()), [&](const QFont& candidate) {
        // Kept outside the predicate because the placement below needs the measurement of the font
        // that fitted.
        ink = inkOf(text, candidate, ratio);
        return ink.width() <= room.width() && ink.height() <= room.height();
    });

    qreal x = room.center().x() - ink.center().x();
    if (horizontalAlignment & Qt::AlignLeft)
        x = room.left() - ink.left();
    else if (horizontalAlignment & Qt::AlignRight)
        x = room.right() - ink.right();

    // From the letters' size rather than from this text's ink, so that neighbours share a baseline.
    const qreal usualBaseline = room.center().y() + QFontInfo(font).pixelSize() * 0.3;
    // With room from 0 to 26, letters of 12 pixels and ink from -12 to 12, the usual baseline 16.6
    // is raised to 14. The top limit is applied last, so it wins if both cannot be met.
    const qreal y = std::max(room.top() - ink.top(), std::min(usualBaseline, room.bottom() - ink.bottom()));
    // Rounded to whole device pixels, as the origin in inkOf is, so that smoothing falls as it did
    // when measured.
    drawOnBaseline(painter, QPointF(qRound(x * ratio), qRound(y * ratio)) / ratio, text, font);
}
