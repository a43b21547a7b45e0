#pragma once

#include <chrono>

// None of these runs while playback is paused.
struct Timeouts {
    // How long a server may send nothing although there is room for more.
    std::chrono::milliseconds silence = std::chrono::seconds(10);
    // How long reconnecting goes on once there is nothing left to play.
    std::chrono::milliseconds patience = std::chrono::minutes(2);
    // The wait before reconnecting doubles, from the first to the longest, with every attempt that brings nothing.
    std::chrono::milliseconds firstRetry{100};
    std::chrono::milliseconds longestRetry = std::chrono::seconds(3);
};
