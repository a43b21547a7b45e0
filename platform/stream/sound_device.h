#pragma once

#include <cstdint>
#include <functional>
#include <span>

// The system's sound output, running for as long as this exists. It holds no samples, but asks for them as it goes.
// Its connection to the sound system ends with it too, so a new one finds a restarted sound server.
class SoundDevice {
public:
    // Called on the device's own thread with a buffer of silence to write over, and no more once the device has failed.
    using Source = std::function<void(std::span<char>)>;

    SoundDevice(int rate, Source source);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // There was no sound output, or it has gone away.
    bool hasFailed() const;

private:
    void fill(std::span<char> buffer);

    Source m_source;
    std::size_t m_leadInBytes;
    bool m_initialised;
    std::uint32_t m_id = 0;
};
