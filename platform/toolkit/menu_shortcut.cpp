/*
 * Watches the whole application's events for one key combination and triggers the menu item
 * itself. A press first arrives as a shortcut override, which is accepted and stopped here, and
 * then as a key press, which does the work. Each filter is a child of its menu item and goes when
 * the item does.
 */
#include "menu_shortcut.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class ShortcutFilter : public QObject {
public:
    ShortcutFilter(QAction& item, QWidget& window, Qt::Key latinLetter, QChar arabicLetter)
        : QObject(&item)
        , m_item(item)
        , m_window(window)
        , m_latinLetter(latinLetter)
        , m_arabicLetter(arabicLetter)
    {
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        // Receivers that are not widgets, such as the native window that gets the key first,
        // become null here and are let through.
        if (!matches(*static_cast<QKeyEvent*>(event)) || !isInWindow(qobject_cast<QWidget*>(receiver)))
            return false;

        // Accepting the override takes the key away from the toolkit's shortcuts, and brings it back as a key press.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            // An open list or menu is closed before the item acts.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            m_item.trigger();
        }
        return true;
    }

private:
    bool matches(const QKeyEvent& key) const
    {
        // The modifiers must be exactly Ctrl, so Ctrl+Shift does not match.
        return key.modifiers() == Qt::ControlModifier &&
               (key.key() == m_latinLetter || key.key() == m_arabicLetter.unicode());
    }

    bool isInWindow(const QWidget* widget) const
    {
        // Climbs from a popup, through any menus it is nested in, to the window it was opened
        // from.
        while (widget && widget->window()->windowType() == Qt::Popup)
            widget = widget->window()->parentWidget();
        return widget && widget->window() == &m_window;
    }

    QAction& m_item;
    QWidget& m_window;
    Qt::Key m_latinLetter;
    QChar m_arabicLetter;
};

} // namespace

void setMenuShortcut(QAction& item, QWidget& window, Qt::Key latinLetter, QChar arabicLetter)
{
    item.setShortcut(Qt::CTRL | latinLetter);
    QApplication::instance()->installEventFilter(new ShortcutFilter(item, window, latinLetter, arabicLetter));
}
