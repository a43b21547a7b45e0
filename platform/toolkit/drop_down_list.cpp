#include "drop_down_list.h"

#include "fitted_text.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>

DropDownList::DropDownList(const QString& prompt)
{
    setLayoutDirection(Qt::RightToLeft);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setItemDelegate(new QStyledItemDelegate(this)); // the default one ignores the skin
    view()->setTextElideMode(Qt::ElideNone);
    lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); // Latin names too
    setEditText(prompt);

    // On Linux a screen reader is given the list's text for its name, so the prompt has to reach it another way too.
    setAccessibleName(prompt);
    setAccessibleDescription(prompt);
    lineEdit()->setAccessibleName(prompt);
    view()->setAccessibleName(prompt);

    connect(this, &QComboBox::currentIndexChanged, this, &DropDownList::fitFontToText);
}

void DropDownList::append(QStringView item)
{
    // The toolkit selects the first item that a list is given.
    const int selection = currentIndex();
    const QString text = currentText();
    addItem(item.toString());
    if (currentIndex() != selection) {
        setCurrentIndex(selection);
        setEditText(text);
    }
}

void DropDownList::showEvent(QShowEvent* event)
{
    QComboBox::showEvent(event);
    if (event->spontaneous())
        return;
    fitFontToText();
    if (window()->focusWidget() == this)
        lineEdit()->selectAll(); // so that typing replaces the prompt, as it does after Tab
}

// Fits the prompt or the picked item. Typed text may be of any length, and scrolls instead.
void DropDownList::fitFontToText()
{
    if (!isVisible())
        return;
    constexpr int caretAndMargins = 6;
    const QString text = currentText();
    const QSize field = lineEdit()->size();
    QFont unfitted = font();
    unfitted.setPointSizeF(unfitted.pointSizeF()); // or the field would take the size for an inherited one
    lineEdit()->setFont(shrinkUntil(unfitted, [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        const int baseline = (field.height() - metrics.height() + 1) / 2 + metrics.ascent();
        const QRectF ink = inkOf(text, candidate, devicePixelRatio()).translated(0, baseline);
        return metrics.horizontalAdvance(text) + caretAndMargins <= field.width() && ink.top() >= 0 &&
               ink.bottom() <= field.height();
    }));
}

// A style sheet can only take the arrow from an image, which would blur when scaled.
void DropDownList::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRectF button = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().text(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.translate(button.center());
    painter.drawPolyline(QPolygonF({{-3, -1.5}, {0, 1.5}, {3, -1.5}}));
}

// In place of the toolkit's own menu, which is in English.
void DropDownList::contextMenuEvent(QContextMenuEvent* event)
{
    QLineEdit* field = lineEdit();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction("قص", field, &QLineEdit::cut)->setEnabled(field->hasSelectedText());
    menu->addAction("نسخ", field, &QLineEdit::copy)->setEnabled(field->hasSelectedText());
    menu->addAction("لصق", field, &QLineEdit::paste);
    menu->addAction("تحديد الكل", field, &QLineEdit::selectAll);
    menu->popup(event->globalPos());
}
