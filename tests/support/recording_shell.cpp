/*
 * Takes the place of the shell functions in tests: it notes the request in the recorded lists and
 * reports failure.
 */
#include "recording_shell.h"

bool shell::Shell_NotifyIconA(std::int32_t message, const AnsiTrayRecord* record)
{
    // Copies the bytes, so that later changes to the caller's record do not reach the recording.
    recorded::trayCalls.append({message, QByteArray(reinterpret_cast<const char*>(record), sizeof *record)});
    return false;
}

bool shell::ShellExecuteA(Handle owner, const char* verb, const char* file, const char* parameters,
                          const char* directory, std::int32_t showCommand)
{
    if (qstrcmp(verb, "open") != 0 || parameters || directory || showCommand != 1)
        qFatal("not a plain request to open an address");
    recorded::browserCalls.append({findWindow(owner), file});
    return false;
}
