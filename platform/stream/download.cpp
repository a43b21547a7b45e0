/*
 * Fetches one file and keeps its bytes in order across lost connections. sendRequest() asks from a
 * little before the first missing byte. poll() then judges the answer, checks the repeated bytes
 * against the overlap, stores the new ones and concludes. A lost connection goes to interrupt(),
 * which picks between reconnecting and stopping. m_received counts the bytes stored so far, and
 * m_waiting holds those that take() has yet to hand out.
 */
#include "download.h"

#include <algorithm>

namespace {

constexpr qint64 readAhead = 1 << 20; // 65 seconds at 128 kbit/s
// The most that one take() returns.
constexpr qint64 portion = 16 << 10;

} // namespace

Download::Download(QUrl address, const Timeouts& timeouts)
    : m_address(std::move(address))
    , m_timeouts(timeouts)
{
    m_silenceTimer.setSingleShot(true);
    m_silenceTimer.setTimerType(Qt::PreciseTimer);
    m_silenceTimer.callOnTimeout(this, &Download::timeOut);
    m_retryTimer.setSingleShot(true);
    m_retryTimer.callOnTimeout(this, &Download::sendRequest);
    sendRequest();
}

QByteArray Download::take()
{
    QByteArray bytes = m_waiting.first(std::min<qsizetype>(m_waiting.size(), portion));
    m_waiting.remove(0, bytes.size());
    // Taking bytes makes room to read ahead, so more are fetched at once. This emits changed()
    // before take() has returned.
    if (!bytes.isEmpty())
        poll();
    return bytes;
}

void Download::setPaused(bool paused)
{
    m_paused = paused;
    m_retryTimer.stop();
    // Resuming does not wait out the rest of a back-off.
    if (!paused && !m_request && (m_phase == Phase::Connecting || m_phase == Phase::Reconnecting))
        sendRequest();
    watchForSilence();
}

void Download::reconnect()
{
    close(Phase::Reconnecting);
    // Doubles with each fruitless request: after one the wait is twice firstRetry, after three
    // eight times. The cap on the exponent keeps the shift from overflowing.
    const auto backOff = m_timeouts.firstRetry * (1 << std::min(m_fruitlessRequests, 16));
    if (!m_paused)
        m_retryTimer.start(std::min(backOff, m_timeouts.longestRetry));
}

void Download::sendRequest()
{
    m_answerJudged = false;
    // Counted as fruitless in advance. receive() resets the count when a new byte comes.
    ++m_fruitlessRequests;
    // With 5000 bytes received and an overlap of 1000, this asks from byte 4000.
    m_firstByteAsked = m_received - m_overlap.length();
    m_bytesToRepeat = 0;
    m_request = std::make_unique<Request>(m_address, m_firstByteAsked);
    // Queued, because poll() may destroy the request.
    connect(m_request.get(), &Request::changed, this, &Download::poll, Qt::QueuedConnection);
    watchForSilence();
}

// Each step may close the request, which ends the round.
void Download::poll()
{
    if (m_request && m_request->answer() && !m_answerJudged) {
        m_answerJudged = true;
        m_silenceTimer.stop();
        const Answer answer = *m_request->answer();
        if (m_phase == Phase::Connecting)
            judgeFirstAnswer(answer);
        else
            judgeLaterAnswer(answer);
    }
    if (m_request && m_answerJudged)
        catchUp();
    if (m_request && m_answerJudged && m_bytesToRepeat == 0)
        receive();
    if (m_request && (m_request->hasEnded() || m_received == m_length))
        conclude();
    watchForSilence();
    emit changed();
}

void Download::judgeFirstAnswer(const Answer& answer)
{
    if (answer.status == 404 || answer.status == 410)
        close(Phase::Missing);
    else if (answer.status / 100 != 2 || answer.firstByte != 0)
        close(Phase::Unreachable);
    else
        m_phase = Phase::Receiving;
}

void Download::judgeLaterAnswer(const Answer& answer)
{
    // An answer that does not tell the length is not taken for a shrunken file.
    const bool hasShrunk = answer.status == 416 || answer.fileLength.value_or(m_received) < m_received;
    const bool hasOtherLength = m_length && answer.fileLength && m_length != answer.fileLength;
    // Starting earlier than asked is fine, since it only means more to repeat: if 5000 bytes are
    // here and the answer starts at 0, all 5000 are read again and not stored. An answer without a
    // first byte fails this test.
    const bool holdsOverlap = answer.firstByte && answer.firstByte <= m_firstByteAsked;
    if (answer.status != 200 && answer.status != 206 && answer.status != 416)
        interrupt();
    else if (hasShrunk || hasOtherLength || !holdsOverlap)
        close(Phase::Broken);
    else
        m_bytesToRepeat = m_received - *answer.firstByte;
}

void Download::catchUp()
{
    // Reads no further than the repeated part, which leaves the new bytes for receive().
    const QByteArray repeated = m_request->read(m_bytesToRepeat);
    if (repeated.isEmpty())
        return;
    m_silenceTimer.stop();
    m_bytesToRepeat -= repeated.size();
    // The count is reduced first, because the comparison is given how many repeated bytes are
    // still to come after these.
    if (!m_overlap.agreesWith(repeated, m_bytesToRepeat))
        close(Phase::Broken);
}

void Download::receive()
{
    if (!m_length) // only now is the answer known to be about this file
        m_length = m_request->answer()->fileLength;
    const qint64 room = readAhead - m_waiting.size();
    // Stopping at the known length lets m_received meet it exactly, which is how conclude()
    // recognises a complete file.
    const QByteArray bytes = m_request->read(m_length ? std::min(room, *m_length - m_received) : room);
    if (bytes.isEmpty())
        return;
    m_silenceTimer.stop();
    m_waiting += bytes;
    m_received += bytes.size();
    m_overlap.append(bytes);
    m_phase = Phase::Receiving;
    m_fruitlessRequests = 0;
}

void Download::conclude()
{
    const bool endedInOrder = m_answerJudged && m_bytesToRepeat == 0 && !m_request->hasFailed();
    // False while the length is unknown, as an empty optional equals no number.
    if (m_received == m_length)
        close(Phase::Complete);
    else if (m_length || !endedInOrder)
        interrupt();
    else
        close(Phase::EndInDoubt);
}

void Download::interrupt()
{
    // Still in Reconnecting, so this good answer brought nothing new. A shorter overlap starts the
    // next request closer to the missing byte.
    if (m_phase == Phase::Reconnecting && m_answerJudged && m_request->answer()->status / 100 == 2)
        m_overlap.shorten();
    if (m_phase != Phase::Connecting)
        reconnect();
    else if (m_paused)
        close(Phase::Connecting); // a server may well drop a listener who has paused: ask again on resuming
    else
        close(Phase::Unreachable);
}

void Download::timeOut()
{
    // Bytes received earlier on this connection have set the count to 0. Raising it to 1 makes
    // isFailing() report the silence.
    m_fruitlessRequests = std::max(m_fruitlessRequests, 1);
    interrupt();
    emit changed();
}

// Whatever counts as a sign of life stops the timer, and this starts it afresh.
void Download::watchForSilence()
{
    // Once the read-ahead is full nothing more is read, so silence then says nothing about the
    // server.
    const bool expectsBytes = !m_answerJudged || m_bytesToRepeat > 0 || m_waiting.size() < readAhead;
    if (!m_request || m_paused || !expectsBytes)
        m_silenceTimer.stop();
    else if (!m_silenceTimer.isActive())
        m_silenceTimer.start(m_timeouts.silence);
}

// Leaves m_waiting alone, so take() can still hand out what had arrived. The request is destroyed
// here, and callers must test m_request before using it again.
void Download::close(Phase next)
{
    m_phase = next;
    m_request.reset();
    m_silenceTimer.stop();
    m_retryTimer.stop();
}
