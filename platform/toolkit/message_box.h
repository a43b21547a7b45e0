#pragma once

#include <QString>

class QWidget;

// An application-modal box with one OK button and no icon. Returns once it is closed, by whatever means.
void showMessageBox(QWidget* owner, const QString& title, const QString& prompt);
