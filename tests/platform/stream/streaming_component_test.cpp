/*
 * Plays recordings from a scripted local HTTP server through a real StreamingComponent and
 * compares the captured sound with a reference decoding. A test builds a script of steps, each
 * turning one request into a response, often by wrapping another step to cut, reframe or redirect
 * it; play() hands the script to the server and starts a fresh component. Server, component and
 * test share one event loop, so results are awaited by polling the panel's labels, the request
 * record and the open connections. The script must be in place before the component can send a
 * request, and the component is destroyed before the server.
 */
#include "platform/stream/streaming_component.h"
#include "reference_sound.h"
#include "sound_capture.h"
#include "tests/support/window_test.h"
#include "tools/archive/http_server.h"
#include "tools/archive/tone.h"

#include <QProcess>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QSslKey>
#include <QSslServer>

#include <csignal>

using namespace std::chrono_literals;
using Cut = Response::Cut;
using Framing = Response::Framing;

namespace {

// These must match the panel's status line letter for letter. If the wording there changes, a wait
// for the old text runs its full minute before it fails.
const QString ready = "جاهز";
const QString connecting = "جارٍ الاتصال…";
const QString waiting = "جارٍ التحميل…";
const QString playing = "قيد التشغيل";
const QString paused = "متوقف مؤقتًا";
const QString stopped = "متوقف";
const QString reconnecting = "جارٍ إعادة الاتصال…";
const QString finished = "انتهت التلاوة";
const QString unreachable = "تعذّر الاتصال بالخادم";
const QString missing = "التسجيل غير موجود";
const QString lost = "انقطع الاتصال";
const QString notARecording = "التسجيل غير صالح";
const QString noSoundOutput = "تعذّر تشغيل الصوت";

// Member numbers. 102 is set through invoke() with an address, while the other three go through
// call() without a value.
constexpr int setSource = 102;
constexpr int pauseIt = 201;
constexpr int stopIt = 202;
constexpr int playIt = 257;

// 44,100 sample frames of four bytes each, so 176,400 captured bytes stand for one second of the
// recording, however fast the capture ran.
constexpr qsizetype bytesPerSecondHeard = 44100 * 4;
constexpr qint64 cutPoint = 20'001; // in the middle of a frame
// Fields left out keep their defaults, so these two only hurry the retries and leave the limits on
// silence and patience as they are.
constexpr Timeouts usualTimeouts{.firstRetry = 5ms, .longestRetry = 50ms};
// Both limits are short enough for a lost connection to be declared within seconds. Some tests
// wait for multiples of these values, so they adapt when the numbers change.
constexpr Timeouts shortTimeouts{.silence = 1500ms, .patience = 1000ms, .firstRetry = 5ms, .longestRetry = 50ms};

// How the server answers one request.
using Step = HttpServer::Handler;
// For the first request, the second and so on. The last step serves all further requests.
using Script = QList<Step>;

Step serve(const QByteArray& file)
{
    return [file](const HttpRequest& request) { return serveBytes(request, file); };
}

// The inner step answers first and the change comes after it, so when wrappers are nested the
// outermost has the last word.
Step altered(const Step& step, const std::function<void(Response&)>& alter)
{
    return [=](const HttpRequest& request) {
        Response response = step(request);
        alter(response);
        return response;
    };
}

Step cut(const Step& step, Cut how = Cut::Close, qint64 after = cutPoint)
{
    return altered(step, [=](Response& response) {
        response.cut = how;
        // A response no longer than the limit goes out whole. With a limit of 5,000, a resumed
        // answer of 4,000 bytes is complete, which is how a script with a single cutting step
        // still comes to an end.
        response.cutAfter = after < response.length ? std::optional(after) : std::nullopt;
    });
}

Step framed(const Step& step, Framing framing)
{
    return altered(step, [=](Response& response) { response.framing = framing; });
}

// An empty value removes the header.
Step withHeader(const Step& step, const QByteArray& name, const QByteArray& value)
{
    return altered(step, [=](Response& response) {
        response.headers.remove(name);
        if (!value.isEmpty())
            response.headers[name] = value;
    });
}

Step ignoringRange(const Step& step)
{
    // The request is taken by value, so only this step's copy loses the header and the recorded
    // request still shows what was asked for.
    return [=](HttpRequest request) {
        request.headers.remove("range");
        return step(request);
    };
}

// What a proxy makes of it when a server that gave no length dies: a short body that ends in good order.
Step cutBehindProxy(const Step& step)
{
    // The length is set without a look at the request, so this suits a first answer only; a
    // resumed one may have fewer bytes left than that.
    return altered(framed(step, Framing::Chunked), [](Response& response) { response.length = cutPoint; });
}

// Another server with the same bytes under another entity tag. It refuses to repeat much of what came before the cut.
Step mirror(const QByteArray& file)
{
    return [=](const HttpRequest& request) {
        const Response response = serveBytes(request, file, "mirror");
        // For a range that runs to the end, the size less the length is the offset where it
        // starts. That must exceed 20,001 - 8,192 = 11,809: a start at 15,000 is served, while one
        // at 11,000, or a request for the whole file, gets a 503.
        return file.size() - response.length > cutPoint - 8192 ? response : Response{.status = 503};
    };
}

Step dated(const Step& step, const QByteArray& day)
{
    // Without the entity tag, the date is what remains to tell two versions apart. The day
    // includes its weekday, as in "Wed, 01", and the two must agree for the header to be a valid
    // date.
    return withHeader(withHeader(step, "ETag", {}), "Last-Modified", day + " Jan 2020 00:00:00 GMT");
}

Step status(int code)
{
    return [=](const HttpRequest&) { return Response{.status = code}; };
}

Step redirect(const QByteArray& location)
{
    return withHeader(status(302), "Location", location);
}

Step neverAnswer()
{
    // Nothing is sent and the connection stays open, so it ends only when the client gives up or a
    // test resets it.
    return [](const HttpRequest&) { return Response{.status = 0, .cutAfter = 0, .cut = Cut::Hang}; };
}

// Three seconds, with the cut a second into a silence whose bytes are the same whatever the pitch.
QByteArray withSilenceAtTheCut(double pitch)
{
    const auto piece = [](std::chrono::milliseconds duration, double hertz) {
        return encodeTone({.duration = duration, .hasHeader = false, .pitch = hertz});
    };
    // The pieces have no headers, so they join into one plain stream of 200 + 1,500 + 1,300 =
    // 3,000 ms.
    return piece(200ms, pitch) + piece(1500ms, 0) + piece(1300ms, pitch);
}

QByteArray soundOf(const QByteArray& file)
{
    return SoundCapture::withoutSilence(referenceSamples(file));
}

qsizetype countOwn(const char* what)
{
    // The entries for broken links, which is how pipes and sockets appear under fd, are listed
    // only with QDir::System. The count includes "." and ".." and what the listing itself opens,
    // so it is good for comparing with another count, not as a number in itself.
    return QDir(QString("/proc/self/") + what).entryList(QDir::AllEntries | QDir::System).size();
}

} // namespace

// Generous, because it only ever runs out when a test is failing.
#define EVENTUALLY(condition)                                                                                          \
    do {                                                                                                               \
        if (!QTest::qWaitFor([&] { return condition; }, 60'000))                                                       \
            QFAIL(qUtf8Printable("never came true: " #condition "; " + situation()));                                  \
    } while (false)
// A failure returns only from the function it stands in: inside a helper, the calling test carries
// on with its next line. Since the state is polled, one that comes and goes between two looks can
// be missed.
#define EXPECT_STATE(expected) EVENTUALLY(state() == (expected))

// Members are initialized in the order they are declared, so the files come before the steps and
// repeats made from them.
class StreamingComponentTest : public QObject {
    Q_OBJECT

    const QByteArray m_file = encodeTone({.duration = 3s});
    const QByteArray m_headerless = encodeTone({.duration = 3s, .hasHeader = false});
    // 2,000 times three seconds is 6,000 seconds. Only the headerless form can be repeated like
    // this without a header turning up in mid-stream.
    const QByteArray m_longFile = m_headerless.repeated(2000); // 100 minutes
    const Step m_whole = serve(m_file);

    SoundCapture m_capture;
    Script m_script;
    // Holds each request that reached the server, redirected and repeated ones included, so its
    // size shows how often the component really asked.
    QList<HttpRequest> m_requests;
    std::unique_ptr<HttpServer> m_server;
    std::unique_ptr<StreamingComponent> m_component;

    QString address(const QString& file = "001.mp3") const
    {
        return QString("http://127.0.0.1:%1/%2").arg(m_server->serverPort()).arg(file);
    }

    QString state() const { return child<QLabel>(*m_component, "stateLine")->text(); }
    QString time() const { return child<QLabel>(*m_component, "time")->text(); }
    QPushButton* resumeButton() const { return child<QPushButton>(*m_component, "resume"); }

    QString situation() const
    {
        return QString("the panel shows %1 at %2, after %3 requests, with %4 connections open")
            .arg(state(), time())
            .arg(m_requests.size())
            .arg(m_server->openConnections());
    }

    // A new component replaces the old one, but the record of requests and the captured sound
    // carry on from before.
    void play(const Script& script, const Timeouts& timeouts = usualTimeouts)
    {
        m_script = script;
        m_component = std::make_unique<StreamingComponent>(timeouts);
        m_component->invoke(setSource, address());
        m_component->call(playIt);
    }

    // Keeps the same component, to show that whatever went before has left it usable.
    void expectWholeRecordingOnNextPlay()
    {
        const QString before = state();
        m_capture.forget();
        m_script = {m_whole};
        m_component->invoke(setSource, address());
        m_component->call(playIt);
        // If the panel still showed a finished recording from before, the next wait would pass at
        // once, so the state has to move first.
        EVENTUALLY(state() != before);
        EXPECT_STATE(finished);
        QVERIFY(m_capture.heard() == soundOf(m_file));
    }

private slots:
    void init()
    {
        m_requests.clear();
        m_capture.plugIn();
        m_capture.forget();
        m_server = std::make_unique<HttpServer>([this](const HttpRequest& request) {
            m_requests << request;
            // Steps are used up until one is left, which then stays for good. An empty script has
            // no first step to give, hence the rule that it is set before anything is requested.
            return (m_script.size() > 1 ? m_script.takeFirst() : m_script.first())(request);
        });
    }

    void cleanup()
    {
        // The component goes first, so it never sees its server vanish and sets out to reconnect.
        m_component.reset();
        m_server.reset();
    }

    void everySampleIsHeardOnce_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QByteArray>("sound");
        // A row without a sound of its own expects that of the plain three-second file.
        const auto row = [&](const char* name, const Script& script, int requests, const QByteArray& sound = {}) {
            QTest::newRow(name) << script << requests << (sound.isEmpty() ? soundOf(m_file) : sound);
        };
        const Step chunked = framed(m_whole, Framing::Chunked);
        // Each answer starts again from byte 0, so a resumed download has to pass over what it
        // already holds.
        const Step noLength = ignoringRange(framed(m_whole, Framing::UntilClosed));
        // With neither a length nor a header, nothing in an answer tells a complete body from one
        // cut short. The rows built on this expect a second request even when the first was
        // undisturbed.
        const Step noLengthNoHeader = framed(serve(m_headerless), Framing::UntilClosed);
        const Step chunkedNoHeader = framed(serve(m_headerless), Framing::Chunked);
        const QByteArray mono = encodeTone({1s, 22050, 1});
        const QByteArray gapped = withSilenceAtTheCut(330);

        row("undisturbed", {m_whole}, 1);
        // The reference is decoded separately for each part and then joined, so the change of rate
        // must neither drop nor add a sample at the seam.
        row("two sample rates", {serve(mono + m_file)}, 1, soundOf(mono) + soundOf(m_file));
        row("redirected", {redirect("/a"), redirect("b"), m_whole}, 3);
        row("closed early", {cut(m_whole), m_whole}, 2);
        row("reset", {cut(m_whole, Cut::Reset), m_whole}, 2);
        row("gone silent", {cut(m_whole, Cut::Hang), m_whole}, 2);
        row("closed before the first byte", {cut(m_whole, Cut::Close, 0), m_whole}, 2);
        // The one step serves all requests, none with more than 5,000 bytes, until the remainder
        // fits uncut. Sixteen answers are at most 80,000 bytes, part of which repeats what came
        // before.
        row("closed again and again", {cut(m_whole, Cut::Close, 5000)}, 16);
        // Inside the silence, repeated bytes say nothing about whether it is still the same file,
        // so resuming is harder here than with a steady tone.
        row("closed too often to repeat a silence", {cut(serve(gapped), Cut::Close, 12'000)}, 34, soundOf(gapped));
        // The tag differs but the bytes agree, so going on is right. Two requests mean that the
        // first attempt already started late enough for the mirror to serve it; a longer overlap
        // would have added a 503.
        row("mirror with another entity tag", {cut(m_whole), mirror(m_file)}, 2);
        row("mirror with another date", {cut(dated(m_whole, "Wed, 01")), dated(mirror(m_file), "Thu, 02")}, 2);
        // The second "/a" shows that a reconnection begins at the original address and follows the
        // redirect anew, instead of going straight to where it led last time.
        row("closed behind a redirect", {redirect("/a"), cut(m_whole), redirect("/a"), m_whole}, 4);
        // Once sound has arrived, server errors are retried. The same 503 as a first answer is
        // final, as the failure table below expects.
        row("errors before it is back", {cut(m_whole), status(503), status(500), m_whole}, 4);
        row("range ignored", {cut(m_whole), ignoringRange(m_whole)}, 2);
        // The second answer ends after 99 bytes, far short of the 20,001 already held, so it
        // brings nothing new and a third is needed.
        row("range ignored, closed sooner", {cut(m_whole), ignoringRange(cut(m_whole, Cut::Close, 99)), m_whole}, 3);
        row("chunked", {chunked}, 1);
        row("chunked, closed early", {cut(chunked), chunked}, 2);
        row("chunked, no header", {chunkedNoHeader}, 2, soundOf(m_headerless));
        row("cut behind a proxy", {cutBehindProxy(m_whole), status(502), chunked}, 3);
        row("cut behind a proxy, no header", {cutBehindProxy(chunkedNoHeader), status(502), chunkedNoHeader}, 3,
            soundOf(m_headerless));
        row("no length", {noLength}, 1);
        row("no length, closed early twice", {cut(noLength), cut(noLength), noLength}, 3);
        row("no length or header", {noLengthNoHeader}, 2, soundOf(m_headerless));
        row("no length, header or ranges", {ignoringRange(noLengthNoHeader)}, 2, soundOf(m_headerless));
        row("no length or header, closed early", {cut(noLengthNoHeader), noLengthNoHeader}, 2, soundOf(m_headerless));
    }

    void everySampleIsHeardOnce()
    {
        QFETCH(Script, script);
        QFETCH(QByteArray, sound);
        // The row that goes silent is noticed only when the silence limit runs out, hence two
        // seconds here.
        play(script, {.silence = 2s, .firstRetry = 5ms});
        EXPECT_STATE(finished);
        // Silence is taken out on both sides, so a gap while the buffer refills does no harm, but
        // a lost or repeated stretch of tone does.
        QVERIFY(m_capture.heard() == sound);
        QTEST(int(m_requests.size()), "requests");
        EVENTUALLY(m_server->openConnections() == 0);
    }

    // A connection that cannot be shown to carry the same recording must end in a loss, not in a
    // join of two different sounds.
    void connectionIsLostRatherThanSpliced_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QByteArray>("file");
        const auto row = [&](const char* name, const Step& first, const Step& later, const QByteArray& file = {}) {
            // The first step is always cut here. One that cutBehindProxy has shortened keeps its
            // orderly end, because 20,001 is not less than its length of 20,001.
            QTest::newRow(name) << Script{cut(first), later} << (file.isEmpty() ? m_file : file);
        };
        const auto alike = [](const QByteArray& file) -> Step {
            // Different files go out under one tag, so the tag alone cannot show that the file has
            // changed.
            return [=](const HttpRequest& request) { return serveBytes(request, file, "one tag for all"); };
        };
        const QByteArray sameLength = encodeTone({.duration = 3s, .pitch = 500});
        const QByteArray gapped = withSilenceAtTheCut(330);
        const Step fromElsewhere = [this](HttpRequest request) {
            // Bytes 0 to 20,000 came before the cut, so this is exactly the next one. Whatever was
            // asked for, the answer holds nothing that could be compared with what is already
            // there.
            request.headers["range"] = "bytes=20001-";
            return m_whole(request);
        };

        row("server errors", m_whole, status(503));
        row("server silent", m_whole, neverAnswer());
        // Each attempt brings the same 20,001 bytes. Only running out of patience ends this, so
        // arriving bytes that add nothing must not count as success.
        row("always closed at the same byte", m_whole, ignoringRange(cut(m_whole)));
        row("no length, then server errors", framed(m_whole, Framing::UntilClosed), status(503));
        row("no length, then another file", framed(m_whole, Framing::UntilClosed), alike(m_longFile));
        row("cut behind a proxy, then its errors", cutBehindProxy(m_whole), status(502));
        row("other bytes, same headers", alike(m_file), alike(sameLength));
        row("other bytes, same headers, range ignored", alike(m_file), ignoringRange(alike(sameLength)));
        // A second of silence before the cut is the same in both files, so a comparison that stays
        // within it would take them for one.
        row("other bytes around the same silence", alike(gapped), alike(withSilenceAtTheCut(500)), gapped);
        // The doubled file begins with the very bytes already heard; only its total length gives
        // it away.
        row("other length", alike(m_file), alike(m_file + m_file));
        row("shrunk", alike(m_file), alike(m_file.first(1000)));
        row("range without the overlap", m_whole, fromElsewhere);
        // Without this header there is no telling which byte a partial answer starts at.
        row("unnamed range", m_whole, withHeader(m_whole, "Content-Range", {}));
    }

    void connectionIsLostRatherThanSpliced()
    {
        QFETCH(Script, script);
        QFETCH(QByteArray, file);
        play(script, shortTimeouts);
        EXPECT_STATE(lost);
        // All that arrived before the cut is played out before the loss is declared, and nothing
        // from the second answer is heard.
        QVERIFY(m_capture.heard() == soundOf(file.first(cutPoint)));
        QCOMPARE(time(), "00:01 / 00:03");
        EVENTUALLY(m_server->openConnections() == 0);

        m_script = {serve(file)};
        resumeButton()->click();
        EXPECT_STATE(finished);
        // The capture was not cleared, so this holds only if resuming goes on exactly where the
        // sound had stopped.
        QVERIFY(m_capture.heard() == soundOf(file));
    }

    void outageOfNinetySecondsNeedsNoHand()
    {
        constexpr int speedUp = 10;
        // The outage and the patience are both divided by ten, so nine seconds here test the same
        // proportion as ninety. The deadline is a fixed moment, so the copy inside the step
        // expires together with this one.
        const QDeadlineTimer outage(90s / speedUp);
        const Step downThenBack = [=, this](const HttpRequest& request) {
            return (outage.hasExpired() ? m_whole : status(503))(request);
        };
        play({cut(m_whole), downThenBack}, {.patience = Timeouts().patience / speedUp, .longestRetry = 100ms});
        // Waiting for either outcome lets a lost connection fail at the comparison right away,
        // instead of after a minute.
        EVENTUALLY(state() == finished || state() == lost);
        QVERIFY(m_capture.heard() == soundOf(m_file));
    }

    void slowResendOfTheWholeFileIsWaitedFor()
    {
        // At 10,000 bytes a second it takes two seconds to get back to byte 20,001, twice the
        // patience of one second. Bytes keep coming, so the silence limit is not reached, and
        // patience must not run out either.
        const Step slowly = altered(m_whole, [](Response& response) { response.bytesPerSecond = 10'000; });
        play({cut(m_whole), ignoringRange(slowly)}, shortTimeouts);
        EXPECT_STATE(reconnecting);
        EXPECT_STATE(finished);
        QVERIFY(m_capture.heard() == soundOf(m_file));
    }

    void failureIsToldAndTheNextPlayWorks_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("requests");

        QTest::newRow("404") << status(404) << missing << 1;
        QTest::newRow("410") << status(410) << missing << 1;
        QTest::newRow("403") << status(403) << unreachable << 1;
        QTest::newRow("503") << status(503) << unreachable << 1;
        QTest::newRow("no answer") << neverAnswer() << unreachable << 1;
        // Nothing answers on that port, and the attempt does not reach this server, so only the
        // redirect is counted.
        QTest::newRow("refused") << redirect("http://127.0.0.1:1/") << unreachable << 1;
        // The first request and five followed redirects make six.
        QTest::newRow("redirect loop") << redirect("/again") << unreachable << 6;
        QTest::newRow("redirect to a file") << redirect("file:///etc/passwd") << unreachable << 1;
        QTest::newRow("redirect to data") << redirect("data:,text") << unreachable << 1;
        QTest::newRow("empty") << serve({}) << notARecording << 1;
        QTest::newRow("web page") << framed(serve("<html></html>"), Framing::UntilClosed) << notARecording << 1;
        QTest::newRow("playlist") << serve("#EXTM3U\n/002.mp3\n") << notARecording << 1;
        QTest::newRow("faint hiss, not compressed") << serve(faintHiss()) << notARecording << 1;
        QTest::newRow("random bytes") << serve(randomBytes(200'000)) << notARecording << 1;
        // The server sends 3 of the 4 MiB and then hangs, so the verdict has to come from what has
        // arrived, without the end of the file.
        QTest::newRow("random bytes without end")
            << cut(serve(randomBytes(4 << 20)), Cut::Hang, 3 << 20) << notARecording << 1;
    }

    void failureIsToldAndTheNextPlayWorks()
    {
        QFETCH(Step, step);
        QFETCH(QString, failure);
        play({step}, shortTimeouts);
        EXPECT_STATE(failure);
        EVENTUALLY(m_server->openConnections() == 0);
        // The step would serve further requests too, so the count shows that a failure before any
        // sound is not retried.
        QTEST(int(m_requests.size()), "requests");
        QVERIFY(m_capture.heard().isEmpty());
        // Nothing was played, so there is no position to resume from.
        QVERIFY(!resumeButton()->isEnabled());
        expectWholeRecordingOnNextPlay();
    }

    void redirectToHttpsNeedsATrustedCertificate()
    {
        QProcess openssl;
        // Key and certificate both land on standard output, and each is later read from the same
        // text. The alternative name has to be the IP address the redirect uses, or the host check
        // would fail even for a trusted certificate.
        openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=test "
                             "-addext subjectAltName=IP:127.0.0.1");
        QVERIFY(openssl.waitForFinished());
        const QByteArray pem = openssl.readAllStandardOutput();
        QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
        identity.setLocalCertificate(QSslCertificate(pem));
        identity.setPrivateKey(QSslKey(pem, QSsl::Rsa));
        QSslServer secure;
        secure.setSslConfiguration(identity);
        // Secure connections go to the same HTTP server, so they share its script and its request
        // record.
        connect(&secure, &QSslServer::pendingConnectionAvailable,
                [&] { m_server->serve(secure.nextPendingConnection()); });
        QVERIFY(secure.listen(QHostAddress::LocalHost));
        const Script script{redirect("https://127.0.0.1:" + QByteArray::number(secure.serverPort())), m_whole};

        play(script);
        EXPECT_STATE(unreachable);
        // The handshake fails before a request can be sent, so only the redirect was seen.
        QCOMPARE(m_requests.size(), 1);

        QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
        trusting.addCaCertificate(identity.localCertificate());
        // This changes the default for the whole process, so the attempt without trust has to come
        // before it.
        QSslConfiguration::setDefaultConfiguration(trusting);
        play(script);
        EXPECT_STATE(finished);
        QVERIFY(m_capture.heard() == soundOf(m_file));
    }

    void membersAreAcceptedWithNothingToActOn()
    {
        m_component = std::make_unique<StreamingComponent>();
        for (const int member : {pauseIt, stopIt, playIt})
            m_component->call(member);
        m_component->invoke(setSource, address());
        // There is no condition to wait for when nothing should happen, hence a fixed time.
        QTest::qWait(100); // for whatever must not happen
        QCOMPARE(state(), ready);
        QVERIFY(m_requests.isEmpty());

        // An unknown number, a property without its value, a value of the wrong type, and a value
        // for a method that takes none.
        QVERIFY_THROWS_EXCEPTION(Failure, m_component->call(258));
        QVERIFY_THROWS_EXCEPTION(Failure, m_component->call(setSource));
        QVERIFY_THROWS_EXCEPTION(Failure, m_component->invoke(setSource, 1));
        QVERIFY_THROWS_EXCEPTION(Failure, m_component->invoke(playIt, address()));
    }

    void newSourceWaitsForPlayAndOutlastsStop()
    {
        play({serve(m_longFile), m_whole});
        EXPECT_STATE(playing);
        m_component->invoke(setSource, address("002.mp3"));
        const QString timeThen = time();
        // The clock moving on shows that the old recording still plays, and the single request
        // that the new one has not been fetched.
        EVENTUALLY(time() != timeThen);
        QCOMPARE(m_requests.size(), 1);

        m_component->call(stopIt);
        EXPECT_STATE(stopped);
        QCOMPARE(time(), "00:00");
        EVENTUALLY(m_server->openConnections() == 0);
        m_component->call(playIt);
        EXPECT_STATE(finished);
        QCOMPARE(m_requests.last().target.path(), "/002.mp3");
        QCOMPARE(time(), "00:03 / 00:03");
        QCOMPARE(child<QProgressBar>(*m_component, "progress")->text(), "100%");
    }

    void pauseWhileConnectingOutlastsAFailure()
    {
        // Qt repeats a request that was dropped unanswered, so it takes a refusal as well to make it fail.
        play({neverAnswer(), redirect("http://127.0.0.1:1/"), m_whole});
        EVENTUALLY(m_requests.size() == 1);
        EXPECT_STATE(connecting);
        m_component->call(pauseIt);
        // A second pause must leave it paused, not set it going again.
        m_component->call(pauseIt);
        EXPECT_STATE(paused);
        // Qt's own repeat becomes the second request, and its redirect to a closed port makes the
        // connection fail while paused.
        m_server->resetConnections();
        EVENTUALLY(m_requests.size() == 2);
        // Forty times the longest retry interval of 50 ms, so a retry that ignored the pause would
        // show in the count.
        QTest::qWait(2000); // the long pause
        QCOMPARE(state(), paused);
        QCOMPARE(m_requests.size(), 2);

        resumeButton()->click();
        EXPECT_STATE(finished);
        QVERIFY(m_capture.heard() == soundOf(m_file));
    }

    void longPauseOutlastsTimeoutsAndADrop()
    {
        const QByteArray file = encodeTone({.duration = 30s});
        play({cut(serve(file), Cut::Hang, 400'000), serve(file)}, shortTimeouts);
        EVENTUALLY(!m_capture.heard().isEmpty());
        m_component->call(pauseIt);
        EXPECT_STATE(paused);
        // Three seconds, twice the silence limit: while paused, a hanging connection must not be
        // given up.
        QTest::qWait(2 * int(shortTimeouts.silence.count()));
        QCOMPARE(m_server->openConnections(), 1);
        m_server->resetConnections();
        QTest::qWait(2 * int(shortTimeouts.longestRetry.count()));
        QCOMPARE(m_requests.size(), 1);
        // Once the device is released no more sound can arrive, so the amount heard can be
        // compared with the clock. Division rounds down as the panel does: 500,000 bytes are 2
        // whole seconds, shown as "00:02".
        EVENTUALLY(!m_capture.isInUse());
        const qsizetype secondsHeard = m_capture.heard().size() / bytesPerSecondHeard;
        QCOMPARE(time(), QString::asprintf("00:%02d / 00:30", int(secondsHeard)));

        resumeButton()->click();
        EXPECT_STATE(finished);
        QVERIFY(m_capture.heard() == soundOf(file));
    }

    void slowLinkPlaysInGoodStretches()
    {
        const QByteArray file = encodeTone({.duration = 15s});
        play({altered(serve(file), [](Response& response) { response.bytesPerSecond = 60'000; })});
        // The same state also covers the first filling. Only after some sound does it mean that
        // the buffer ran dry in the middle.
        EVENTUALLY(!m_capture.heard().isEmpty() && state() == waiting);
        EXPECT_STATE(finished);
        QVERIFY(m_capture.heard() == soundOf(file));
        // The start, three refills of four seconds and what is left; each may run dry just as it is being topped up.
        QVERIFY(m_capture.stretches().size() <= 2 * 5);
    }

    void readAheadIsBoundedYetRidesOutAMinute()
    {
        play({redirect("/long"), serve(m_longFile), status(503)}, shortTimeouts);
        // Comparing text works because the digits have a fixed width, as long as the time stays
        // below an hour.
        EVENTUALLY(time() >= "00:20");
        // The real length is 1:40:00. Without a header to state it, anything from 1:40 to 1:49 is
        // accepted.
        QVERIFY(time().contains(" / 1:4"));
        QVERIFY(m_server->bytesSent() < m_longFile.size() / 3); // the kernel's own buffers hold several megabytes

        m_server->resetConnections();
        m_capture.forget();
        // All further requests get a 503, so these 10,584,000 bytes can only come from what was
        // read ahead.
        EVENTUALLY(m_capture.heard().size() > 60 * bytesPerSecondHeard);
    }

    void soundOutputIsMissedAndTakenUpAgain_data()
    {
        QTest::addColumn<bool>("whilePaused");
        QTest::addColumn<qsizetype>("mostHeardTwice");
        // A device that breaks while playing takes its buffered sound with it, so up to a second
        // may be repeated. After a pause nothing is left in it, so nothing may be.
        QTest::newRow("lost while playing") << false << bytesPerSecondHeard;
        QTest::newRow("lost while paused") << true << qsizetype(0);
    }

    void soundOutputIsMissedAndTakenUpAgain()
    {
        QFETCH(bool, whilePaused);
        QFETCH(qsizetype, mostHeardTwice);
        const QByteArray file = encodeTone({.duration = 30s});
        play({serve(file)});
        EVENTUALLY(m_capture.heard().size() > 2 * bytesPerSecondHeard);
        if (whilePaused) {
            m_component->call(pauseIt);
            EXPECT_STATE(paused);
            // A quarter of a second of silence, or a closed device, shows that the sound from
            // before the pause has all come out.
            EVENTUALLY(m_capture.endsInSilence(bytesPerSecondHeard / 4) || !m_capture.isInUse());
        }
        m_capture.unplug();
        // While playing, the loss is noticed by itself; while paused, only when the device is
        // needed again.
        if (whilePaused)
            resumeButton()->click();
        EXPECT_STATE(noSoundOutput);
        const QByteArray before = m_capture.heard();
        m_capture.forget();

        m_capture.plugIn();
        resumeButton()->click();
        EXPECT_STATE(finished);
        const QByteArray after = m_capture.heard();
        const QByteArray sound = soundOf(file);
        QVERIFY(sound.startsWith(before) && sound.endsWith(after));
        // With a true beginning and a true end, the sum of their sizes settles the rest. Three
        // seconds before and 27.5 after, out of 30, mean half a second heard twice; a negative
        // result would be a gap.
        const qsizetype heardTwice = before.size() + after.size() - sound.size();
        QVERIFY2(heardTwice >= 0 && heardTwice <= mostHeardTwice, QByteArray::number(heardTwice));
        QCOMPARE(time(), "00:30 / 00:30");
        // The download survives the loss of the device and is not started again.
        QCOMPARE(m_requests.size(), 1);
    }

    void missingSoundOutputIsToldAndBothButtonsWorkOnceItIsBack()
    {
        m_capture.unplug();
        play({m_whole});
        EXPECT_STATE(noSoundOutput);
        m_capture.plugIn();
        expectWholeRecordingOnNextPlay();

        m_capture.forget();
        // Takes effect at the next opening, so here the device opens normally and fails only once
        // sound reaches it.
        SoundCapture::breakOnFirstSample();
        m_component->call(playIt);
        EXPECT_STATE(noSoundOutput);
        m_capture.plugIn();
        resumeButton()->click();
        EXPECT_STATE(finished);
        QVERIFY(m_capture.heard() == soundOf(m_file));
    }

    void signalsAreLeftAlone()
    {
        // std::signal returns the handler it replaces. Setting the default first gives a known
        // value, and putting the old handler back afterwards reveals whether playing changed it;
        // SDL can install handlers of its own for this signal.
        const auto previous = std::signal(SIGTERM, SIG_DFL);
        play({serve(m_longFile)});
        EXPECT_STATE(playing);
        QVERIFY(std::signal(SIGTERM, previous) == SIG_DFL);
    }

    void lastOfManyPressesWinsAndLeavesNothingBehind()
    {
        play({m_whole});
        EXPECT_STATE(finished);
        EVENTUALLY(m_server->openConnections() == 0);
        // Counted after one complete playing, so threads and descriptors that are created once and
        // then kept are part of the baseline.
        const qsizetype files = countOwn("fd");
        const qsizetype threads = countOwn("task");

        m_script = {serve(m_longFile)};
        // The fixed seed gives the same order of presses in each run, though their timing against
        // the network still varies.
        QRandomGenerator random(1);
        for (int press = 0; press < 400; ++press) {
            m_component->call(std::array{playIt, pauseIt, stopIt}.at(random.bounded(3U)));
            QTest::qWait(random.bounded(6));
        }
        m_component->invoke(setSource, address("last.mp3"));
        m_component->call(playIt);
        // Both conditions are needed: the state alone could still be that of an earlier press.
        EVENTUALLY(m_requests.last().target.path() == "/last.mp3" && state() == playing);
        m_component->call(stopIt);
        EXPECT_STATE(stopped);
        EVENTUALLY(m_server->openConnections() == 0 && countOwn("fd") <= files && countOwn("task") <= threads);
        expectWholeRecordingOnNextPlay();
    }
};

WINDOW_TEST_MAIN(StreamingComponentTest)
#include "streaming_component_test.moc"
