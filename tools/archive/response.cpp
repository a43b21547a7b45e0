/*
 * Builds the Response for an open device: all of it with 200, one range with 206, or 416 if the
 * range holds no byte.
 */
#include "response.h"

#include <QBuffer>
#include <QRegularExpression>

Response serveFile(const HttpRequest& request, std::shared_ptr<QIODevice> file, const QByteArray& version)
{
    const qint64 size = file->size();
    const QByteArray entityTag = '"' + version + '"';
    Response response{
        .headers = {{"Content-Type", "audio/mpeg"}, {"Accept-Ranges", "bytes"}, {"ETag", entityTag}},
        .body = std::move(file),
        .length = size,
    };

    // At most 18 digits, so the numbers fit into a qint64. A list of ranges does not match and
    // gets the whole file.
    static const QRegularExpression byteRange(R"(^bytes=(?:(\d{1,18})-(\d{0,18})|-(\d{1,18}))$)");
    const auto range = byteRange.match(request.headers.value("range"));
    // Without If-Range the default equals the tag and the range counts. An outdated tag gets the
    // whole file.
    if (!range.hasMatch() || request.headers.value("if-range", entityTag) != entityTag)
        return response;

    const auto number = [&](int group) { return range.captured(group).toLongLong(); };
    // For a size of 10, bytes=-2 starts at 8; a tail longer than the file starts at 0.
    const qint64 first = range.hasCaptured(3) ? std::max<qint64>(size - number(3), 0) : number(1);
    const qint64 last = range.capturedLength(2) > 0 ? std::min(number(2), size - 1) : size - 1;
    if (first > last)
        return {.status = 416, .headers = {{"Content-Range", "bytes */" + QByteArray::number(size)}}};

    response.status = 206;
    response.headers["Content-Range"] = QString("bytes %1-%2/%3").arg(first).arg(last).arg(size).toLatin1();
    // The body is sent from its current position.
    response.body->seek(first);
    response.length = last - first + 1;
    return response;
}

Response serveBytes(const HttpRequest& request, const QByteArray& bytes, const QByteArray& version)
{
    auto buffer = std::make_shared<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return serveFile(request, buffer, version);
}
