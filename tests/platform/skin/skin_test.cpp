#include "platform/apply_skin.h"
#include "platform/skin/skin.h"
#include "platform/skin/window_frame.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/handles.h"
#include "platform/toolkit/message_box.h"
#include "tests/support/window_test.h"

#include <QAbstractButton>
#include <QTimer>

namespace {

struct PlainForm : Form {
    PlainForm()
        : Form("PlainForm", "caption", 3000, 1500, Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

    Skin skin{nullptr, "Skin1", "Green-skin"};
};

bool isGreenAt(QWidget& window, QPoint point)
{
    const QColor colour = window.grab().toImage().pixelColor(point);
    return colour.green() > colour.red() + 10 && colour.green() > colour.blue() + 10;
}

} // namespace

class SkinTest : public QObject {
    Q_OBJECT
private slots:
    void applyingGivesTheLookAndAFrameOutsideTheClientArea()
    {
        PlainForm form;
        QVERIFY(!isGreenAt(form, {100, 50}));
        applySkin(form, form.skin);
        applySkin(form, form.skin);
        form.show();

        QVERIFY(isGreenAt(form, {100, 50}));
        QCOMPARE(form.client->geometry(), QRect(3, 30, 200, 100));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.findChildren<WindowFrame*>().size(), 1);
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    }

    void frameFollowsActivationDragsMinimisesAndCloses()
    {
        PlainForm form;
        applySkin(form, form.skin);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const auto titleColour = [&] { return form.grab().toImage().pixel(40, 3); };
        const QRgb active = titleColour();
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(titleColour() != active);

        const QPoint before = form.pos();
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, {100, 15});
        QTest::mouseMove(form.windowHandle(), {130, 55});
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, {100, 15});
        QCOMPARE(form.pos(), before + QPoint(30, 40));

        child<QAbstractButton>(form, "minimise")->click();
        QVERIFY(form.isMinimized());
        child<QAbstractButton>(form, "close")->click();
        QVERIFY(form.isHidden());
    }

    void messageBoxIsSkinnedLikeItsOwner()
    {
        PlainForm form;
        applySkin(form, form.skin);
        bool isSkinned = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            isSkinned = box->findChild<WindowFrame*>() && (box->windowFlags() & Qt::FramelessWindowHint) &&
                        isGreenAt(*box, {10, 50});
            box->close();
        });
        showMessageBox(&form, "title", "prompt");
        QVERIFY(isSkinned);
    }

    void wrongCallsFail()
    {
        PlainForm form;
        const auto handleOfAGoneWindow = [] { return windowHandle(*std::make_unique<QWidget>()); };
        QVERIFY_THROWS_EXCEPTION(Failure, form.skin.invoke(0x60020007, windowHandle(form)));
        QVERIFY_THROWS_EXCEPTION(Failure, form.skin.invoke(0x60020006, QString("1")));
        QVERIFY_THROWS_EXCEPTION(Failure, form.skin.call(0x60020006));
        QVERIFY_THROWS_EXCEPTION(Failure, form.skin.invoke(0x60020006, handleOfAGoneWindow()));
        QVERIFY(!form.findChild<WindowFrame*>());
    }
};

WINDOW_TEST_MAIN(SkinTest)
#include "skin_test.moc"
