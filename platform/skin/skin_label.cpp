/*
 * Makes a fitted label with a font of its own, set at construction.
 */
#include "skin_label.h"

#include "platform/toolkit/fonts.h"

SkinLabel::SkinLabel(const QString& caption)
    : FittedLabel(caption)
{
    QFont font(fontFamilies({"MS Sans Serif"}));
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Normal);
    setFont(font);
}
