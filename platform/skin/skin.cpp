/*
 * Reads a style sheet from the resources once, and applies it with a frame to the window that
 * invoke() is given. From then on it filters that window's events, to frame its dialogs too.
 */
#include "skin.h"

#include "platform/toolkit/handles.h"
#include "window_frame.h"

#include <QChildEvent>
#include <QDialog>
#include <QFile>

Skin::Skin(QObject* parent, const char* name, const QString& storedSkin)
    : QObject(parent)
{
    setObjectName(name);
    QFile file(QString(":/%1.qss").arg(storedSkin));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("تعذّر تحميل مظهر النافذة.");
    m_styleSheet = QString::fromUtf8(file.readAll());
}

void Skin::invoke(Member member, const Argument& argument)
{
    if (member != applyMember)
        throw unknownMember(member);
    QWidget* window = findWindow(expect<Handle>(argument));
    if (!window)
        throw Failure("النافذة المطلوبة غير موجودة.");

    window->setStyleSheet(m_styleSheet);
    WindowFrame::putAround(*window);
    // Qt keeps one entry per filter object, so applying the skin again does not double it.
    window->installEventFilter(this);
}

bool Skin::eventFilter(QObject* /*window*/, QEvent* event)
{
    // ChildAdded would come too early: the child is still under construction then, and the cast to
    // QDialog would fail. The style sheet needs no help, as children inherit it.
    if (event->type() == QEvent::ChildPolished) {
        if (auto* box = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child()))
            WindowFrame::putAround(*box);
    }
    return false;
}
