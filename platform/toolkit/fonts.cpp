/*
 * Picks font families by platform, with one compile-time constant deciding whether the built-in
 * faces or the system's come first.
 */
#include "fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace {

#ifdef Q_OS_WIN
constexpr bool hasBuiltInFonts = true;
#else
constexpr bool hasBuiltInFonts = false;
#endif

} // namespace

void loadBuiltInFonts()
{
    for (const QFileInfo& file : QDir(":/fonts").entryInfoList(QDir::Files))
        QFontDatabase::addApplicationFont(file.filePath());
}

QString latinFontFamily()
{
    return hasBuiltInFonts ? "DejaVu Sans" : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QStringList fontFamilies(const QStringList& systemFamilies)
{
    // The order matters: letters missing from the first family are taken from a later one.
    if (hasBuiltInFonts)
        return QStringList{arabicFontFamily, latinFontFamily()} + systemFamilies;
    return systemFamilies + QStringList{arabicFontFamily};
}
