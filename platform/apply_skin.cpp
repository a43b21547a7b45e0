#include "apply_skin.h"

#include "handles.h"

void applySkin(QWidget& window, Dispatch& skin)
{
    skin.invoke(applySkinMember, windowHandle(window));
}
