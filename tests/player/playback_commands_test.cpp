/*
 * Runs the playback commands against a Trace that stands in for the component and for both lists.
 * Reads of the lists and calls on the component are appended to one string, so a comparison checks
 * their order as well as their number. In that string r is a read of the reciter, s a read of the
 * sura, and brackets hold a member number with its argument.
 */
#include "player/playback_commands.h"

#include <QTest>

namespace {

// Writes down the calls on the component and the reads of the lists, in the order in which they happen.
struct Trace : Dispatch {
    void invoke(Member member, const Argument& argument) override
    {
        const auto* address = std::get_if<QString>(&argument);
        text += address ? QString("[%1 %2]").arg(member).arg(address->section('/', 3)) : QString("[%1]").arg(member);
        if (member == failingMember)
            throw Failure("refused");
    }

    void play(const QString& reciter, const QString& sura)
    {
        playRecitation(*this, reading('r', reciter), reading('s', sura));
    }

    TextSource reading(char mark, const QString& shown)
    {
        // Holds a pointer to the Trace, which must outlive the source.
        return [this, mark, shown] {
            text += mark;
            return shown;
        };
    }

    QString text;
    Member failingMember = 0;
};

} // namespace

class PlaybackCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void play_data()
    {
        QTest::addColumn<QString>("reciter");
        QTest::addColumn<QString>("sura");
        QTest::addColumn<QString>("trace");
        const QString allSuras(114, 's');

        // Voskaru matches on the third read. The suras are then searched and the calls made, and
        // the two remaining reciters are still compared, which gives the last two reads. For this
        // sura 102 comes before 202, for the others below after it.
        QTest::newRow("sura 1") << "Voskaru"
                                << "الفاتحة"
                                << "rrrs[102 zandor/001.mp3][202][257]rr";
        QTest::newRow("sura 2") << "Darvelo"
                                << "البقرة"
                                << "rss[202][102 qorvat/002.mp3][257]rrrr";
        QTest::newRow("sura 114") << "Fenwarda"
                                  << "الناس"
                                  << "rrrrr" + allSuras + "[202][102 kemlun/114.mp3][257]";
        QTest::newRow("no reciter") << "اختر المقرىء"
                                    << "الفاتحة"
                                    << "rrrrr";
        QTest::newRow("no sura") << "Tembrine"
                                 << "اختر السورة الكريمة"
                                 << "rr" + allSuras + "rrr";
    }

    void play()
    {
        QFETCH(QString, reciter);
        QFETCH(QString, sura);
        Trace trace;
        trace.play(reciter, sura);
        QTEST(trace.text, "trace");
    }

    void failingCallEndsPlay()
    {
        Trace trace;
        trace.failingMember = 102;
        QVERIFY_THROWS_EXCEPTION(Failure, trace.play("Darvelo", "البقرة"));
        // The exception ends the command at once: 257 and the four remaining reads of the reciter
        // are missing.
        QCOMPARE(trace.text, "rss[202][102 qorvat/002.mp3]");
    }

    void pauseAndStopCallEveryTime()
    {
        Trace trace;
        pauseRecitation(trace);
        pauseRecitation(trace);
        stopRecitation(trace);
        stopRecitation(trace);
        QCOMPARE(trace.text, "[201][201][202][202]");
    }
};

QTEST_APPLESS_MAIN(PlaybackCommandsTest)
#include "playback_commands_test.moc"
