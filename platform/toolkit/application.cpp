#include "application.h"

#include "fitted_text.h"

#include <array>
#include <string>

namespace {

// The toolkit keeps referring to these.
std::string programName = "quran-player";
std::array<char*, 2> argumentList{programName.data(), nullptr};
int argumentCount = 1;

} // namespace

Application::Application()
    : QApplication(argumentCount, argumentList.data())
{
    // The skin is drawn over this style, and the controls' places leave no room for the desktop's font.
    setStyle("Fusion");
    QFont interfaceFont(arabicFontFamily);
    interfaceFont.setPointSizeF(9);
    setFont(interfaceFont);
    setDesktopFileName("quran-player");
}

void endProgram(int exitStatus)
{
    std::_Exit(exitStatus);
}
