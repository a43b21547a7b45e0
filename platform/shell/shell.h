#pragma once

#include "platform/toolkit/handles.h"

#include <QtEndian>

#include <array>
#include <cstdint>

// The tray and the browser, behind calls shaped like the Windows shell's. Texts are in the ANSI code page (ansi.h).
namespace shell {

inline constexpr std::int32_t NIM_ADD = 0;
inline constexpr std::int32_t NIM_MODIFY = 1;

inline constexpr std::int32_t NIF_MESSAGE = 1;
inline constexpr std::int32_t NIF_ICON = 2;
inline constexpr std::int32_t NIF_TIP = 4;

inline constexpr std::int32_t WM_MOUSEMOVE = 0x200;
inline constexpr std::int32_t SW_SHOWNORMAL = 1;

template <typename Character>
struct NOTIFYICONDATA {
    qint32_le cbSize;
    qint32_le hWnd;
    qint32_le uID;
    qint32_le uFlags;
    qint32_le uCallbackMessage;
    qint32_le hIcon;
    std::array<Character, 64> szTip;
};

using AnsiTrayRecord = NOTIFYICONDATA<char>;
static_assert(sizeof(AnsiTrayRecord) == 88);

// Adds or modifies the icon that hWnd and uID name together. False if there is no tray, or the record is refused.
// No callback message is ever sent: no window here would handle it.
bool Shell_NotifyIconA(std::int32_t message, const AnsiTrayRecord* record);

// Opens an address in the browser; "open" is the only verb. False if nothing could be started.
bool ShellExecuteA(Handle owner, const char* verb, const char* file, const char* parameters, const char* directory,
                   std::int32_t showCommand);

} // namespace shell
