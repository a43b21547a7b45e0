#include "application.h"

#include "fonts.h"

#include <QFont>

#include <array>
#include <string>

namespace {

// The toolkit keeps referring to these.
std::string programName = "quran-player";
#ifdef Q_OS_WIN
// FreeType, as on Linux, so that the small vowelled text comes out the same whichever Windows draws it.
std::string platformOption = "-platform";
std::string platform = "windows:fontengine=freetype";
std::array<char*, 4> argumentList{programName.data(), platformOption.data(), platform.data(), nullptr};
#else
std::array<char*, 2> argumentList{programName.data(), nullptr};
#endif
int argumentCount = static_cast<int>(argumentList.size()) - 1;

} // namespace

Application::Application()
    : QApplication(argumentCount, argumentList.data())
{
    // The skin is drawn over this style, and the controls' places leave no room for the desktop's font.
    setStyle("Fusion");
    loadBuiltInFonts();
    QFont interfaceFont(fontFamilies());
    interfaceFont.setPointSizeF(9);
    setFont(interfaceFont);
    setDesktopFileName("quran-player");
}

void endProgram(int exitStatus)
{
    std::_Exit(exitStatus);
}
