/*
 * Hands a window to a skin by its handle, through the generic Dispatch call.
 */
#include "apply_skin.h"

#include "platform/skin/skin.h"
#include "platform/toolkit/handles.h"

void applySkin(QWidget& window, Dispatch& skin)
{
    skin.invoke(Skin::applyMember, windowHandle(window));
}
