#pragma once

#include <functional>

class QWidget;

// Runs an event handler. An error that leaves it is shown in a message box, which the owner (if any) lends its skin,
// and ends the program with exit status 1. So no exception ever reaches the toolkit's event loop.
void runHandler(QWidget* owner, const std::function<void()>& handler);
