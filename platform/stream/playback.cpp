#include "playback.h"

#include <utility>

namespace {

using namespace std::chrono_literals;
using Phase = Download::Phase;

constexpr SoundTime none{};
constexpr SoundTime startingCushion = 250ms;
// The most that is decoded ahead. After running dry all of it is waited for, so that a slow link does not stutter.
constexpr SoundTime fullCushion = 4s;
// Tops up the speaker, and divides a second so that the elapsed time moves evenly.
constexpr auto tick = 250ms;

} // namespace

Playback::Playback(const QUrl& address, const Timeouts& timeouts)
    : m_timeouts(timeouts)
    , m_download(address, timeouts)
    , m_cushion(startingCushion)
{
    // Queued, because taking bytes from the download makes it signal.
    connect(&m_download, &Download::changed, this, &Playback::advance, Qt::QueuedConnection);
    m_ticker.callOnTimeout(this, &Playback::advance);
    m_ticker.start(tick);
}

void Playback::pause()
{
    if (isUnderWay(m_status.state))
        enter(State::Paused);
}

void Playback::resume()
{
    if (!isResumable(m_status.state))
        return;
    if (m_status.state == State::ConnectionLost)
        m_download.reconnect();
    m_download.setPaused(false);
    m_patience.reset();
    m_ticker.start(tick);
    enter(step());
}

void Playback::advance()
{
    if (isUnderWay(m_status.state))
        enter(step());
}

State Playback::step()
{
    if (m_speaker && m_cushion == none && m_speaker->queued() == none) {
        m_speaker->pause();
        m_cushion = fullCushion;
    }

    const Supply supply = fillSpeaker();
    if (m_decoder.isHopeless())
        return State::NotARecording;
    if (m_download.phase() == Phase::EndInDoubt)
        settleDoubtfulEnd(supply);

    if (!m_speaker || (supply == Supply::Exhausted && m_speaker->isDrained()))
        return stateWhileSilent();

    m_patience.reset();
    const Phase phase = m_download.phase();
    const bool moreIsComing = phase != Phase::Complete && phase != Phase::Broken && !m_download.isFailing();
    if (supply == Supply::Exhausted && moreIsComing && m_speaker->queued() < m_cushion)
        return State::Waiting;
    m_cushion = none;
    return m_speaker->play() ? State::Playing : State::NoSoundOutput;
}

Playback::Supply Playback::fillSpeaker()
{
    // Decoding more than it takes to start would only delay the start.
    const SoundTime wanted = m_cushion == none ? fullCushion : m_cushion;
    while (!m_speaker || m_speaker->queued() < wanted) {
        if (!m_nextSound)
            m_nextSound = nextSound();
        if (!m_nextSound)
            return Supply::Exhausted;

        // Recordings are sometimes joined from pieces with different sample rates.
        if (m_speaker && m_speaker->rate() != m_nextSound->rate) {
            if (!m_speaker->isDrained())
                break;
            m_playedAtOtherRates += m_speaker->played();
            m_speaker.reset();
        }
        if (!m_speaker)
            m_speaker.emplace(m_nextSound->rate);
        m_speaker->enqueue(std::exchange(m_nextSound, std::nullopt)->samples);
    }
    return Supply::Plenty;
}

std::optional<Sound> Playback::nextSound()
{
    for (;;) {
        if (auto sound = m_decoder.next())
            return sound;
        const QByteArray bytes = m_download.take();
        if (bytes.isEmpty())
            return std::nullopt;
        m_decoder.feed(bytes);
    }
}

// Whether a server that gave no length was done or cut off. The recording's header tells, once the decoder has got that
// far; without one, the end counts as real when asking again has brought nothing more.
void Playback::settleDoubtfulEnd(Supply supply)
{
    const auto announced = m_decoder.announcedDuration();
    if (announced && supply != Supply::Exhausted)
        return;
    if (announced ? m_decoder.decoded() < *announced : m_decoder.looksLikeRecording() && !m_download.isFailing())
        m_download.reconnect();
    else
        m_download.acceptEnd();
}

State Playback::stateWhileSilent()
{
    if (m_download.phase() != Phase::Reconnecting)
        m_patience.reset();
    else if (!m_patience)
        m_patience.emplace(m_timeouts.patience);
    else if (m_patience->hasExpired() && !m_download.isCatchingUp())
        m_download.giveUp();

    switch (m_download.phase()) {
    case Phase::Connecting:
        return State::Connecting;
    case Phase::Receiving:
    case Phase::EndInDoubt:
        return State::Waiting;
    case Phase::Reconnecting:
        return State::Reconnecting;
    case Phase::Complete:
        return m_decoder.hasFoundSound() ? State::Finished : State::NotARecording;
    case Phase::Broken:
        return State::ConnectionLost;
    case Phase::Missing:
        return State::RecordingMissing;
    case Phase::Unreachable:
        break;
    }
    return State::ServerUnreachable;
}

// Brings the speaker, the download and the ticker into line with the state, and tells of any change.
void Playback::enter(State state)
{
    using std::chrono::floor;
    using std::chrono::seconds;

    if (m_speaker && state != State::Playing)
        m_speaker->pause();
    if (!isUnderWay(state)) {
        m_download.setPaused(true);
        m_ticker.stop();
    }

    Status status{state, floor<seconds>(m_playedAtOtherRates + (m_speaker ? m_speaker->played() : none))};
    if (state == State::Finished)
        status.total = status.elapsed;
    else if (const auto duration = m_decoder.duration(m_download.length()))
        status.total = floor<seconds>(*duration);
    if (std::exchange(m_status, status) != status)
        emit statusChanged(status);
}
