#include "message_box.h"

#include "controls.h"

#include <QDialog>
#include <QVBoxLayout>

void showMessageBox(QWidget* owner, const QString& title, const QString& prompt)
{
    QDialog box(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setWindowTitle(title);

    auto* text = new QLabel(prompt);
    text->setTextFormat(Qt::PlainText);
    text->setMargin(10); // for marks that reach beyond their line

    auto* ok = new CommandButton("موافق");
    ok->setFixedSize(76, 26);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addStrut(260); // room for a title as long as the prompt
    layout->addWidget(text, 0, Qt::AlignCenter);
    layout->addWidget(ok, 0, Qt::AlignCenter);

    // The owner's skin frames the box as it is polished, which must come before it has a native window.
    box.ensurePolished();
    box.exec();
}
