#pragma once

#include <QComboBox>

// An editable right-to-left list whose text changes only when the user picks or types, and stays exactly as typed.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    // The prompt is the first text, and the list's name for screen readers.
    explicit DropDownList(const QString& prompt);

    // Appends an item, leaving the text and the selection as they are.
    void append(QStringView item);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void fitFontToText();
};
