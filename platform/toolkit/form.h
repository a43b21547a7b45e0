#pragma once

#include "uncaught_errors.h"

#include <QAction>
#include <QMap>
#include <QWidget>

// Windows are designed in twips, 15 to the device-independent pixel.
constexpr int fromTwips(int twips)
{
    return twips / 15;
}

// In twips, from the top-left corner of the container.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

QPixmap programPicture();

// A window with a client area of fixed size, and controls at fixed places in it. The menu bar and the skin's frame lie
// outside that area. Closing the window destroys it, with all that it holds.
class Form : public QWidget {
    Q_OBJECT
public:
    QWidget* const client;

    void centreOnScreen();
    // In twips, from the top-left corner of the screen.
    void moveClientAreaTo(int left, int top);

    // Handlers are attached through these two, so that an error in one is reported.
    template <typename Control>
    void onClick(Control* control, const std::function<void()>& handler)
    {
        connect(control, &Control::clicked, this, [this, handler] { runHandler(this, handler); });
    }
    void onClick(QAction* menuItem, const std::function<void()>& handler);

protected:
    Form(const char* name, const QString& caption, int clientWidth, int clientHeight, Qt::WindowFlags titleButtons);

    // Makes a control from the arguments that follow its tab index. It lies below those added before it.
    template <typename Control, typename... Arguments>
    Control* add(QWidget* container, const char* name, Place place, int tabIndex, const Arguments&... arguments)
    {
        auto* control = new Control(arguments...);
        adopt(*control, container, name, place, tabIndex);
        return control;
    }

    // Once all controls are there: chains those that take the focus by their tab indexes, and gives it to the first.
    void applyTabOrder();

private:
    void adopt(QWidget& control, QWidget* container, const char* name, Place place, int tabIndex);

    QMap<int, QWidget*> m_controlsByTabIndex;
};
