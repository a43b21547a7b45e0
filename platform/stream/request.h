#pragma once

#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// What a server says about the file before it sends any of it.
struct Answer {
    int status = 0;
    std::optional<qint64> firstByte;  // of the body, within the file
    std::optional<qint64> fileLength; // of the whole file, whichever range of it is sent
};

// One GET and the redirects that it leads to. Destroying it closes the connection.
class Request : public QObject {
    Q_OBJECT
public:
    // Asks for the file from the given byte on.
    Request(const QUrl& address, qint64 firstByte);
    ~Request() override;

    const std::optional<Answer>& answer() const { return m_answer; }
    QByteArray read(qint64 most);
    // Nothing more will come, and all that came has been read.
    bool hasEnded() const;
    bool hasFailed() const;

signals:
    void changed();

private:
    void send(const QUrl& address);
    void noticeProgress();
    bool followRedirect();

    qint64 m_firstByte;
    int m_redirects = 0;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QNetworkReply* m_reply = nullptr; // owned by m_network
    std::optional<Answer> m_answer;
    bool m_finished = false;
};
