#pragma once

#include <QApplication>

#include <cstdlib>

// The toolkit as this program wants it. It is never shown the command line, whose options it would obey.
class Application : public QApplication {
public:
    Application();
};

// Ends the process on the spot: no window is unloaded and no download is waited for.
[[noreturn]] void endProgram(int exitStatus = EXIT_SUCCESS);
