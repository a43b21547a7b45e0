#include "form1_design.h"

#include "platform/skin/skin_label.h"
#include "platform/toolkit/menu_shortcut.h"

#include <QLayout>
#include <QMenuBar>

namespace {

// Adds a menu that holds one item, and returns the item.
QAction* addMenu(QMenuBar& bar, const char* name, const QString& caption, const char* itemName, const QString& item)
{
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(name);
    QAction* action = menu->addAction(item);
    action->setObjectName(itemName);
    return action;
}

} // namespace

Form1Design::Form1Design()
    : Form("Form1", "برنامج القرآن الكريم", 3975, 4245, Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // Container, name, {left, top, width, height} in twips, tab index, texts. The topmost control comes first.
    // clang-format off
    auto* Frame1 = add<Frame>             (client, "Frame1",     { 120,    0, 3735, 2175},  0);
    auto* Frame4 = add<Frame>             (client, "Frame4",     { 120, 3480, 3735,  735}, 11);
                   add<SkinLabel>         (client, "SkinLabel1", {1080,  240, 1575,  255},  8, "بسم الله الرحمن الرحيم");
    auto* Frame2 = add<Frame>             (client, "Frame2",     { 120, 2160, 3735, 1335},  2);

                   add<SkinLabel>         (Frame1, "SkinLabel4", {1200,  240, 1575,  255}, 12, "بِسْمِ اللّهِ الرَّحْمَنِ الرَّحِيمِ");
    Command3     = add<CommandButton>     (Frame1, "Command3",   {2520, 1800,  975,  255},  6, "إيقاف");
    Command2     = add<CommandButton>     (Frame1, "Command2",   {2520, 1560,  975,  255},  5, "إيقاف مؤقت");
    Combo2       = add<DropDownList>      (Frame1, "Combo2",     { 240, 1680, 1815,  315},  4, "اختر المقرىء");
    Command1     = add<CommandButton>     (Frame1, "Command1",   {2520, 1320,  975,  255},  3, "تشغيل");
    Combo1       = add<DropDownList>      (Frame1, "Combo1",     { 240, 1320, 1815,  315},  1, "اختر السورة الكريمة");
                   add<SkinLabel>         (Frame1, "SkinLabel3", { 120,  600, 3495,  255},  9, "وَإِذَا قُرِئَ الْقُرْآنُ فَاسْتَمِعُواْ لَهُ وَأَنصِتُواْ لَعَلَّكُمْ تُرْحَمُونَ");
                   add<SkinLabel>         (Frame1, "SkinLabel2", { 600,  960, 2535,  255}, 10, "حدد السورة والمقرىء ثم اختر تشغيل");

    Command8     = add<CommandButton>     (Frame4, "Command8",   { 120,  240,  615,  375}, 17, "خروج");
    Command7     = add<CommandButton>     (Frame4, "Command7",   { 840,  240,  615,  375}, 16, "الحوزة");
    Command6     = add<CommandButton>     (Frame4, "Command6",   {2280,  240,  615,  375}, 15, "الموقع");
    Command5     = add<CommandButton>     (Frame4, "Command5",   {3000,  240,  615,  375}, 14, "نبذة");
    Command4     = add<CommandButton>     (Frame4, "Command4",   {1560,  240,  615,  375}, 13, "المكتبة");

    RealAudio1   = add<StreamingComponent>(Frame2, "RealAudio1", { 120,  240, 3495,  975},  7);
    // clang-format on
    applyTabOrder();
    RealAudio1->setFocusHeir(Command2); // so that Space resumes and pauses in turn

    Command8->setToolTip("Velmarin يقول: رافقتك السلامة");
    Command7->setToolTip("طلب العلم فريضة");
    Command6->setToolTip("لا تبخل علينا بزيارتك");
    Command5->setToolTip("حول البرنامج والمبرمج");
    Command4->setToolTip("الكتاب خير جليس");
    Command4->setCursor(Qt::WhatsThisCursor);
    Frame2->setLayoutDirection(Qt::RightToLeft);
    Skin1 = new Skin(this, "Skin1", "Green-skin");

    auto* menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    layout()->setMenuBar(menuBar);
    mnExit = addMenu(*menuBar, "mnFile", "ملف", "mnExit", "خروج");
    mnAbout = addMenu(*menuBar, "mnHelp", "نبذة", "mnAbout", "حول البرنامج");
    setMenuShortcut(*mnExit, *this, Qt::Key_E, u'ث');
    setMenuShortcut(*mnAbout, *this, Qt::Key_H, u'ا');
}
