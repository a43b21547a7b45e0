/*
 * Converts text to and from one ANSI code page, which is chosen at compile time.
 */
#include "ansi.h"

#include <QStringConverter>

namespace {

#ifdef Q_OS_WIN
constexpr auto codePage = QStringConverter::System;
#else
// QStringConverter has no constant for this one. Finding it by name takes a Qt built with ICU.
constexpr auto codePage = "windows-1256";
#endif

} // namespace

QByteArray toAnsi(QStringView text)
{
    return QStringEncoder(codePage).encode(text);
}

QString fromAnsi(QByteArrayView text)
{
    return QStringDecoder(codePage).decode(text);
}
