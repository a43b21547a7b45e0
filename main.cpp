#include "platform/toolkit/application.h"
#include "platform/toolkit/uncaught_errors.h"
#include "player/form1.h"

int main(int, char**)
{
    Application application;
    runHandler(nullptr, [] { (new Form1)->start(); }); // a form deletes itself when it is closed

    // Taking things down in order could wait on a name lookup or a sound server that hangs, with no window to show it.
    QObject::connect(&application, &Application::lastWindowClosed, [] { endProgram(); });
    endProgram(Application::exec());
}
