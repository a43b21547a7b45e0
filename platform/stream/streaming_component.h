#pragma once

#include "engine.h"
#include "panel.h"
#include "platform/toolkit/dispatch.h"

// Plays an MP3 recording from a web address. Each member is accepted in any state and returns at once; trouble with
// the recording is told on the panel, never to the caller.
class StreamingComponent : public Panel, public Dispatch {
    Q_OBJECT
public:
    static constexpr Member sourceMember = 102; // only stores the address that it is given
    static constexpr Member pauseMember = 201;
    static constexpr Member stopMember = 202;
    static constexpr Member playMember = 257; // always from the beginning

    explicit StreamingComponent(const Timeouts& timeouts = {});

    void invoke(Member member, const Argument& argument) override;

private:
    QString m_source;
    Engine m_engine;
};
