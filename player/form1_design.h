#pragma once

#include "platform/skin/skin.h"
#include "platform/stream/streaming_component.h"
#include "platform/toolkit/controls.h"
#include "platform/toolkit/drop_down_list.h"
#include "platform/toolkit/form.h"

// The player window's controls, without their behaviour. Those that no handler needs go by their object names alone.
class Form1Design : public Form {
public:
    DropDownList* Combo1;    // suras
    DropDownList* Combo2;    // reciters
    CommandButton* Command1; // Play
    CommandButton* Command2; // Pause
    CommandButton* Command3; // Stop
    CommandButton* Command4; // library site
    CommandButton* Command5; // About
    CommandButton* Command6; // main site
    CommandButton* Command7; // seminary site
    CommandButton* Command8; // Exit
    StreamingComponent* RealAudio1;
    Skin* Skin1;
    QAction* mnExit;
    QAction* mnAbout;

protected:
    Form1Design();
};
