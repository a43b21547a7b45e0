#pragma once

#include "status.h"
#include "timeouts.h"

#include <QThread>

#include <functional>
#include <memory>

class Playback;

// Keeps playback on a thread of its own, so that the window never waits for the network or the sound system, nor the
// sound for the window. Every command returns at once, and they take effect in the order given.
class Engine : public QObject {
    Q_OBJECT
public:
    explicit Engine(const Timeouts& timeouts);
    ~Engine() override;

    void play(const QString& address);
    void pause();
    void resume();
    void stop();

signals:
    // Emitted on the playback thread.
    void statusChanged(const Status& status);

private:
    void post(const std::function<void()>& command);
    void discardEndedPlayback();

    Timeouts m_timeouts;
    QThread m_thread;
    // These two belong to m_thread.
    QObject m_context;
    std::unique_ptr<Playback> m_playback;
};
