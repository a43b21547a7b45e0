#pragma once

#include <QAction>

// Gives a menu item the shortcut Ctrl+letter, working wherever the focus is in the item's window. The toolkit's own
// shortcuts do not: an edit field keeps Ctrl+E for itself, an open list or menu keeps every key, and with only an
// Arabic layout the key has no Latin letter at all. So the same key's Arabic letter is given too.
void setMenuShortcut(QAction& item, QWidget& window, Qt::Key latinLetter, QChar arabicLetter);
