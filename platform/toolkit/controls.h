#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// One line of text that is never clipped or elided: it shrinks instead. Centred unless told otherwise.
class FittedLabel : public QLabel {
    Q_OBJECT
public:
    explicit FittedLabel(const QString& caption = {});

protected:
    void paintEvent(QPaintEvent*) override;
};

// A push button whose caption is fitted like a FittedLabel's.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A bordered box that hides whatever lies under it.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame() { setAutoFillBackground(true); }
};

// A picture at its own size, in the top-left corner of a border.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    PictureBox(const QPixmap& picture, const QString& tooltip);

signals:
    // A double click counts as one click.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
