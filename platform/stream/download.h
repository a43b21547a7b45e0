#pragma once

#include "overlap.h"
#include "request.h"
#include "timeouts.h"

#include <QTimer>

// The bytes of one file, in order and each once, over as many connections as that takes.
// It reads ahead of take() by a bounded amount, and reconnects until it is told to give up.
class Download : public QObject {
    Q_OBJECT
public:
    enum class Phase {
        Connecting, // the first request has no answer yet
        Receiving,
        Reconnecting,
        // The server gave no length and has ended its answer, which looks the same whether or not it was done: a proxy
        // even adds the last chunk for a server that has died. Stays so until acceptEnd() or reconnect().
        EndInDoubt,
        Complete,
        Broken, // given up, or offered something other than the rest of the same file
        Missing,
        Unreachable,
    };

    Download(QUrl address, const Timeouts& timeouts);

    // Empty if nothing is waiting.
    QByteArray take();

    Phase phase() const { return m_phase; }
    std::optional<qint64> length() const { return m_length; }
    // The last request to end timed out or brought nothing new.
    bool isFailing() const { return m_fruitlessRequests > (m_request ? 1 : 0); }
    // The server is repeating the overlap, or the file from its start, and has not reached the missing byte yet.
    bool isCatchingUp() const { return m_request && m_bytesToRepeat > 0; }

    // While paused it reads on, but nothing times out and no request is made.
    void setPaused(bool paused);
    void reconnect();
    void acceptEnd() { close(Phase::Complete); }
    void giveUp() { close(Phase::Broken); }

signals:
    void changed();

private:
    void sendRequest();
    void poll();
    void judgeFirstAnswer(const Answer& answer);
    void judgeLaterAnswer(const Answer& answer);
    void receive();
    void catchUp();
    void conclude();
    void interrupt();
    void timeOut();
    void watchForSilence();
    void close(Phase next);

    QUrl m_address;
    Timeouts m_timeouts;
    Phase m_phase = Phase::Connecting;
    bool m_paused = false;
    int m_fruitlessRequests = 0; // since the last new byte, the one under way included
    QTimer m_silenceTimer;
    QTimer m_retryTimer;

    std::optional<qint64> m_length;
    qint64 m_received = 0;
    Overlap m_overlap;
    QByteArray m_waiting;

    std::unique_ptr<Request> m_request;
    bool m_answerJudged = false;
    qint64 m_firstByteAsked = 0;
    qint64 m_bytesToRepeat = 0;
};
