#include "platform/stream/proxy.h"

#include <QTest>

class ProxyTest : public QObject {
    Q_OBJECT
private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("httpProxy");
        QTest::addColumn<QString>("noProxy");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("choice");
        const auto row = [](const char* name, const char* httpProxy, const char* noProxy, const char* choice,
                            const char* address = "http://mp3.archive.example/") {
            QTest::newRow(name) << httpProxy << noProxy << address << choice;
        };

        row("not set", "", "", "system");
        row("set", "http://me:p%40ss@proxy:3128/", "", "me:p@ss@proxy:3128");
        row("without a scheme", "proxy:8080", "", ":@proxy:8080");
        row("another kind of proxy", "socks5://proxy:1080", "", "system");
        row("https", "proxy:8080", "", "system", "https://archive.example/");
        row("loopback", "proxy:8080", "", "none", "http://127.0.0.1:8000/");
        row("exempt host", "proxy:8080", "a.example, MP3.archive.example", "none");
        row("exempt domain", "proxy:8080", "*.archive.example", "none");
        row("all exempt", "proxy:8080", "*", "none");
        row("only ends like an exempt domain", "proxy:8080", "hive.example,", ":@proxy:8080");
    }

    void choice()
    {
        QFETCH(QString, httpProxy);
        QFETCH(QString, noProxy);
        QFETCH(QString, address);
        qputenv("http_proxy", httpProxy.toUtf8());
        qputenv("no_proxy", noProxy.toUtf8());

        const QNetworkProxy proxy = proxyFor(QUrl(address));
        QString choice = QString("%1:%2@%3:%4").arg(proxy.user(), proxy.password(), proxy.hostName()).arg(proxy.port());
        if (proxy.type() != QNetworkProxy::HttpProxy)
            choice = proxy.type() == QNetworkProxy::NoProxy ? "none" : "system";
        QTEST(choice, "choice");
    }
};

QTEST_APPLESS_MAIN(ProxyTest)
#include "proxy_test.moc"
