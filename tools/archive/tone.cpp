/*
 * Generates a rising tone and encodes it as MP3 in memory with LAME. samplesOf() computes one
 * channel, and encodeTone() applies the settings, encodes, flushes and completes the header.
 */
#include "tone.h"

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

std::vector<short> samplesOf(const Tone& tone)
{
    constexpr double loudness = 0.1 * 32767;
    constexpr double fadeSeconds = 0.005; // just enough not to click
    const double seconds = std::chrono::duration<double>(tone.duration).count();

    std::vector<short> samples(static_cast<size_t>(tone.duration.count() * tone.sampleRate / 1000));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = double(i) / tone.sampleRate;
        // The integral of a pitch that rises evenly to one and a half times its start: the
        // derivative is pitch * (1 + time / (2 * seconds)). Multiplying a changing pitch by the
        // time would overshoot.
        const double cycles = tone.pitch * time * (1 + time / (4 * seconds));
        const double fade = std::min(1.0, std::min(time, seconds - time) / fadeSeconds);
        samples[i] = static_cast<short>(loudness * fade * std::sin(2 * std::numbers::pi * cycles));
    }
    return samples;
}

} // namespace

QByteArray encodeTone(const Tone& tone)
{
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, tone.sampleRate);
    lame_set_out_samplerate(lame, tone.sampleRate);
    lame_set_num_channels(lame, tone.channels);
    lame_set_bWriteVbrTag(lame, tone.hasHeader);
    lame_set_quality(lame, 7);
    if (tone.kilobitRate == 0)
        lame_set_VBR(lame, vbr_default);
    else
        lame_set_brate(lame, tone.kilobitRate);
    // Has to come after the settings, which it checks and puts into effect.
    if (lame_init_params(lame) != 0)
        qFatal("LAME cannot encode a tone with these settings");

    const std::vector<short> samples = samplesOf(tone);
    const int count = static_cast<int>(samples.size());
    const int capacity = 6 * count + 16384; // ample for any bit rate at any sample rate
    QByteArray file(capacity, Qt::Uninitialized);
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());

    // Both channels get the same samples.
    int size = lame_encode_buffer(lame, samples.data(), samples.data(), count, bytes, capacity);
    size += lame_encode_flush(lame, bytes + size, capacity - size);
    // Writes the finished header over the frame reserved for it at the start, so the size stays
    // the same. It needs the totals that are known after the flush.
    lame_get_lametag_frame(lame, bytes, static_cast<size_t>(size));
    return file.first(size);
}
