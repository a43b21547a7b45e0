#pragma once

#include "platform/toolkit/controls.h"

// A line of text in the skin's colours and the labels' own font.
class SkinLabel : public FittedLabel {
    Q_OBJECT
public:
    explicit SkinLabel(const QString& caption);
};
