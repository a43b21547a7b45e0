#pragma once

#include "dispatch.h"

class QWidget;

// The skin component's one member. Its argument is a window handle.
inline constexpr Dispatch::Member applySkinMember = 0x60020006;

void applySkin(QWidget& window, Dispatch& skin);
