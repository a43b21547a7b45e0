/*
 * Answers HTTP requests with whatever Response the handler returns, including slow, cut or broken
 * ones. A Connection waits for the complete head, calls the handler once, writes the head and then
 * sends the body in portions. Two signals drive the sending: bytesWritten when the socket has
 * drained, and the pacer when a rate is set. The server owns the socket and the socket owns its
 * Connection, so both go when the socket is deleted after disconnecting.
 */
#include "http_server.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

namespace {

using namespace std::chrono_literals;

constexpr qint64 longestHead = 16 << 10;
constexpr qint64 portion = 64 << 10;
constexpr auto pacingInterval = 10ms;

// Splits at line feeds; trimmed() takes the carriage return off the values. Missing words become
// empty, and lines without a name before a colon are skipped.
HttpRequest parseHead(const QByteArray& head)
{
    QByteArrayList lines = head.split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    HttpRequest request{words.value(0), QUrl::fromEncoded(words.value(1)), {}};
    for (const QByteArray& line : lines) {
        if (const qsizetype colon = line.indexOf(':'); colon > 0)
            request.headers[line.first(colon).toLower()] = line.sliced(colon + 1).trimmed();
    }
    return request;
}

QByteArray headOf(const Response& response)
{
    // The reason phrase is left out, but the space before it belongs to the status line.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " \r\nConnection: close\r\n";
    if (response.framing == Response::Framing::ContentLength)
        head += "Content-Length: " + QByteArray::number(response.length) + "\r\n";
    else if (response.framing == Response::Framing::Chunked)
        head += "Transfer-Encoding: chunked\r\n";
    for (auto header = response.headers.begin(); header != response.headers.end(); ++header)
        head += header.key() + ": " + header.value() + "\r\n";
    return head + "\r\n";
}

void reset(QTcpSocket& socket)
{
    // Lingering for zero seconds makes closing send a reset instead of an orderly end. It has to
    // be set while the descriptor is still open, so before abort().
    const linger discardOnClose{1, 0};
    setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &discardOnClose, sizeof(linger));
    socket.abort();
}

} // namespace

// Belongs to its socket.
class HttpServer::Connection : public QObject {
public:
    Connection(HttpServer& server, QTcpSocket& socket)
        : QObject(&socket)
        , m_server(server)
        , m_socket(socket)
    {
        connect(&socket, &QTcpSocket::readyRead, this, &Connection::readHead);
        connect(&socket, &QTcpSocket::bytesWritten, this, &Connection::sendBody);
        m_pacer.setSingleShot(true);
        m_pacer.callOnTimeout(this, &Connection::sendBody);
        // The head may have arrived before readyRead was connected, and no signal would come for
        // it.
        readHead();
    }

private:
    void readHead()
    {
        if (m_response)
            return;
        // Peeking leaves the bytes in the buffer, so the next call sees the head from its start
        // again.
        const QByteArray head = m_socket.peek(longestHead);
        if (!head.contains("\r\n\r\n")) {
            if (head.size() == longestHead)
                m_socket.abort();
            return;
        }

        const HttpRequest request = parseHead(head);
        const bool isKnownMethod = request.method == "GET" || request.method == "HEAD";
        m_response = isKnownMethod ? m_server.m_handler(request) : Response{.status = 501};
        // Keeps the headers, with the length of the full body, but sends no body and no closing
        // chunk.
        if (request.method == "HEAD")
            m_response->cutAfter = 0;
        if (m_response->status != 0)
            m_socket.write(headOf(*m_response));
        m_clock.start();
        // Returns at once while the head is still being written; bytesWritten then calls it again.
        // Without a head this call is what starts the body.
        sendBody();
    }

    void sendBody()
    {
        if (m_socket.bytesToWrite() > 0 || m_pacer.isActive() || m_socket.state() != QTcpSocket::ConnectedState)
            return;
        const qint64 left = std::min(m_response->length, m_response->cutAfter.value_or(m_response->length)) - m_sent;
        if (left == 0) {
            finish();
            return;
        }

        qint64 count = std::min(left, portion);
        if (m_response->bytesPerSecond > 0) {
            // What the rate allows up to now, less what has been sent: at 1000 bytes a second, 250
            // ms and 200 bytes sent leave 50. With zero or less nothing is sent until the pacer
            // fires again.
            count = std::min(count, m_clock.elapsed() * m_response->bytesPerSecond / 1000 - m_sent);
            m_pacer.start(pacingInterval);
        }
        if (count > 0)
            send(m_response->body->read(count));
    }

    void send(const QByteArray& bytes)
    {
        if (bytes.isEmpty()) // the file has shrunk
            m_socket.abort();
        else if (m_response->framing == Response::Framing::Chunked)
            m_socket.write(QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n");
        else
            m_socket.write(bytes);
        m_sent += bytes.size();
        m_server.m_bytesSent += bytes.size();
    }

    void finish()
    {
        if (!m_response->cutAfter && m_response->framing == Response::Framing::Chunked)
            m_socket.write("0\r\n\r\n");
        // A cut of the kind Hang matches neither branch, so the connection stays open and silent.
        if (!m_response->cutAfter || m_response->cut == Response::Cut::Close)
            m_socket.disconnectFromHost();
        else if (m_response->cut == Response::Cut::Reset)
            reset(m_socket);
    }

    HttpServer& m_server;
    QTcpSocket& m_socket;
    std::optional<Response> m_response;
    qint64 m_sent = 0;
    QElapsedTimer m_clock;
    QTimer m_pacer;
};

HttpServer::HttpServer(Handler handler)
    : m_handler(std::move(handler))
{
    connect(this, &QTcpServer::pendingConnectionAvailable, this, [this] { serve(nextPendingConnection()); });
    listen(QHostAddress::LocalHost);
}

void HttpServer::serve(QTcpSocket* socket)
{
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Deletion is deferred, so a method that aborts the socket can still finish, and
    // resetConnections() can walk its list.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    new Connection(*this, *socket);
}

qsizetype HttpServer::openConnections() const
{
    return findChildren<QTcpSocket*>().size();
}

void HttpServer::resetConnections()
{
    for (QTcpSocket* socket : findChildren<QTcpSocket*>())
        reset(*socket);
}
