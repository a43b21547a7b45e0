#pragma once

#include <QIODevice>
#include <QMap>
#include <QUrl>

#include <memory>
#include <optional>

struct HttpRequest {
    QByteArray method;
    QUrl target;                          // a whole address when the server is used as a proxy
    QMap<QByteArray, QByteArray> headers; // by lower-case name
};

// What to send, and how well to behave while sending it.
struct Response {
    enum class Framing { ContentLength, Chunked, UntilClosed };
    enum class Cut { Close, Reset, Hang };

    int status = 200; // 0 sends no head at all
    QMap<QByteArray, QByteArray> headers{};
    std::shared_ptr<QIODevice> body{}; // sent from its current position
    qint64 length = 0;
    Framing framing = Framing::ContentLength;

    qint64 bytesPerSecond = 0; // 0 is as fast as the peer reads
    std::optional<qint64> cutAfter{};
    Cut cut = Cut::Close;
};

// The range of an open file that the request asks for, or all of it.
Response serveFile(const HttpRequest& request, std::shared_ptr<QIODevice> file, const QByteArray& version);
Response serveBytes(const HttpRequest& request, const QByteArray& bytes, const QByteArray& version = "1");
