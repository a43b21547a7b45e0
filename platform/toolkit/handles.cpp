/*
 * Numbers windows and icons from one counter, so the two never share a handle; a destroyed window
 * loses its entry, while icons keep theirs.
 */
#include "handles.h"

#include <QHash>

namespace {

Handle lastHandle = 0;
QHash<Handle, QWidget*> windows;
QHash<Handle, QIcon> icons;

} // namespace

Handle windowHandle(QWidget& window)
{
    // An unknown window gives 0, which is why counting starts at 1.
    if (const Handle known = windows.key(&window))
        return known;
    const Handle handle = ++lastHandle;
    windows.insert(handle, &window);
    QObject::connect(&window, &QObject::destroyed, [handle] { windows.remove(handle); });
    return handle;
}

QWidget* findWindow(Handle handle)
{
    return windows.value(handle);
}

Handle iconHandle(const QIcon& icon)
{
    icons.insert(++lastHandle, icon);
    return lastHandle;
}

QIcon findIcon(Handle handle)
{
    return icons.value(handle);
}
