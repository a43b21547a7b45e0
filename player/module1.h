#pragma once

#include "platform/shell/shell.h"

namespace Module1 {

using TrayRecord = shell::NOTIFYICONDATA<char16_t>;

// All zeros until addTrayIcon fills it.
extern TrayRecord trayRecord;

// Puts the window's icon in the tray, where it stays until the process ends. A refusal goes unremarked.
void addTrayIcon(QWidget& window);

} // namespace Module1
