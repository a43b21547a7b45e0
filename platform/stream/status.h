/*
 * Describes playback at one moment, as passed from the playback to the panel. No state is both
 * under way and resumable, and some, such as Finished, are neither.
 */
#pragma once

#include <chrono>
#include <optional>

enum class State {
    Ready,
    Connecting,
    Waiting, // for enough data to play
    Playing,
    Paused,
    Stopped,
    Reconnecting, // with nothing left to play
    Finished,
    ServerUnreachable,
    RecordingMissing,
    ConnectionLost,
    NotARecording,
    NoSoundOutput,
};

constexpr bool isUnderWay(State state)
{
    return state == State::Connecting || state == State::Waiting || state == State::Playing ||
           state == State::Reconnecting;
}

constexpr bool isResumable(State state)
{
    return state == State::Paused || state == State::ConnectionLost || state == State::NoSoundOutput;
}

struct Status {
    State state = State::Ready;
    std::chrono::seconds elapsed{};
    std::optional<std::chrono::seconds> total{};

    // Lets a status equal to the last go unannounced; with whole seconds, most ticks change
    // nothing.
    bool operator==(const Status&) const = default;
};
