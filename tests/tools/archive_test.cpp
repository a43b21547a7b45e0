/*
 * Asks serveFromFolder for files in a temporary folder and compares status and body, without a
 * network. initTestCase() lays out the files once, and the rows then vary the path and the range.
 * The rows rely on a ten-byte file whose digits equal their offsets, so the expected body shows
 * which bytes were picked.
 */
#include "tools/archive/folder.h"

#include <QTemporaryDir>
#include <QTest>

class ArchiveTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

    void write(const QString& path, const QByteArray& contents)
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_home.filePath(path)).path()));
        QFile file(m_home.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

private slots:
    void initTestCase()
    {
        write("served/pelmi/001.mp3", "0123456789");
        // The name begins with that of the served folder, so a check that compared bare prefixes
        // would let it through.
        write("served-not/secret.mp3", "secret");
        QVERIFY(QFile::link(m_home.filePath("served-not/secret.mp3"), m_home.filePath("served/pelmi/002.mp3")));
    }

    void folder_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        const auto row = [](const char* name, const char* path, const char* range, int status, const char* body) {
            QTest::newRow(name) << QByteArray(path) << QByteArray(range) << status << QByteArray(body);
        };

        row("whole", "/pelmi/001.mp3", "", 200, "0123456789");
        row("from a byte on", "/pelmi/001.mp3", "bytes=7-", 206, "789");
        row("a stretch", "/pelmi/001.mp3", "bytes=0-2", 206, "012");
        row("the tail", "/pelmi/001.mp3", "bytes=-2", 206, "89");
        // Offsets end at 9, so the range is shortened to bytes 8 and 9. A start at 10, as in the
        // next row, leaves nothing to send.
        row("over the end", "/pelmi/001.mp3", "bytes=8-99", 206, "89");
        row("beyond the end", "/pelmi/001.mp3", "bytes=10-", 416, "");
        row("missing", "/pelmi/003.mp3", "", 404, "");
        row("a folder", "/pelmi", "", 404, "");
        row("dots", "/../served-not/secret.mp3", "", 404, "");
        row("escaped dots", "/%2e%2e/served-not/secret.mp3", "", 404, "");
        row("a link that leads outside", "/pelmi/002.mp3", "", 404, "");
    }

    void folder()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, range);
        const HttpRequest request{"GET", QUrl::fromEncoded("http://a.example" + path), {{"range", range}}};
        const Response response = serveFromFolder(request, m_home.filePath("served"));
        QTEST(response.status, "status");
        // The body device runs on to the end of the file, so the read must stop at the length: for
        // bytes=0-2 that is 3 of 10 bytes. A 404 has no body.
        QTEST(response.body ? response.body->read(response.length) : QByteArray(), "body");
    }
};

QTEST_GUILESS_MAIN(ArchiveTest)
#include "archive_test.moc"
