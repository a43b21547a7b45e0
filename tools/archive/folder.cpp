/*
 * Resolves the request's path to a real file and hands it to serveFile, with its modification time
 * as the version.
 */
#include "folder.h"

#include <QDateTime>

Response serveFromFolder(const HttpRequest& request, const QDir& folder)
{
    const QString root = folder.canonicalPath();
    const QFileInfo found(QFileInfo(root + '/' + request.target.path()).canonicalFilePath());
    // The slash at the end keeps a sibling such as served-not from passing as served.
    const bool isInside = !root.isEmpty() && found.filePath().startsWith(root.endsWith('/') ? root : root + '/');

    auto file = std::make_shared<QFile>(found.filePath());
    if (!isInside || !found.isFile() || !file->open(QIODevice::ReadOnly))
        return {.status = 404};
    return serveFile(request, file, QByteArray::number(found.lastModified().toMSecsSinceEpoch()));
}
