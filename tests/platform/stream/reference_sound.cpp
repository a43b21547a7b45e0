#include "reference_sound.h"

#include <QRandomGenerator>

#include <mpg123.h>

#include <memory>

QByteArray referenceSamples(const QByteArray& file)
{
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO, 0);
    mpg123_open_feed(handle.get());
    mpg123_feed(handle.get(), reinterpret_cast<const unsigned char*>(file.data()), size_t(file.size()));

    QByteArray samples;
    for (int result = MPG123_OK; result == MPG123_OK || result == MPG123_NEW_FORMAT;) {
        unsigned char* frame = nullptr;
        size_t size = 0;
        result = mpg123_decode_frame(handle.get(), nullptr, &frame, &size);
        samples.append(reinterpret_cast<const char*>(frame), qsizetype(size));
    }
    return samples;
}

QByteArray randomBytes(qsizetype count, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(generator.generate());
    return bytes;
}

QByteArray faintHiss()
{
    QRandomGenerator generator(1);
    QByteArray bytes;
    for (int i = 0; i < 200'000; ++i) {
        const int sample = generator.bounded(-800, 801);
        bytes.append(char(sample)).append(char(sample >> 8)).append(char(sample >> 16));
    }
    return bytes;
}
