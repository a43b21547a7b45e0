#pragma once

#include <QNetworkProxy>
#include <QUrl>

// The proxy that http_proxy and no_proxy choose for the address, or the system's own where http_proxy is not set.
// Left to itself, Qt ignores those variables on desktops that have proxy settings, such as GNOME.
QNetworkProxy proxyFor(const QUrl& address);
