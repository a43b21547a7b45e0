/*
 * Lets callers skin a window without dealing in member numbers or handles.
 */
#pragma once

#include "platform/toolkit/dispatch.h"

class QWidget;

void applySkin(QWidget& window, Dispatch& skin);
