#include "request.h"

#include "proxy.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

namespace {

constexpr int mostRedirects = 5;

// Roomy, although it is emptied promptly, so that a burst just before a connection breaks is all there to be read.
constexpr qint64 replyBufferSize = 1 << 20;

bool isWebAddress(const QUrl& address)
{
    return address.scheme() == "http" || address.scheme() == "https";
}

std::optional<qint64> toCount(const QString& digits)
{
    bool isNumber = false;
    const qint64 count = digits.toLongLong(&isNumber);
    return isNumber && count >= 0 ? std::optional(count) : std::nullopt;
}

Answer answerOf(const QNetworkReply& reply, int status)
{
    Answer answer;
    answer.status = status;
    if (status == 206 || status == 416) {
        static const QRegularExpression contentRange(R"(^bytes (?:(\d+)-\d+|\*)/(\d+|\*)$)");
        const auto range = contentRange.match(reply.rawHeader("Content-Range"));
        answer.firstByte = toCount(range.captured(1));
        answer.fileLength = toCount(range.captured(2));
    } else {
        answer.firstByte = 0;
        answer.fileLength = toCount(reply.rawHeader("Content-Length"));
    }
    return answer;
}

} // namespace

Request::Request(const QUrl& address, qint64 firstByte)
    : m_firstByte(firstByte)
{
    send(address);
}

Request::~Request() = default;

QByteArray Request::read(qint64 most)
{
    const qint64 count = std::min(most, m_reply->bytesAvailable());
    return count > 0 ? m_reply->read(count) : QByteArray();
}

bool Request::hasEnded() const
{
    return m_finished && (!m_answer || m_reply->bytesAvailable() == 0);
}

bool Request::hasFailed() const
{
    return m_reply->error() != QNetworkReply::NoError;
}

void Request::send(const QUrl& address)
{
    QNetworkRequest request(address);
    // Each hop is a plain HTTP/1.1 request of our own, with its own proxy and its own bounded buffer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Accept-Encoding", "identity"); // ranges must count the file's own bytes
    if (m_firstByte > 0)
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_firstByte) + '-');

    // A manager keeps connections for reuse, even dead ones; destroying it is the one sure way to be rid of them.
    m_network = std::make_unique<QNetworkAccessManager>();
    m_network->setProxy(proxyFor(address));
    m_reply = m_network->get(request);
    m_reply->setReadBufferSize(replyBufferSize);
    // Queued, so that the reply is never destroyed from within one of its own signals.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &Request::noticeProgress, Qt::QueuedConnection);
    connect(m_reply, &QNetworkReply::readyRead, this, &Request::noticeProgress, Qt::QueuedConnection);
    connect(m_reply, &QNetworkReply::finished, this, &Request::noticeProgress, Qt::QueuedConnection);
}

void Request::noticeProgress()
{
    if (!m_answer) {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status / 100 == 3 && followRedirect())
            return;
        if (status >= 200)
            m_answer = answerOf(*m_reply, status);
    }
    m_finished = m_reply->isFinished();
    emit changed();
}

bool Request::followRedirect()
{
    const QUrl location = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const QUrl target = m_reply->url().resolved(location);
    if (location.isEmpty() || !isWebAddress(target) || m_redirects == mostRedirects)
        return false;
    ++m_redirects;
    send(target);
    return true;
}
