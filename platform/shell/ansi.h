#pragma once

#include <QByteArray>
#include <QString>

// The shell takes its texts in the ANSI code page: the system's on Windows, Arabic (1256) elsewhere.
QByteArray toAnsi(QStringView text);
QString fromAnsi(QByteArrayView text);
