#pragma once

#include <QByteArray>

#include <chrono>
#include <cstdint>

// A sample at any MP3 rate lasts a whole number of these ticks, so hours of sound add up without drift.
using SoundTime = std::chrono::duration<std::int64_t, std::ratio<1, 14'112'000>>;

// Signed 16-bit stereo samples in the machine's byte order.
struct Sound {
    static constexpr int channels = 2;
    static constexpr int bytesPerSample = channels * 2;

    int rate = 0;
    QByteArray samples;
};

constexpr SoundTime durationOf(std::int64_t sampleCount, int rate)
{
    return sampleCount * (SoundTime(std::chrono::seconds(1)) / rate);
}

// Of whole samples.
constexpr std::int64_t bytesIn(SoundTime time, int rate)
{
    return time / durationOf(1, rate) * Sound::bytesPerSample;
}
