#include "platform/stream/decoder.h"
#include "reference_sound.h"
#include "tools/archive/tone.h"

#include <QTest>
#include <QtEndian>

#include <malloc.h>

using namespace std::chrono_literals;

namespace {

QByteArray decode(Decoder& decoder, QByteArrayView file, qsizetype portion = 16384)
{
    QByteArray samples;
    for (qsizetype at = 0; at < file.size(); at += portion) {
        decoder.feed(file.sliced(at, std::min(portion, file.size() - at)));
        while (const auto sound = decoder.next())
            samples += sound->samples;
    }
    return samples;
}

QByteArray decode(QByteArrayView file, qsizetype portion = 16384)
{
    Decoder decoder;
    return decode(decoder, file, portion);
}

QByteArray id3Header(qsizetype bodyLength)
{
    QByteArray header = "ID3" + QByteArray::fromHex("030000");
    for (const int shift : {21, 14, 7, 0})
        header += char(bodyLength >> shift & 0x7f);
    return header;
}

QByteArray apeTag(const QByteArray& body)
{
    QByteArray footer = QByteArray("APETAGEX").leftJustified(32, 0);
    qToLittleEndian<quint32>(2000, footer.data() + 8);
    qToLittleEndian<quint32>(quint32(body.size() + 32), footer.data() + 12);
    footer[23] = char(0x80);
    QByteArray header = footer;
    header[23] = char(0xa0);
    return header + body + footer;
}

} // namespace

class DecoderTest : public QObject {
    Q_OBJECT

    const QByteArray m_file = encodeTone({.duration = 2s});
    const QByteArray m_samples = referenceSamples(m_file);

private slots:
    void everySampleAtEveryRate()
    {
        for (const int rate : {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000}) {
            for (const auto& [channels, kilobitRate] : {std::pair(1, 64), {2, 64}, {1, 0}, {2, 0}}) {
                const QByteArray file = encodeTone({1s, rate, channels, kilobitRate});
                Decoder decoder;
                const QByteArray samples = decode(decoder, file, 1000);
                QCOMPARE(samples.size(), rate * Sound::bytesPerSample);
                QVERIFY(samples == referenceSamples(file));
                QCOMPARE(decoder.decoded(), 1s);
                QCOMPARE(decoder.announcedDuration(), 1s);
            }
        }
    }

    void wrappedOrJoined_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("samples");
        // Tags that hold real frames are heard unless they are passed over by their length.
        const QByteArray other = encodeTone({.duration = 3s, .pitch = 900});
        const QByteArray id3 = id3Header(other.size()) + other;
        const QByteArray id3v1 = QByteArray("TAG").leftJustified(128);
        const QByteArray mono = encodeTone({1s, 22050, 1});
        const QByteArray tinyFrames = encodeTone({1s, 24000, 1, 8, false});

        QTest::newRow("two tags in front") << id3 + id3 + m_file << m_samples;
        QTest::newRow("padding after the tag") << id3 + QByteArray(100'000, 0) + m_file << m_samples;
        QTest::newRow("tags behind") << m_file + apeTag(other) + id3v1 << m_samples;
        QTest::newRow("hiss behind") << m_file + faintHiss() << m_samples;
        QTest::newRow("tags between") << m_file + id3v1 + id3 + m_file << m_samples + m_samples;
        QTest::newRow("another format follows") << m_file + mono << m_samples + referenceSamples(mono);
        QTest::newRow("frames shorter than a tag's header") << tinyFrames << referenceSamples(tinyFrames);
    }

    void wrappedOrJoined()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, samples);
        for (const qsizetype portion : {7, 16384})
            QVERIFY(decode(file, portion) == samples);
    }

    void soundGoesOnBeyondTheAnnouncedEnd()
    {
        Decoder decoder;
        QVERIFY(decode(decoder, m_file + m_file).size() >= 2 * m_samples.size());
        QVERIFY(!decoder.announcedDuration());
    }

    void hugeTagOrDamageIsNotHeld()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("The sanitizer's allocator hides the heap from mallinfo2.");
#endif
        const auto heapInUse = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
        const QByteArray filler(32 << 20, 0);
        for (const QByteArray& front : {id3Header(filler.size()), m_file + id3Header(filler.size()), m_file}) {
            Decoder decoder;
            decode(decoder, front);
            const size_t before = heapInUse();
            decode(decoder, QByteArrayView(filler).chopped(1));
            QVERIFY(heapInUse() < before + (1 << 20));
            QVERIFY(decode(decoder, filler.last(1) + m_file) == m_samples);
            QVERIFY(!decoder.isHopeless());
        }
    }

    void damageCostsOnlyTheFramesAroundIt()
    {
        constexpr qsizetype frameBytes = 1152 * Sound::bytesPerSample;
        const QByteArray file = encodeTone({.duration = 2s, .hasHeader = false});
        const QByteArray samples = referenceSamples(file);
        const qsizetype middle = file.size() / 2;

        for (quint32 seed = 1; seed <= 40; ++seed) {
            // This much noise holds several false headers.
            const QByteArray heard = decode(QByteArray(file).insert(middle + seed * 37, randomBytes(40'000, seed)));
            QVERIFY(heard.size() <= samples.size());
            QVERIFY(heard.size() >= samples.size() - 2 * frameBytes);
            QVERIFY(heard.startsWith(samples.first(samples.size() / 2 - 2 * frameBytes)));
            // A restarted decoder sums in another order, so the samples after the damage may be one step off.
            const auto* ours = reinterpret_cast<const qint16*>(heard.cend());
            const auto* theirs = reinterpret_cast<const qint16*>(samples.cend());
            const auto isClose = [](int a, int b) { return std::abs(a - b) <= 1; };
            QVERIFY(std::equal(ours - 13 * frameBytes, ours, theirs - 13 * frameBytes, isClose));
        }
    }

    void otherBytesMakeNoSound()
    {
        QByteArray layerOneLookalike;
        for (int i = 0; i < 100; ++i)
            layerOneLookalike += QByteArray::fromHex("ffff1800") + randomBytes(44);
        QVERIFY(decode(layerOneLookalike).isEmpty());
        QVERIFY(decode(faintHiss()).isEmpty());

        Decoder decoder;
        QVERIFY(decode(decoder, randomBytes(16 << 20)).isEmpty());
        QVERIFY(decoder.isHopeless());
    }

    void durationWithoutAHeaderComesFromTheLength()
    {
        const QByteArray file = id3Header(500'000) + QByteArray(500'000, 0) + encodeTone({.hasHeader = false});
        Decoder decoder;
        decode(decoder, file.first(505'000));
        QVERIFY(!decoder.duration(std::nullopt));
        QVERIFY(!decoder.duration(std::numeric_limits<qint64>::max()));
        QVERIFY(std::chrono::abs(decoder.duration(file.size()).value() - 8s) < 100ms);
    }

    void announcedDurationMustFitTheFile_data()
    {
        QTest::addColumn<quint32>("announcedFrames");
        QTest::addColumn<bool>("lengthIsKnown");
        QTest::addColumn<bool>("believed");
        QTest::newRow("true") << 78U << true << true;
        QTest::newRow("possible at a lower bit rate") << 300U << true << true;
        QTest::newRow("too many for any bit rate") << 400U << true << false;
        QTest::newRow("thousands of hours") << 0x8900'0000U << true << false;
        QTest::newRow("thousands of hours, no length") << 0x8900'0000U << false << false;
    }

    void announcedDurationMustFitTheFile()
    {
        QFETCH(quint32, announcedFrames);
        QFETCH(bool, lengthIsKnown);
        QByteArray file = m_file;
        qToBigEndian(announcedFrames, file.data() + file.indexOf("Info") + 8);
        Decoder decoder;
        QVERIFY(!decode(decoder, file.first(5000)).isEmpty());
        const auto length = lengthIsKnown ? std::optional<qint64>(file.size()) : std::nullopt;
        QTEST(decoder.duration(length).has_value(), "believed");
    }
};

QTEST_APPLESS_MAIN(DecoderTest)
#include "decoder_test.moc"
