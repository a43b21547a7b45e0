/*
 * Connects the main window's buttons and menu items to playback, web pages, the about window and
 * the program's end. The constructor only attaches the handlers; start then runs Load, which
 * applies the skin and fills both lists, before the window is centred and shown. Playback reads
 * its choice from those lists, whose names come from the same arrays that the catalogue searches.
 */
#include "form1.h"

#include "about/form2.h"
#include "module1.h"
#include "platform/apply_skin.h"
#include "platform/build_settings.h"
#include "platform/open_web_address.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/message_box.h"
#include "platform/toolkit/uncaught_errors.h"
#include "playback_commands.h"

namespace {

constexpr auto farewellTitle = "مكتبة Velmarin للمعلومات الدينية";
constexpr auto farewellPrompt = "Velmarin يتمنى لكم الفائدة ويسألكم الدعاء";

void showAboutWindow()
{
    static Form2 instance;
    instance.show();
}

} // namespace

Form1::Form1()
{
    onClick(Command1, [this] { Command1_Click(); });
    onClick(Command2, [this] { Command2_Click(); });
    onClick(Command3, [this] { Command3_Click(); });
    onClick(Command4, [this] { Command4_Click(); });
    onClick(Command5, [this] { Command5_Click(); });
    onClick(Command6, [this] { Command6_Click(); });
    onClick(Command7, [this] { Command7_Click(); });
    onClick(Command8, [this] { Command8_Click(); });
    onClick(mnAbout, [this] { mnAbout_Click(); });
    onClick(mnExit, [this] { mnExit_Click(); });
}

void Form1::start()
{
    // Loading comes before centring because the skin's frame adds to the window's size. It goes
    // through runHandler so that an error here is reported like one in a click.
    runHandler(this, [this] { Load(); });
    centreOnScreen();
    show();
}

void Form1::Load()
{
    Module1::addTrayIcon(*this);
    applySkin(*this, *Skin1);
    for (const QStringView name : suraList)
        Combo1->append(name);
    for (const Reciter& reciter : reciterList)
        Combo2->append(reciter.name);
}

void Form1::Command1_Click()
{
    // These read the list whenever they are called, not once at the click, so a later call sees
    // what the user has typed since.
    const TextSource reciterText = [this] { return Combo2->currentText(); };
    const TextSource suraText = [this] { return Combo1->currentText(); };
    playRecitation(*RealAudio1, reciterText, suraText);
}

void Form1::Command2_Click()
{
    pauseRecitation(*RealAudio1);
}

void Form1::Command3_Click()
{
    stopRecitation(*RealAudio1);
}

void Form1::Command4_Click()
{
    openWebAddress(*this, librarySite);
}

void Form1::Command5_Click()
{
    showAboutWindow();
}

void Form1::Command6_Click()
{
    openWebAddress(*this, mainSite);
}

void Form1::Command7_Click()
{
    openWebAddress(*this, seminarySite);
}

void Form1::Command8_Click()
{
    // Returns however the box is closed, so the program ends even if OK was not pressed.
    showMessageBox(this, farewellTitle, farewellPrompt);
    endProgram();
}

void Form1::mnAbout_Click()
{
    showAboutWindow();
}

void Form1::mnExit_Click()
{
    // No destructors or exit handlers run, so anything that must be kept has to be stored before
    // this.
    endProgram();
}
