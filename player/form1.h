#pragma once

#include "form1_design.h"

// The player window.
class Form1 : public Form1Design {
public:
    Form1();

    // Runs Load while the window is still hidden, then shows it in the centre of the screen.
    void start();

private:
    void Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void mnAbout_Click();
    void mnExit_Click();
};
