#pragma once

#include "sound.h"

#include <optional>

// The sound output at one sample rate, with a queue that it plays on a thread of its own. It starts out silent.
// The connection to the sound system lasts no longer than the speaker, so a new one finds a restarted sound server.
class Speaker {
public:
    explicit Speaker(int rate);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // There was no sound output, or it has gone away.
    bool hasFailed() const;
    int rate() const { return m_rate; }

    void enqueue(const QByteArray& samples);
    void play();
    void pause();
    // Declares that nothing more will be enqueued. True once the last sample has left the device.
    bool drain();

    SoundTime queued() const;
    SoundTime heard() const;

private:
    int m_rate;
    bool m_initialised;
    std::optional<std::uint32_t> m_device; // opened by the first play(); 0 if that failed
    QByteArray m_opening;                  // the queue until then
    SoundTime m_enqueued{};
    SoundTime m_padding{};
};
