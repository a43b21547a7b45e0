#pragma once

#include "catalogue.h"
#include "platform/toolkit/dispatch.h"

// What Play, Pause and Stop ask of the streaming component. They keep no state: that is the component's business.

// Starts the recitation that the two texts name from its beginning. Does nothing if they name none.
void playRecitation(Dispatch& component, const TextSource& reciterText, const TextSource& suraText);
void pauseRecitation(Dispatch& component);
void stopRecitation(Dispatch& component);
