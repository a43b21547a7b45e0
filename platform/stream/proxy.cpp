/*
 * Picks a proxy for one address from the environment, read afresh on each call, with loopback
 * hosts and no_proxy entries going direct.
 */
#include "proxy.h"

#include <algorithm>

namespace {

bool isExempt(const QString& host)
{
    if (host == "localhost" || QHostAddress(host).isLoopback())
        return true;
    const QStringList domains = qEnvironmentVariable("no_proxy", qEnvironmentVariable("NO_PROXY")).split(',');
    return std::any_of(domains.begin(), domains.end(), [&](const QString& entry) {
        const QString domain = entry.trimmed().toLower().remove('*');
        // The leading dots make only whole labels match: a.b covers a.b and x.a.b, but not xa.b.
        return entry.trimmed() == "*" || ('.' + host).endsWith(domain.startsWith('.') ? domain : '.' + domain);
    });
}

} // namespace

QNetworkProxy proxyFor(const QUrl& address)
{
    const QString setting = qEnvironmentVariable("http_proxy");
    // Without a scheme, the host in host:3128 would be parsed as one. An unset variable leaves an
    // empty host.
    const QUrl proxy(setting.contains("://") ? setting : "http://" + setting);
    if (address.scheme() != "http" || proxy.scheme() != "http" || proxy.host().isEmpty())
        return QNetworkProxy::DefaultProxy;
    if (isExempt(address.host()))
        return QNetworkProxy::NoProxy;
    return {QNetworkProxy::HttpProxy, proxy.host(), static_cast<quint16>(proxy.port(80)), proxy.userName(),
            proxy.password()};
}
