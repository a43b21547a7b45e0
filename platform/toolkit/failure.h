#pragma once

#include <QString>

#include <stdexcept>

// A call on a window or a component that failed. The user gets to read the reason, so it is in Arabic.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& reason)
        : std::runtime_error(reason.toStdString())
    {
    }
};
