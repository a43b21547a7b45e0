/*
 * Carries out the Windows shell's tray and launch calls with Qt. A tray record is checked, and its
 * window handle and identifier are joined into an object name, under which the icon is kept among
 * the application's children. Only the fields that the record's flags mark are then copied to it.
 */
#include "shell.h"

#include "ansi.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QUrl>

namespace shell {
namespace {

// Some trays stretch whatever they are given to a square.
QIcon paddedToSquare(const QIcon& icon)
{
    constexpr int side = 128;
    QPixmap square(side, side);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    icon.paint(&painter, square.rect());
    // Returning makes an icon from the pixmap before the painter's destructor would run, so the
    // painting has to end here.
    painter.end();
    return square;
}

void describe(QSystemTrayIcon& trayIcon, const AnsiTrayRecord& record)
{
    if (record.uFlags & NIF_ICON)
        trayIcon.setIcon(paddedToSquare(findIcon(record.hIcon)));
    // The tip ends at the first null, or fills the whole array if it has none.
    if (record.uFlags & NIF_TIP)
        trayIcon.setToolTip(fromAnsi({record.szTip.data(), std::ssize(record.szTip)}).section(QChar::Null, 0, 0));
}

} // namespace

bool Shell_NotifyIconA(std::int32_t message, const AnsiTrayRecord* record)
{
    if (record->cbSize != sizeof(AnsiTrayRecord) || !findWindow(record->hWnd))
        return false;

    // Window 5 and identifier 1 give "5/1".
    const QString name = QString("%1/%2").arg(record->hWnd).arg(record->uID);
    auto* trayIcon = QCoreApplication::instance()->findChild<QSystemTrayIcon*>(name);
    // Adding an icon that exists is refused, and so is modifying one that does not.
    if (message == NIM_ADD && !trayIcon) {
        trayIcon = new QSystemTrayIcon(QCoreApplication::instance());
        trayIcon->setObjectName(name);
    } else if (message != NIM_MODIFY || !trayIcon) {
        return false;
    }
    describe(*trayIcon, *record);
    trayIcon->show();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool ShellExecuteA(Handle owner, const char* verb, const char* file, const char* /*parameters*/,
                   const char* /*directory*/, std::int32_t /*showCommand*/)
{
    return findWindow(owner) && qstrcmp(verb, "open") == 0 && QDesktopServices::openUrl(QUrl(fromAnsi(file)));
}

} // namespace shell
