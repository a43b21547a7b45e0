#pragma once

#include "platform/shell/shell.h"

// What the shell has been asked, in a test that links recording_shell. It refuses everything.
namespace recorded {

struct TrayCall {
    std::int32_t message;
    QByteArray record;
};

struct BrowserCall {
    QWidget* owner;
    QByteArray address;

    bool operator==(const BrowserCall&) const = default;
};

inline QList<TrayCall> trayCalls;
inline QList<BrowserCall> browserCalls;

} // namespace recorded
