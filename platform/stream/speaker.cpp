#include "speaker.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>

namespace {

// Pause takes about two of these to be heard, and each one costs a wake-up.
constexpr std::chrono::milliseconds deviceBuffer{25};
// A sound server mixes a new stream into sound that is already on its way out, and drops what a closing stream has not
// played yet. So each end gets some silence to lose.
constexpr std::chrono::milliseconds openingSilence{10};
constexpr std::chrono::milliseconds closingSilence{200};

bool initialiseAudio()
{
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    SDL_SetHint("SDL_AUDIO_DEVICE_APP_NAME", "Quran Player");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

std::int64_t samplesIn(std::chrono::milliseconds time, int rate)
{
    return time / durationOf(1, rate);
}

} // namespace

Speaker::Speaker(int rate)
    : m_rate(rate)
    , m_initialised(initialiseAudio())
    , m_opening(samplesIn(openingSilence, rate) * Sound::bytesPerSample, 0)
{
}

Speaker::~Speaker()
{
    if (m_device)
        SDL_CloseAudioDevice(*m_device);
    if (m_initialised)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_TLSCleanup(); // SDL does this by itself only on threads that it has started
}

bool Speaker::hasFailed() const
{
    return !m_initialised || (m_device && SDL_GetAudioDeviceStatus(*m_device) == SDL_AUDIO_STOPPED);
}

void Speaker::enqueue(const QByteArray& samples)
{
    if (m_device)
        SDL_QueueAudio(*m_device, samples.constData(), static_cast<Uint32>(samples.size()));
    else
        m_opening += samples;
    m_enqueued += durationOf(samples.size() / Sound::bytesPerSample, m_rate);
}

void Speaker::play()
{
    if (m_device) {
        SDL_PauseAudioDevice(*m_device, SDL_FALSE);
        return;
    }
    SDL_AudioSpec format{};
    format.freq = m_rate;
    format.format = AUDIO_S16SYS;
    format.channels = Sound::channels;
    format.samples = static_cast<Uint16>(samplesIn(deviceBuffer, m_rate));

    // The device asks for samples the moment it is open. If none are there, a buffer of silence goes out first.
    m_device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    SDL_PauseAudioDevice(*m_device, SDL_FALSE);
    SDL_QueueAudio(*m_device, m_opening.constData(), static_cast<Uint32>(m_opening.size()));
    m_opening.clear();
}

void Speaker::pause()
{
    if (m_device)
        SDL_PauseAudioDevice(*m_device, SDL_TRUE);
}

bool Speaker::drain()
{
    if (m_padding == SoundTime::zero()) {
        const std::int64_t count = samplesIn(closingSilence, m_rate);
        enqueue(QByteArray(count * Sound::bytesPerSample, 0));
        m_padding = durationOf(count, m_rate);
    }
    return queued() == SoundTime::zero();
}

SoundTime Speaker::queued() const
{
    return m_device ? durationOf(SDL_GetQueuedAudioSize(*m_device) / Sound::bytesPerSample, m_rate) : m_enqueued;
}

SoundTime Speaker::heard() const
{
    return std::max(m_enqueued - std::max(queued(), m_padding), SoundTime::zero());
}
