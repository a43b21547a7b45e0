/*
 * Looks up recitations by the shown names of reciter and sura and checks what comes back. The
 * names in reciterList and suraList are the keys: one test pins the spelling of the suras, one
 * walks through the pairs, and the others try sample addresses and names that are slightly off.
 * The tests share no state, so their order does not matter.
 */
#include "platform/build_settings.h"
#include "player/catalogue.h"

#include <QCryptographicHash>
#include <QSet>
#include <QTest>

class CatalogueTest : public QObject {
    Q_OBJECT
private slots:
    // An editor that normalises or "corrects" Arabic would change these keys without anyone seeing it.
    void suraNamesKeepTheirSpelling()
    {
        QStringList names;
        for (const QStringView name : suraList)
            names << name.toString();
        // The digest covers the UTF-8 bytes of the names in list order, so a changed mark, a
        // missing name or two names exchanged shows up here. A deliberate change to the list needs
        // a new digest.
        QCOMPARE(QCryptographicHash::hash(names.join('\n').toUtf8(), QCryptographicHash::Sha1).toHex(),
                 "b7bcf3192875358a49041b95f2dd1f52772dd65c");
    }

    void everyPairHasItsOwnEntry()
    {
        QSet<QString> addresses;
        for (size_t reciter = 0; reciter < reciterList.size(); ++reciter) {
            for (size_t sura = 0; sura < suraList.size(); ++sura) {
                const auto entry = lookUpRecitation(reciterList[reciter].name.toString(), suraList[sura].toString());
                // QVERIFY leaves the test on failure, so the lines below do not read an entry that
                // was not found.
                QVERIFY(entry);
                QCOMPARE(entry->reciterNumber, int(reciter + 1));
                QCOMPARE(entry->suraNumber, int(sura + 1));
                addresses << entry->streamAddress;
            }
        }
        // 5 reciters times 114 suras. The set drops duplicates, so two pairs that shared an
        // address would make it smaller.
        QCOMPARE(addresses.size(), 570);
    }

    void address_data()
    {
        QTest::addColumn<QString>("reciter");
        QTest::addColumn<QString>("sura");
        QTest::addColumn<QString>("address");
        const auto on = [](QStringView host, const char* path) { return "http://" + host.toString() + path; };

        QTest::newRow("1") << "Darvelo"
                           << "الفاتحة" << on(archiveHost, "/qorvat/001.mp3");
        QTest::newRow("10") << "Tembrine"
                            << "يونس" << on(archiveHost, "/pelmi/010.mp3");
        QTest::newRow("99") << "Voskaru"
                            << "الزلزلة" << on(archiveSecondServer, "/zandor/099.mp3");
        QTest::newRow("114") << "Lunderic"
                             << "الناس" << on(secondArchiveHost, "/media/quran/ostrivel/114.mp3");
        QTest::newRow("100") << "Fenwarda"
                             << "العاديات" << on(archiveHost, "/kemlun/100.mp3");
    }

    void address()
    {
        QFETCH(QString, reciter);
        QFETCH(QString, sura);
        QTEST(lookUpRecitation(reciter, sura).value().streamAddress, "address");
    }

    void nearMissFindsNothing_data()
    {
        QTest::addColumn<QString>("reciter");
        QTest::addColumn<QString>("sura");
        const QString fatiha = "الفاتحة";

        QTest::newRow("other case") << "darvelo" << fatiha;
        QTest::newRow("space after") << "Darvelo " << fatiha;
        QTest::newRow("space before") << "Darvelo" << ' ' + fatiha;
        QTest::newRow("no shadda") << "Darvelo" << QString("النّور").remove(QChar(0x651));
        // Turns the alef with hamza above (U+0623) into the bare alef (U+0627), a common way to
        // type the name.
        QTest::newRow("plain alef") << "Darvelo" << QString("الأنعام").replace(QChar(0x623), QChar(0x627));
        // Splits U+0622 into U+0627 and U+0653. It looks the same on screen, but QString compares
        // code units and finds a difference.
        QTest::newRow("decomposed") << "Darvelo" << QString("آل عمران").normalized(QString::NormalizationForm_D);
        QTest::newRow("swapped") << fatiha << "Darvelo";
        QTest::newRow("empty") << "Darvelo"
                               << "";
    }

    void nearMissFindsNothing()
    {
        QFETCH(QString, reciter);
        QFETCH(QString, sura);
        QVERIFY(!lookUpRecitation(reciter, sura));
    }
};

QTEST_APPLESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
