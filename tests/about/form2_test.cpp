#include "about/form2.h"
#include "platform/build_settings.h"
#include "platform/skin/skin_label.h"
#include "platform/skin/window_frame.h"
#include "tests/support/recording_shell.h"
#include "tests/support/window_test.h"

class Form2Test : public QObject {
    Q_OBJECT

    Form2 m_instance;

    static Form2Design& window() { return *static_cast<Form2Design*>(shownWindows("Form2").at(0)); }

private slots:
    void init()
    {
        recorded::browserCalls.clear();
        m_instance.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }

    void cleanup() { qDeleteAll(shownWindows("Form2")); }

    void opensAtItsStoredPlaceWithACloseButtonOnly()
    {
        QCOMPARE(QRect(window().client->mapToGlobal(QPoint()), window().client->size()), QRect(270, 239, 262, 162));
        QVERIFY(!window().parentWidget() && !window().isModal());
        QVERIFY(window().findChild<QWidget*>("close"));
        QVERIFY(!window().findChild<QWidget*>("minimise"));
        QCOMPARE(window().findChildren<SkinLabel*>().size(), 8);
        QCOMPARE(child<QLabel>(window(), "SkinLabel8")->text(), makerEmail);
    }

    void pictureIsShownWhole()
    {
        const QImage shown = window().Pictuer1->grab({1, 1, 100, 150}).toImage();
        QCOMPARE(shown, programPicture().toImage().convertToFormat(shown.format()));
    }

    void isBuiltAndSkinnedAnewOnlyAfterClosing()
    {
        const Handle first = windowHandle(window());
        window().showMinimized();
        m_instance.show();
        QCOMPARE(windowHandle(window()), first);
        QVERIFY(!window().isMinimized());

        window().close();
        m_instance.show();
        QVERIFY(windowHandle(window()) != first);
        QCOMPARE(window().findChildren<WindowFrame*>().size(), 1);
        QTRY_VERIFY(!findWindow(first));
    }

    void clickOrDoubleClickOnThePictureMakesOneRequest()
    {
        QWindow* native = window().windowHandle();
        const QPoint onPicture = window().Pictuer1->mapTo(&window(), QPoint(50, 50));
        const QPoint onLabel = child(window(), "SkinLabel8")->mapTo(&window(), QPoint(50, 8));
        const recorded::BrowserCall request{&window(), mainSite.toLatin1()};

        QTest::mouseClick(native, Qt::LeftButton, {}, onLabel);
        QTest::mouseClick(native, Qt::RightButton, {}, onPicture);
        QTest::mousePress(native, Qt::LeftButton, {}, onPicture);
        QTest::mouseRelease(native, Qt::LeftButton, {}, onLabel);
        QVERIFY(recorded::browserCalls.isEmpty());

        QTest::mouseClick(native, Qt::LeftButton, {}, onPicture);
        QCOMPARE(recorded::browserCalls, {request});
        QTest::mouseDClick(native, Qt::LeftButton, {}, onPicture);
        QCOMPARE(recorded::browserCalls, (QList{request, request}));
    }
};

WINDOW_TEST_MAIN(Form2Test)
#include "form2_test.moc"
