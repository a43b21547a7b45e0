/*
 * Translates numbered member calls into engine commands, and joins the engine's status signal and
 * the panel's resume signal into a loop.
 */
#include "streaming_component.h"

StreamingComponent::StreamingComponent(const Timeouts& timeouts)
    : m_engine(timeouts)
{
    // Queued, since the signal comes from the playback thread and widgets may be touched only on
    // their own.
    connect(&m_engine, &Engine::statusChanged, this, &Panel::showStatus, Qt::QueuedConnection);
    connect(this, &Panel::resumeRequested, &m_engine, &Engine::resume);
}

void StreamingComponent::invoke(Member member, const Argument& argument)
{
    switch (member) {
    case sourceMember:
        // A recording already playing is unaffected until the next playMember.
        m_source = expect<QString>(argument);
        break;
    case pauseMember:
        expect<NoArgument>(argument);
        m_engine.pause();
        break;
    case stopMember:
        expect<NoArgument>(argument);
        m_engine.stop();
        break;
    case playMember:
        expect<NoArgument>(argument);
        if (!m_source.isEmpty())
            m_engine.play(m_source);
        break;
    default:
        throw unknownMember(member);
    }
}
