#pragma once

#include "response.h"

#include <QDir>

// The file at the request's path under the folder. Whatever is missing, or lies outside the folder once dots and
// symbolic links are resolved, is a 404.
Response serveFromFolder(const HttpRequest& request, const QDir& folder);
