/*
 * Helpers for tests that open real windows: a main function that creates the Application before
 * the test object, and lookups of controls and windows by object name.
 */
#pragma once

#include "platform/toolkit/application.h"

#include <QTest>
#include <QWidget>

// QTEST_MAIN, but with the toolkit set up as the program sets it up.
#define WINDOW_TEST_MAIN(TestClass)                                                                                    \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        const Application application;                                                                                 \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// Searches the whole tree below the window. A missing name or a wrong type ends the test program,
// so callers can use the result without checking it.
template <typename Control = QWidget>
Control* child(const QObject& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control)
        qFatal("no control is named %s", qPrintable(name));
    return control;
}

inline QWidgetList shownWindows(const QString& name)
{
    QWidgetList windows = QApplication::topLevelWidgets();
    // Qt also lists top-level widgets that are hidden, so a window that was closed but not deleted
    // has to be filtered out.
    windows.removeIf([&](const QWidget* window) { return window->objectName() != name || window->isHidden(); });
    return windows;
}
