/*
 * Lays out a picture beside a framed column of captions, then creates the skin, which changes
 * nothing until its invoke() is given this window's handle.
 */
#include "form2_design.h"

#include "platform/build_settings.h"
#include "platform/skin/skin_label.h"

Form2Design::Form2Design()
    : Form("Form2", "نبذة عن البرنامج", 3930, 2430, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // Container, name, {left, top, width, height} in twips, tab index, contents.
    // clang-format off
    Pictuer1     = add<PictureBox>(client, "Pictuer1",   { 120,  120, 1575, 2295}, 9, programPicture(), "موقع Brightleaf");
    // The labels' left and top count from this frame's corner, not the window's: SkinLabel6 at 120
    // stands about 1800 + 120 = 1920 from the client area's left, clear of the picture, which ends
    // at 1695.
    auto* Frame2 = add<Frame>     (client, "Frame2",     {1800,    0, 2055, 2415}, 0);

                   add<SkinLabel> (Frame2, "SkinLabel1", { 360,  240, 1455,  255}, 1, "برنامج: القرآن الكريم");
                   add<SkinLabel> (Frame2, "SkinLabel2", { 600,  600,  975,  255}, 2, "برمجة وإعداد");
                   add<SkinLabel> (Frame2, "SkinLabel3", { 360,  840, 1575,  255}, 3, "الشيخ Toviel Velmarin");
                   add<SkinLabel> (Frame2, "SkinLabel4", { 480, 1080, 1215,  255}, 4, "Varnholt - البحرين");
                   add<SkinLabel> (Frame2, "SkinLabel5", { 240, 1320, 1695,  255}, 5, "انتاج: 1/محرم/1429هج");
                   add<SkinLabel> (Frame2, "SkinLabel6", { 120, 1560, 1815,  255}, 6, "الموافق: 10/يناير/2008م");
                   add<SkinLabel> (Frame2, "SkinLabel7", { 120, 1800, 1815,  255}, 7, "راسلنا على العنوان التالي");
                   add<SkinLabel> (Frame2, "SkinLabel8", { 120, 2040, 1815,  255}, 8, makerEmail.toString());
    // clang-format on

    Pictuer1->setCursor(Qt::WhatsThisCursor);
    // Changes a copy of the palette and sets it back, so the frame's other colours stay as they
    // were.
    QPalette frameColours = Frame2->palette();
    frameColours.setColor(QPalette::WindowText, QColor(0, 64, 0));
    Frame2->setPalette(frameColours);
    // The window is the skin's parent and deletes it. Loading throws a Failure if the style sheet
    // cannot be opened.
    Skin1 = new Skin(this, "Skin1", "Green-skin");
}
