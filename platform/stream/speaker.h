#pragma once

#include "sound.h"
#include "sound_device.h"

#include <QTimer>

#include <deque>
#include <mutex>
#include <optional>

// Plays a queue of samples at one rate. It keeps each sample until that has surely been heard, so the device can be
// closed or lost at any time. It starts out silent, and soon lets go of the device whenever it is.
class Speaker {
public:
    explicit Speaker(int rate);

    int rate() const { return m_rate; }

    void enqueue(const QByteArray& samples);
    // Starts or goes on playing. False if there is no sound output, or it went away while playing; the next call then
    // tries afresh, from a little before that.
    bool play();
    void pause();

    // What the device has still to take, and what it has taken.
    SoundTime queued() const;
    SoundTime played() const;
    // The last sample has not only been taken but heard.
    bool isDrained() const;

private:
    void supply(std::span<char> buffer);
    void closeDevice();
    bool exchangePlaying(bool playing);

    const int m_rate;
    QTimer m_restTimer;

    mutable std::mutex m_mutex; // guards these five against the device's thread
    bool m_playing = false;
    std::deque<char> m_samples;
    std::int64_t m_bytesInDoubt = 0; // at the front of m_samples: taken by the device, but perhaps not heard yet
    std::int64_t m_bytesHeard = 0;   // before m_samples
    std::int64_t m_silentBytes = 0;  // that the device has taken since the last sample

    std::optional<SoundDevice> m_device; // last, so that its thread ends first
};
