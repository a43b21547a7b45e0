/*
 * Measures the tag that the given bytes start with, 0 meaning none or a header still incomplete.
 * The result may exceed the bytes at hand.
 */
#include "tags.h"

#include <QtEndian>

namespace {

constexpr qint64 id3v1Length = 128;
constexpr qint64 id3v2HeaderLength = 10;
constexpr qint64 apeHeaderLength = 32;

qint64 id3v2Length(QByteArrayView header)
{
    qint64 bodyLength = 0;
    for (const char sevenBits : header.sliced(6, 4)) {
        if (sevenBits & 0x80)
            return 0;
        // Seven bits per byte: 0, 0, 2, 1 make 257, so 267 with the header, or 277 with a footer
        // too.
        bodyLength = bodyLength << 7 | sevenBits;
    }
    const bool hasFooter = header[5] & 0x10;
    return bodyLength + id3v2HeaderLength * (hasFooter ? 2 : 1);
}

// The same 32 bytes close an APE tag, with a flag to tell them apart.
qint64 apeLength(QByteArrayView header)
{
    const bool opensTag = header[23] & 0x20;
    // The length field leaves out the header, hence the sum.
    return apeHeaderLength + (opensTag ? qFromLittleEndian<quint32>(header.data() + 12) : 0);
}

} // namespace

qint64 tagLength(QByteArrayView bytes)
{
    if (bytes.startsWith("ID3") && bytes.size() >= id3v2HeaderLength)
        return id3v2Length(bytes);
    if (bytes.startsWith("APETAGEX") && bytes.size() >= apeHeaderLength)
        return apeLength(bytes);
    return bytes.startsWith("TAG") ? id3v1Length : 0;
}
