#pragma once

#include <QStringView>

class QWidget;

// Asks for the address in the user's browser, and says nothing if there is none.
void openWebAddress(QWidget& owner, QStringView address);
