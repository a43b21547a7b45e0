#include "module1.h"

#include "platform/shell/ansi.h"

#include <string>

namespace Module1 {

TrayRecord trayRecord{};

namespace {

constexpr QStringView tooltip = u"برنامج القرآن الكريم";

// Left-aligned: cut if too long, padded with spaces if too short.
template <typename Character, std::size_t length>
void store(std::array<Character, length>& field, const std::basic_string<Character>& text)
{
    field.fill(' ');
    text.copy(field.data(), length);
}

template <typename To, typename From>
shell::NOTIFYICONDATA<To> convert(const shell::NOTIFYICONDATA<From>& from, const std::basic_string<To>& tip)
{
    shell::NOTIFYICONDATA<To> to{from.cbSize, from.hWnd, from.uID, from.uFlags, from.uCallbackMessage, from.hIcon, {}};
    store(to.szTip, tip);
    return to;
}

void notifyShell(std::int32_t message)
{
    const auto& tip = trayRecord.szTip;
    const shell::AnsiTrayRecord copy = convert(trayRecord, toAnsi({tip.data(), std::ssize(tip)}).toStdString());
    shell::Shell_NotifyIconA(message, &copy);
    trayRecord = convert(copy, fromAnsi({copy.szTip.data(), std::ssize(copy.szTip)}).toStdU16String());
}

} // namespace

void addTrayIcon(QWidget& window)
{
    trayRecord.cbSize = sizeof(shell::AnsiTrayRecord);
    trayRecord.hWnd = windowHandle(window);
    trayRecord.uID = 1;
    trayRecord.uFlags = shell::NIF_MESSAGE | shell::NIF_ICON | shell::NIF_TIP;
    trayRecord.uCallbackMessage = shell::WM_MOUSEMOVE;
    trayRecord.hIcon = iconHandle(window.windowIcon());
    store(trayRecord.szTip, tooltip.toString().toStdU16String() + u'\0');

    notifyShell(shell::NIM_ADD);
    notifyShell(shell::NIM_MODIFY);
}

} // namespace Module1
