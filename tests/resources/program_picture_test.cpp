#include <QFile>
#include <QTest>

class ProgramPictureTest : public QObject {
    Q_OBJECT
private slots:
    void isAnIconWithOneOpaqueTrueColourImage()
    {
        QFile file(":/program-picture.ico");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray icon = file.readAll();

        QCOMPARE(icon.size(), 47462);
        // One image of 100 by 150 with 24 bits a pixel, 47440 bytes long, at offset 22.
        QCOMPARE(icon.first(22), QByteArray::fromHex("0000 0100 0100  64 96 00 00 0100 1800 50b90000 16000000"));
        // Its header counts the mask in the height.
        QCOMPARE(icon.sliced(22, 20), QByteArray::fromHex("28000000 64000000 2c010000 0100 1800 00000000"));
        QCOMPARE(icon.last(2400), QByteArray(2400, 0));
    }
};

QTEST_GUILESS_MAIN(ProgramPictureTest)
#include "program_picture_test.moc"
