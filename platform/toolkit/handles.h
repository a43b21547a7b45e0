#pragma once

#include <QIcon>
#include <QWidget>

#include <cstdint>

// Stands for a window or an icon wherever only four bytes can be passed. Never 0, and never given out twice.
using Handle = std::int32_t;

// Valid from the window's construction to its destruction, whether or not it has been shown.
Handle windowHandle(QWidget& window);
// Null for an unknown handle.
QWidget* findWindow(Handle handle);

Handle iconHandle(const QIcon& icon);
// A null icon for an unknown handle.
QIcon findIcon(Handle handle);
