/*
 * Draws text into boxes with drawFittedText and measures the pixels it leaves, to show that text
 * shrinks enough to fit but no more than needed. Each sample line is tried with the installed
 * Arabic-capable font families at several display scales. A helper paints on a canvas larger than
 * the box and returns the bounds of the ink in device pixels, so the tests scale the box before
 * they compare.
 */
#include "platform/toolkit/fitted_text.h"
#include "platform/toolkit/fonts.h"
#include "tests/support/window_test.h"

#include <QFontDatabase>
#include <QPainter>

namespace {

// The box is in logical pixels; its size on the canvas depends on the scale.
struct Line {
    const char* name;
    QString text;
    QSize box;
};

// The tightest fits of both windows.
const std::array<Line, 5> lines{{
    {"basmala", "بِسْمِ اللّهِ الرَّحْمَنِ الرَّحِيمِ", {105, 17}},
    {"verse", "وَإِذَا قُرِئَ الْقُرْآنُ فَاسْتَمِعُواْ لَهُ وَأَنصِتُواْ لَعَلَّكُمْ تُرْحَمُونَ", {233, 17}},
    {"town", "Varnholt - البحرين", {81, 17}},
    {"pause", "إيقاف مؤقت", {59, 13}},
    {"long address", "a.rather.long.address@velmarin.example", {121, 17}},
}};

// Draws with nothing to clip it, and returns the device pixels that got any ink, counted from the box's corner.
QRect inkWhenFitted(const QString& text, const QFont& font, QSize box, qreal scale)
{
    // Room for ink that leaves the box, so that it is measured and not cut off at the canvas edge.
    constexpr int margin = 30;
    // In device pixels: a box of 105 by 17 at scale 1.5 needs (165, 77) * 1.5, rounded to 248 by
    // 116.
    QImage canvas((box + QSize(2 * margin, 2 * margin)) * scale, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    drawFittedText(painter, QRect({margin, margin}, box), text, Qt::AlignHCenter);
    painter.end();

    QPolygon ink;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Anything short of pure white counts, so even the faintest smoothed edge has to stay
            // inside.
            if (canvas.pixel(x, y) != qRgb(255, 255, 255))
                ink << QPoint(x, y);
        }
    }
    // The bounds include the last pixel, so ink from x = 30 to 39 is 10 wide. Without any ink the
    // size is zero, which fails the check for text that is too small.
    return ink.boundingRect().translated(-QPoint(margin, margin) * scale);
}

} // namespace

class FittedTextTest : public QObject {
    Q_OBJECT
private slots:
    void inkStaysInsideItsBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("scale");

        const QStringList families = QFontDatabase::families(QFontDatabase::Arabic);
        QVERIFY(families.contains(arabicFontFamily));
        for (const Line& line : lines) {
            for (const QString& family : families) {
                for (const qreal scale : {1.0, 1.5, 2.0})
                    QTest::addRow("%s, %s, %g", line.name, qPrintable(family), scale)
                        << line.text << line.box << family << scale;
            }
        }
    }

    void inkStaysInsideItsBox()
    {
        QFETCH(QString, text);
        QFETCH(QSize, box);
        QFETCH(QString, family);
        QFETCH(qreal, scale);
        // Kept in fractions, since 105 by 17 at scale 1.5 is 157.5 by 25.5.
        const QRectF room({}, QSizeF(box) * scale);

        for (const qreal points : {8.25, 24.0}) {
            QFont font(family);
            font.setPointSizeF(points);
            const QRectF ink = inkWhenFitted(text, font, box, scale);
            QVERIFY(room.contains(ink));
            // Text keeps its proportions, so one side is enough: in a box of 105 by 17 at scale 1,
            // more than 73.5 wide or 11.9 high.
            QVERIFY2(ink.width() > 0.7 * room.width() || ink.height() > 0.7 * room.height(), "smaller than need be");
        }
    }

    void textThatFitsKeepsItsSize()
    {
        QFont font(arabicFontFamily);
        font.setPointSizeF(8.25);
        const Line& verse = lines[1];
        // A box of 699 by 51 gives no cause to shrink. Only sizes are compared, because centring
        // moves the text.
        QCOMPARE(inkWhenFitted(verse.text, font, verse.box, 1).size(),
                 inkWhenFitted(verse.text, font, verse.box * 3, 1).size());
    }
};

WINDOW_TEST_MAIN(FittedTextTest)
#include "fitted_text_test.moc"
