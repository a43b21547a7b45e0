#pragma once

#include <QByteArray>

#include <chrono>

struct Tone {
    std::chrono::milliseconds duration = std::chrono::seconds(8);
    int sampleRate = 44100;
    int channels = 2;
    int kilobitRate = 128; // 0 for a variable bit rate
    bool hasHeader = true; // the first frame, which gives the exact length
    double pitch = 330;    // in hertz, at the start
};

// A soft tone as an MP3 file. It rises steadily by a fifth, so no stretch of it is like another.
QByteArray encodeTone(const Tone& tone);
