#include "download.h"

#include <algorithm>

namespace {

constexpr qint64 readAhead = 1 << 20; // 65 seconds at 128 kbit/s
constexpr qint64 portion = 16 << 10;

bool describeDifferentFiles(const Answer& one, const Answer& other)
{
    if (one.fileLength && other.fileLength && one.fileLength != other.fileLength)
        return true;
    if (!one.entityTag.isEmpty() && !other.entityTag.isEmpty())
        return one.entityTag != other.entityTag;
    return !one.lastModified.isEmpty() && !other.lastModified.isEmpty() && one.lastModified != other.lastModified;
}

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
    if (!bytes.isEmpty())
        poll();
    return bytes;
}

void Download::setPaused(bool paused)
{
    m_paused = paused;
    m_retryTimer.stop();
    if (!paused && !m_request && (m_phase == Phase::Connecting || m_phase == Phase::Reconnecting))
        sendRequest();
    watchForSilence();
}

void Download::reconnect()
{
    close(Phase::Reconnecting);
    const auto backOff = m_timeouts.firstRetry * (1 << std::min(m_fruitlessRequests, 16));
    if (!m_paused)
        m_retryTimer.start(std::min(backOff, m_timeouts.longestRetry));
}

void Download::sendRequest()
{
    m_answerJudged = false;
    ++m_fruitlessRequests;
    m_bytesToSkip = 0;
    m_request = std::make_unique<Request>(m_address, m_received, m_file);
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
    if (m_request && m_answerJudged && m_bytesToSkip == 0)
        receive();
    if (m_request && (m_request->hasEnded() || (m_answerJudged && m_received == length())))
        conclude();
    watchForSilence();
    emit changed();
}

void Download::judgeFirstAnswer(const Answer& answer)
{
    if (answer.status == 404 || answer.status == 410) {
        close(Phase::Missing);
    } else if (answer.status / 100 != 2 || answer.firstByte != 0) {
        close(Phase::Unreachable);
    } else {
        m_file = answer;
        m_phase = Phase::Receiving;
    }
}

void Download::judgeLaterAnswer(const Answer& answer)
{
    if (answer.status == 416) {
        // Nothing lies beyond what was received: either that was all, or the file has shrunk.
        const bool wasAll = !length() && answer.fileLength.value_or(m_received) == m_received;
        close(wasAll ? Phase::Complete : Phase::Broken);
    } else if (answer.status != 200 && answer.status != 206) {
        interrupt();
    } else if (describeDifferentFiles(m_file, answer) || answer.fileLength.value_or(m_received) < m_received ||
               answer.firstByte != (answer.status == 206 ? m_received : 0)) {
        close(Phase::Broken);
    } else {
        if (!length())
            m_file.fileLength = answer.fileLength;
        m_bytesToSkip = m_received - *answer.firstByte;
        m_skippedDigest.reset();
    }
}

// Passes over what was received before, checking that it is the same: the headers may not tell two files apart.
void Download::catchUp()
{
    const QByteArray repeated = m_request->read(m_bytesToSkip);
    if (repeated.isEmpty())
        return;
    m_silenceTimer.stop();
    m_skippedDigest.addData(repeated);
    m_bytesToSkip -= repeated.size();
    if (m_bytesToSkip == 0 && m_skippedDigest.result() != m_receivedDigest.result())
        close(Phase::Broken);
}

void Download::receive()
{
    const qint64 room = readAhead - m_waiting.size();
    const QByteArray bytes = m_request->read(length() ? std::min(room, *length() - m_received) : room);
    if (bytes.isEmpty())
        return;
    m_silenceTimer.stop();
    m_waiting += bytes;
    m_received += bytes.size();
    m_receivedDigest.addData(bytes);
    m_phase = Phase::Receiving;
    m_fruitlessRequests = 0;
}

void Download::conclude()
{
    const bool endedInOrder = m_answerJudged && m_bytesToSkip == 0 && !m_request->hasFailed();
    if (length() ? m_received == length() : endedInOrder && m_request->answer()->chunked)
        close(Phase::Complete);
    else if (length() || !endedInOrder)
        interrupt();
    else
        close(Phase::EndInDoubt);
}

void Download::interrupt()
{
    if (m_phase != Phase::Connecting)
        reconnect();
    else if (m_paused)
        close(Phase::Connecting); // a server may well drop a listener who has paused: ask again on resuming
    else
        close(Phase::Unreachable);
}

void Download::timeOut()
{
    m_fruitlessRequests = std::max(m_fruitlessRequests, 1);
    interrupt();
    emit changed();
}

// Whatever counts as a sign of life stops the timer, and this starts it afresh.
void Download::watchForSilence()
{
    const bool expectsBytes = !m_answerJudged || m_bytesToSkip > 0 || m_waiting.size() < readAhead;
    if (!m_request || m_paused || !expectsBytes)
        m_silenceTimer.stop();
    else if (!m_silenceTimer.isActive())
        m_silenceTimer.start(m_timeouts.silence);
}

void Download::close(Phase next)
{
    m_phase = next;
    m_request.reset();
    m_silenceTimer.stop();
    m_retryTimer.stop();
}
