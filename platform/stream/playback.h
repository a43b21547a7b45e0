#pragma once

#include "decoder.h"
#include "download.h"
#include "speaker.h"
#include "status.h"

#include <QDeadlineTimer>

// One recording on its way from its address to the speaker. Destroying it is how playback stops.
class Playback : public QObject {
    Q_OBJECT
public:
    Playback(const QUrl& address, const Timeouts& timeouts);

    const Status& status() const { return m_status; }

    void pause();
    // Goes on from the same place, after a pause or the loss of the connection or of the sound output.
    void resume();

signals:
    void statusChanged(const Status& status);

private:
    // Exhausted: all that has been received is in the speaker's queue, or has been played.
    enum class Supply { Plenty, Exhausted };

    void advance();
    State step();
    Supply fillSpeaker();
    std::optional<Sound> nextSound();
    void settleDoubtfulEnd(Supply supply);
    State stateWhileSilent();
    void enter(State state);

    Timeouts m_timeouts;
    Download m_download;
    Decoder m_decoder;
    std::optional<Sound> m_nextSound; // decoded, but not yet taken by the speaker
    std::optional<Speaker> m_speaker;

    Status m_status{State::Connecting};
    SoundTime m_cushion; // how much must be queued before the speaker plays; zero while it does
    SoundTime m_playedAtOtherRates{};
    std::optional<QDeadlineTimer> m_patience;
    QTimer m_ticker;
};
