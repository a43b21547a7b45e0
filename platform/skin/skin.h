#pragma once

#include "platform/toolkit/dispatch.h"

#include <QObject>

// The skin component: gives the window whose handle it is passed the look of a stored skin, and a frame.
// The message boxes that the window owns get the same.
class Skin : public QObject, public Dispatch {
    Q_OBJECT
public:
    static constexpr Member applyMember = 0x60020006; // the only one; its argument is a window handle

    // The stored skin is the style sheet of that name in resources/.
    Skin(QObject* parent, const char* name, const QString& storedSkin);

    void invoke(Member member, const Argument& argument) override;

protected:
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    QString m_styleSheet;
};
