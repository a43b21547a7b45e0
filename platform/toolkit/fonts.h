#pragma once

#include <QStringList>

// The face that best fits vowelled text into a line of 17 pixels. It has no Latin letters.
inline constexpr auto arabicFontFamily = "Noto Naskh Arabic UI";

// Windows has no such face, so there the program carries it, and a Latin one with it. Elsewhere this does nothing.
void loadBuiltInFonts();

QString latinFontFamily();
// The families to draw with. The system's font of the given name, if any, gives way only to built-in ones.
QStringList fontFamilies(const QStringList& systemFamilies = {});
