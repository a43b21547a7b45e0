#include "sound_device.h"

#include "sound.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <utility>

namespace {

// Pause takes about two of these to be heard, and each one costs a wake-up.
constexpr std::chrono::milliseconds deviceBuffer{25};
// A sound server mixes a new stream into sound that is already on its way out, so the stream gets some silence to lose.
constexpr std::chrono::milliseconds leadIn{10};
static_assert(leadIn < deviceBuffer);

bool initialiseAudio()
{
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    // What the volume mixer shows.
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "برنامج القرآن الكريم");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "التلاوة");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace

SoundDevice::SoundDevice(int rate, Source source)
    : m_source(std::move(source))
    , m_leadInBytes(static_cast<std::size_t>(bytesIn(leadIn, rate)))
    , m_initialised(initialiseAudio())
{
    if (!m_initialised)
        return;
    SDL_AudioSpec format{};
    format.freq = rate;
    format.format = AUDIO_S16SYS;
    format.channels = Sound::channels;
    format.samples = static_cast<Uint16>(bytesIn(deviceBuffer, rate) / Sound::bytesPerSample);
    format.userdata = this;
    format.callback = [](void* device, Uint8* buffer, int size) {
        static_cast<SoundDevice*>(device)->fill({reinterpret_cast<char*>(buffer), static_cast<std::size_t>(size)});
    };
    m_id = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    SDL_PauseAudioDevice(m_id, SDL_FALSE);
}

SoundDevice::~SoundDevice()
{
    SDL_CloseAudioDevice(m_id);
    if (m_initialised)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_TLSCleanup(); // SDL does this by itself only on threads that it has started
}

bool SoundDevice::hasFailed() const
{
    return SDL_GetAudioDeviceStatus(m_id) == SDL_AUDIO_STOPPED;
}

void SoundDevice::fill(std::span<char> buffer)
{
    std::ranges::fill(buffer, 0);
    if (!hasFailed()) // SDL goes on asking for samples, and throws them away
        m_source(buffer.subspan(std::exchange(m_leadInBytes, 0)));
}
