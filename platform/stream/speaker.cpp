#include "speaker.h"

#include <algorithm>
#include <utility>

namespace {

using namespace std::chrono_literals;

// What the sound system has taken but not played is lost with the device. A sample counts as heard once this much sound
// has followed it: hearing a word twice is better than missing it.
constexpr auto soundToBeSure = 750ms;
// Or this much silence, which the end of every recording waits for.
constexpr auto silenceToBeSure = 200ms;
// Even a silent device wakes the program and keeps the sound card awake.
constexpr auto restAfter = 2s;

} // namespace

Speaker::Speaker(int rate)
    : m_rate(rate)
{
    m_restTimer.setSingleShot(true);
    m_restTimer.callOnTimeout([this] { closeDevice(); });
}

void Speaker::enqueue(const QByteArray& samples)
{
    const std::scoped_lock lock(m_mutex);
    m_samples.insert(m_samples.end(), samples.begin(), samples.end());
}

bool Speaker::play()
{
    m_restTimer.stop();
    const bool wasPlaying = exchangePlaying(true);
    if (!wasPlaying && (!m_device || m_device->hasFailed())) {
        closeDevice();
        m_device.emplace(m_rate, [this](std::span<char> buffer) { supply(buffer); });
    }
    if (!m_device->hasFailed())
        return true;
    exchangePlaying(false);
    closeDevice();
    return false;
}

void Speaker::pause()
{
    if (exchangePlaying(false))
        m_restTimer.start(restAfter);
}

SoundTime Speaker::queued() const
{
    const std::scoped_lock lock(m_mutex);
    return durationOf((std::ssize(m_samples) - m_bytesInDoubt) / Sound::bytesPerSample, m_rate);
}

SoundTime Speaker::played() const
{
    const std::scoped_lock lock(m_mutex);
    return durationOf((m_bytesHeard + m_bytesInDoubt) / Sound::bytesPerSample, m_rate);
}

bool Speaker::isDrained() const
{
    const std::scoped_lock lock(m_mutex);
    return m_samples.empty();
}

void Speaker::supply(std::span<char> buffer)
{
    const std::scoped_lock lock(m_mutex);
    const auto next = m_samples.begin() + m_bytesInDoubt;
    const std::int64_t count = m_playing ? std::min(std::ssize(buffer), m_samples.end() - next) : 0;
    std::copy(next, next + count, buffer.data());
    m_bytesInDoubt += count;
    m_silentBytes = (count > 0 ? 0 : m_silentBytes) + std::ssize(buffer) - count;

    const std::int64_t mostInDoubt =
        m_silentBytes < bytesIn(silenceToBeSure, m_rate) ? bytesIn(soundToBeSure, m_rate) : 0;
    const std::int64_t heard = std::max<std::int64_t>(m_bytesInDoubt - mostInDoubt, 0);
    m_samples.erase(m_samples.begin(), m_samples.begin() + heard);
    m_bytesInDoubt -= heard;
    m_bytesHeard += heard;
}

// Whatever is in doubt is played again.
void Speaker::closeDevice()
{
    m_device.reset();
    m_bytesInDoubt = 0;
}

bool Speaker::exchangePlaying(bool playing)
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_playing, playing);
}
