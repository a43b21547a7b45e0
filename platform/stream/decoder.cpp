#include "decoder.h"

#include "tags.h"

#include <mpg123.h>

#include <algorithm>
#include <utility>

namespace {

// Random bytes now and then pass libmpg123's own test, which is two headers in a row.
constexpr int framesToTrust = 3;
// Holds several of the longest frames, which is all that finding one takes.
constexpr qint64 searchWindow = 16 << 10;
constexpr qint64 mostLeadingJunk = 1 << 20;
// Anything longer comes from a false header or Content-Length, and might overflow.
constexpr std::chrono::hours longestRecording{1000};

mpg123_frameinfo frameInfo(mpg123_handle* handle)
{
    mpg123_frameinfo info{};
    mpg123_info(handle, &info);
    return info;
}

// No recording is in layer I or in free format, but other files are full of what looks just like them. Free format,
// which has no bit rate in its header, even lets a frame end wherever the next false header happens to be.
bool isLookalike(const mpg123_frameinfo& frame)
{
    return frame.layer == 1 || frame.bitrate == 0;
}

std::chrono::duration<double> timeToPlay(qint64 bytes, double kilobitRate)
{
    return std::chrono::duration<double>(double(bytes) * 8 / (1000 * kilobitRate));
}

} // namespace

Decoder::Decoder()
    : m_mpg123(mpg123_new(nullptr, nullptr), mpg123_delete)
{
    mpg123_handle* handle = m_mpg123.get();
    mpg123_param(handle, MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2, 0);
    mpg123_param(handle, MPG123_RESYNC_LIMIT, -1, 0);
    mpg123_format_none(handle);
    mpg123_format2(handle, 0 /* every rate */, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(handle);
}

void Decoder::feed(QByteArrayView bytes)
{
    m_unread += bytes;
    mpg123_feed(m_mpg123.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                static_cast<size_t>(bytes.size()));
}

std::optional<Sound> Decoder::next()
{
    while (skipTags() && !m_unread.isEmpty()) {
        const int result = mpg123_framebyframe_next(m_mpg123.get());
        if (result == MPG123_NEED_MORE) {
            if (m_unread.size() > 2 * searchWindow)
                restartAfter(m_unread.size() - searchWindow);
            break;
        }
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            restartAfter(1);
        } else if (acceptFrame()) {
            decodeFrame();
            if (m_framesInRow >= framesToTrust || m_sound.rate == m_trustedRate)
                return release();
        }
    }
    return std::nullopt;
}

bool Decoder::isHopeless() const
{
    return !hasFoundSound() && m_position - m_tagBytes > mostLeadingJunk;
}

std::optional<SoundTime> Decoder::announcedDuration() const
{
    return m_announced >= m_decoded ? m_announced : std::nullopt;
}

std::optional<SoundTime> Decoder::duration(std::optional<qint64> fileLength) const
{
    if (!hasFoundSound())
        return std::nullopt;
    if (const auto announced = announcedDuration()) {
        const int lowestKilobitRate = m_trustedRate >= 32000 ? 32 : 8; // of MPEG 1, and of its successors
        const bool fits = *announced <= (fileLength ? timeToPlay(*fileLength, lowestKilobitRate) : longestRecording);
        return fits ? announced : std::nullopt;
    }
    if (!fileLength)
        return std::nullopt;

    const auto rest =
        timeToPlay(*fileLength - m_position - m_tagBytesLeft, double(m_kilobitRateSum) / double(m_frameCount));
    if (rest > longestRecording)
        return std::nullopt;
    return m_decoded + std::chrono::round<SoundTime>(std::max(rest, decltype(rest)::zero()));
}

// False while the end of a tag is still to come.
bool Decoder::skipTags()
{
    for (;;) {
        if (m_tagBytesLeft == 0)
            m_tagBytesLeft = tagLength(m_unread);
        const qint64 count = std::min<qint64>(m_tagBytesLeft, m_unread.size());
        if (count == 0)
            return m_tagBytesLeft == 0;
        m_tagBytes += count;
        m_tagBytesLeft -= count;
        restartAfter(count);
    }
}

// After damage libmpg123 takes anything that resembles a header for a frame, and plays it as a burst of noise. At the
// start of a file it is careful and checks the next header too. So at any break in the row, it is made to start again.
bool Decoder::acceptFrame()
{
    const mpg123_frameinfo frame = frameInfo(m_mpg123.get());
    const qint64 gap = m_restartPosition + mpg123_framepos(m_mpg123.get()) - m_position;
    if (m_framesInRow > 0 && (gap != 0 || frame.rate != m_sound.rate)) {
        restartAfter(0);
        return false;
    }
    if (isLookalike(frame)) {
        restartAfter(gap + 1);
        return false;
    }

    consume(gap + frame.framesize);
    m_sound.rate = static_cast<int>(frame.rate);
    ++m_framesInRow;
    ++m_frameCount;
    m_kilobitRateSum += frame.bitrate;
    return true;
}

void Decoder::decodeFrame()
{
    unsigned char* samples = nullptr;
    size_t size = 0;
    if (mpg123_framebyframe_decode(m_mpg123.get(), nullptr, &samples, &size) == MPG123_OK)
        m_sound.samples.append(reinterpret_cast<const char*>(samples), static_cast<qsizetype>(size));
}

Sound Decoder::release()
{
    // Without a header to go by, libmpg123 gives its position for the length.
    if (!hasFoundSound() && mpg123_length(m_mpg123.get()) > mpg123_tell(m_mpg123.get()))
        m_announced = durationOf(mpg123_length(m_mpg123.get()), m_sound.rate);
    m_trustedRate = m_sound.rate;
    m_decoded += durationOf(m_sound.samples.size() / Sound::bytesPerSample, m_sound.rate);
    return {m_sound.rate, std::exchange(m_sound.samples, {})};
}

void Decoder::consume(qint64 count)
{
    m_unread.remove(0, count);
    m_position += count;
}

void Decoder::restartAfter(qint64 count)
{
    consume(count);
    m_restartPosition = m_position;
    m_framesInRow = 0;
    m_sound.samples.clear();
    mpg123_open_feed(m_mpg123.get());
    feed(std::exchange(m_unread, {}));
}
