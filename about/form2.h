#pragma once

#include "form2_design.h"

#include <QPointer>

// The About window. The instance outlives the window, which is built when it is shown and discarded when it is closed.
class Form2 {
public:
    // Not modal and without an owner. Brings the window to the front if it is open already.
    void show();

private:
    void build();
    void Load();
    void Pictuer1_Click();

    QPointer<Form2Design> m_window;
};
