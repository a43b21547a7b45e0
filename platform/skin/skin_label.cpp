#include "skin_label.h"

#include "platform/toolkit/fitted_text.h"

SkinLabel::SkinLabel(const QString& caption)
    : FittedLabel(caption)
{
    QFont font(QStringList{"MS Sans Serif", arabicFontFamily});
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Normal);
    setFont(font);
}
