#pragma once

#include "response.h"

#include <QTcpServer>

#include <functional>

// A web server on a free loopback port that answers one request on each connection.
class HttpServer : public QTcpServer {
public:
    using Handler = std::function<Response(const HttpRequest&)>;

    explicit HttpServer(Handler handler);

    // Takes over a connection that was accepted elsewhere, such as one that speaks TLS.
    void serve(QTcpSocket* socket);

    qsizetype openConnections() const;
    // Of bodies, over all connections.
    qint64 bytesSent() const { return m_bytesSent; }
    void resetConnections();

private:
    class Connection;

    Handler m_handler;
    qint64 m_bytesSent = 0;
};
