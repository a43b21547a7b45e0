#pragma once

#include "platform/skin/skin.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/form.h"

// The About window's controls, without their behaviour. Those that no handler needs go by their object names alone.
class Form2Design : public Form {
public:
    Form2Design();

    // Where the client area opens, in twips from the top-left corner of the screen.
    static constexpr int storedLeft = 4050;
    static constexpr int storedTop = 3585;

    PictureBox* Pictuer1;
    Skin* Skin1;
};
