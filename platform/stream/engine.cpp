#include "engine.h"

#include "playback.h"

namespace {

bool hasEnded(const Playback& playback)
{
    return !isUnderWay(playback.status().state) && !isResumable(playback.status().state);
}

} // namespace

Engine::Engine(const Timeouts& timeouts)
    : m_timeouts(timeouts)
{
    m_thread.setObjectName("playback");
    m_context.moveToThread(&m_thread);
    m_thread.start();
}

Engine::~Engine()
{
    // The thread must not quit from within a posted command: posting touches the thread's event dispatcher after the
    // command is queued, and by then a thread that has quit may have destroyed it.
    const auto endPlayback = [this] { m_playback.reset(); };
    QMetaObject::invokeMethod(&m_context, endPlayback, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void Engine::play(const QString& address)
{
    post([this, address] {
        m_playback.reset();
        m_playback = std::make_unique<Playback>(QUrl(address), m_timeouts);
        connect(m_playback.get(), &Playback::statusChanged, &m_context, [this](const Status& status) {
            emit statusChanged(status);
            post([this] { discardEndedPlayback(); });
        });
        emit statusChanged(m_playback->status());
    });
}

void Engine::pause()
{
    post([this] {
        if (m_playback)
            m_playback->pause();
    });
}

void Engine::resume()
{
    post([this] {
        if (m_playback)
            m_playback->resume();
    });
}

void Engine::stop()
{
    post([this] {
        if (m_playback)
            emit statusChanged({State::Stopped});
        m_playback.reset();
    });
}

void Engine::post(const std::function<void()>& command)
{
    QMetaObject::invokeMethod(&m_context, command, Qt::QueuedConnection);
}

void Engine::discardEndedPlayback()
{
    if (m_playback && hasEnded(*m_playback))
        m_playback.reset();
}
