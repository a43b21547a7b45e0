/*
 * Opens a web address through the shell call, after converting it and the verb to the ANSI code
 * page.
 */
#include "open_web_address.h"

#include "platform/shell/ansi.h"
#include "platform/shell/shell.h"

void openWebAddress(QWidget& owner, QStringView address)
{
    const Handle handle = windowHandle(owner);
    const QByteArray file = toAnsi(address);
    const QByteArray verb = toAnsi(u"open");
    shell::ShellExecuteA(handle, verb.constData(), file.constData(), nullptr, nullptr, shell::SW_SHOWNORMAL);
}
