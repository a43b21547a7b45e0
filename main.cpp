#include "application.h"
#include "form1.h"
#include "uncaught_errors.h"

int main(int, char**)
{
    Application application;
    runHandler(nullptr, [] { (new Form1)->start(); }); // a form deletes itself when it is closed
    // Tearing the toolkit down would wait for any host name that is still being looked up.
    endProgram(Application::exec());
}
