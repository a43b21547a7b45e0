#pragma once

#include "sound.h"

#include <memory>
#include <optional>

struct mpg123_handle_struct;

// Turns the bytes of an MP3 file, fed in portions of any size, into sound. Tags and damaged stretches are passed over
// without being held, and bytes that merely resemble a frame are never heard.
class Decoder {
public:
    Decoder();

    void feed(QByteArrayView bytes);
    // The next stretch of sound, or nothing if that takes more bytes.
    std::optional<Sound> next();

    bool hasFoundSound() const { return m_trustedRate != 0; }
    bool looksLikeRecording() const { return hasFoundSound() || m_tagBytes > 0; }
    // So much has gone by without a frame that waiting for one is pointless.
    bool isHopeless() const;

    SoundTime decoded() const { return m_decoded; }
    // What the recording's own header says, unless the recording has already outlasted it.
    std::optional<SoundTime> announcedDuration() const;
    // The announced duration, unless the file cannot hold it. Without one, an estimate from the bit rate so far.
    std::optional<SoundTime> duration(std::optional<qint64> fileLength) const;

private:
    bool skipTags();
    bool acceptFrame();
    void decodeFrame();
    Sound release();
    void consume(qint64 count);
    void restartAfter(qint64 count);

    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> m_mpg123;

    // A copy of what libmpg123 has been fed beyond the last frame, so that it can be made to read that afresh.
    QByteArray m_unread;
    qint64 m_position = 0;        // of m_unread in the file
    qint64 m_restartPosition = 0; // where libmpg123 believes the file to start
    qint64 m_tagBytes = 0;
    qint64 m_tagBytesLeft = 0;

    int m_framesInRow = 0;
    Sound m_sound; // held back until its frames are trusted
    int m_trustedRate = 0;

    SoundTime m_decoded{};
    std::optional<SoundTime> m_announced;
    qint64 m_frameCount = 0;
    qint64 m_kilobitRateSum = 0;
};
