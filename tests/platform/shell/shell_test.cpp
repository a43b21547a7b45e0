#include "platform/shell/shell.h"
#include "tests/support/window_test.h"

#include <QBitmap>
#include <QDesktopServices>
#include <QSystemTrayIcon>

using namespace shell;

class ShellTest : public QObject {
    Q_OBJECT

    QList<QUrl> m_opened;

    static QList<QSystemTrayIcon*> trayIcons() { return qApp->findChildren<QSystemTrayIcon*>(); }

    static AnsiTrayRecord recordFor(Handle window, const char* tipInHex)
    {
        QPixmap picture(100, 150);
        picture.fill(Qt::red);
        AnsiTrayRecord record{};
        record.cbSize = 88;
        record.hWnd = window;
        record.uFlags = NIF_ICON | NIF_TIP;
        record.hIcon = iconHandle(picture);
        const QByteArray tip = QByteArray::fromHex(tipInHex).leftJustified(64);
        std::copy(tip.begin(), tip.end(), record.szTip.begin());
        return record;
    }

public slots:
    void open(const QUrl& address) { m_opened << address; }

private slots:
    void cleanup() { qDeleteAll(trayIcons()); }

    void trayIconComesOutOfTheRecord()
    {
        QWidget window;
        const AnsiTrayRecord added = recordFor(windowHandle(window), "c7e1ded1c2e4 00");
        Shell_NotifyIconA(NIM_ADD, &added);
        QCOMPARE(trayIcons().size(), 1);
        QCOMPARE(trayIcons()[0]->toolTip(), "القرآن");

        const QPixmap shown = trayIcons()[0]->icon().pixmap(48);
        QCOMPARE(shown.size(), QSize(48, 48));
        QCOMPARE(shown.toImage().pixelColor(24, 24), QColor(Qt::red));
        QVERIFY(std::abs(QRegion(shown.mask()).boundingRect().width() - 32) <= 1);

        const AnsiTrayRecord modified = recordFor(windowHandle(window), "41 00 42");
        Shell_NotifyIconA(NIM_MODIFY, &modified);
        QCOMPARE(trayIcons().size(), 1);
        QCOMPARE(trayIcons()[0]->toolTip(), "A");
    }

    void unsoundTrayRequestsAreRefused()
    {
        QWidget window;
        AnsiTrayRecord record = recordFor(windowHandle(window), "00");
        Shell_NotifyIconA(NIM_MODIFY, &record);
        record.cbSize = 152;
        Shell_NotifyIconA(NIM_ADD, &record);
        record = recordFor(0, "00");
        Shell_NotifyIconA(NIM_ADD, &record);
        QVERIFY(trayIcons().isEmpty());
    }

    void browserGetsTheAddress()
    {
        QDesktopServices::setUrlHandler("http", this, "open");
        QWidget window;
        const Handle owner = windowHandle(window);
        QVERIFY(ShellExecuteA(owner, "open", "http://a.example/", nullptr, nullptr, SW_SHOWNORMAL));
        QVERIFY(!ShellExecuteA(owner, "print", "http://b.example/", nullptr, nullptr, SW_SHOWNORMAL));
        QVERIFY(!ShellExecuteA(owner + 100, "open", "http://c.example/", nullptr, nullptr, SW_SHOWNORMAL));
        QCOMPARE(m_opened, {QUrl("http://a.example/")});
        QDesktopServices::unsetUrlHandler("http");
    }
};

WINDOW_TEST_MAIN(ShellTest)
#include "shell_test.moc"
