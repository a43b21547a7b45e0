/*
 * Builds a window round a client widget of fixed size, in which controls are placed by hand. The
 * layout holds the client and sizes the window to suit, so a frame or menu bar makes the window
 * larger and leaves the client as it was. Controls enter through adopt, which files them by tab
 * index, and applyTabOrder later turns that map into the focus chain.
 */
#include "form.h"

#include <QIcon>
#include <QScreen>
#include <QVBoxLayout>

namespace {

bool takesFocus(const QWidget* widget)
{
    return widget->focusPolicy() & Qt::TabFocus;
}

} // namespace

QPixmap programPicture()
{
    return QPixmap(":/program-picture.ico", "ico");
}

Form::Form(const char* name, const QString& caption, int clientWidth, int clientHeight, Qt::WindowFlags titleButtons)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | titleButtons)
    , client(new QWidget)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(programPicture());
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_AlwaysShowToolTips);

    client->setFixedSize(fromTwips(clientWidth), fromTwips(clientHeight));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(client);
}

void Form::centreOnScreen()
{
    // An unshown window has not settled its size yet; without these two steps the centre would be
    // worked out from a stale one.
    ensurePolished();
    layout()->activate();
    move(screen()->geometry().center() - rect().center());
}

void Form::moveClientAreaTo(int left, int top)
{
    ensurePolished();
    layout()->activate();
    // Taking off the client's offset puts the client area, not the frame, at the point: 1500 twips
    // are 100 pixels, so with the client 4 pixels in, the window goes to 96.
    move(screen()->geometry().topLeft() + QPoint(fromTwips(left), fromTwips(top)) - client->pos());
}

void Form::onClick(QAction* menuItem, const std::function<void()>& handler)
{
    connect(menuItem, &QAction::triggered, this, [this, handler] { runHandler(this, handler); });
}

void Form::applyTabOrder()
{
    // The map is sorted by key, so these come in tab order.
    const QWidgetList controls = m_controlsByTabIndex.values();
    QWidgetList stops;
    for (QWidget* control : controls) {
        if (takesFocus(control)) {
            stops << control;
            continue;
        }
        // A component's own buttons stand at the component's place in the order.
        for (QWidget* inner : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // An inner widget that was added as a control keeps its own tab index and is not
            // listed twice.
            if (takesFocus(inner) && !controls.contains(inner))
                stops << inner;
        }
    }
    for (qsizetype i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
    // Needs at least one control that takes the focus.
    stops.first()->setFocus();
}

void Form::adopt(QWidget& control, QWidget* container, const char* name, Place place, int tabIndex)
{
    control.setParent(container);
    control.setObjectName(name);
    control.setGeometry(fromTwips(place.left), fromTwips(place.top), fromTwips(place.width), fromTwips(place.height));
    control.lower();
    // Indexes must differ within a form: a second control with the same one would replace the
    // first here and drop out of the tab order.
    m_controlsByTabIndex.insert(tabIndex, &control);
}
