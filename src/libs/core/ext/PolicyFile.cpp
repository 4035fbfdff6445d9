/*
 * Keeps one policy object per server origin and derives its verdict from the downloaded file.
 * Loaders find the object through `of`, start `load` if nobody has asked yet, and wait for
 * `decided`.
 */
#include "libs/core/ext/PolicyFile.h"

#include "libs/core/ext/XmlElement.h"

#include <QCoreApplication>

namespace orvane::libs {

namespace {

QString originOf(const QUrl& address) {
    const int port = address.port(address.scheme() == "https" ? 443 : 80);
    return address.scheme() + "://" + address.host() + ':' + QString::number(port);
}

bool allowsNobody(const QByteArray& document) {
    const std::optional<XmlElement> root = XmlElement::parse(document);
    return root && root->name == "cross-domain-policy" && root->childrenNamed("allow-access-from").empty();
}

} // namespace

PolicyFile& PolicyFile::of(const QUrl& address) {
    const QString origin = originOf(address);
    auto* policy = qApp->findChild<PolicyFile*>(origin, Qt::FindDirectChildrenOnly);
    if (!policy) {
        policy = new PolicyFile(qApp);
        policy->setObjectName(origin);
    }
    return *policy;
}

void PolicyFile::load(const QUrl& address) {
    state = Verdict::Pending;
    request.get(address, [this](const platform::HttpAnswer& answer) {
        // Set before the signal, because listeners read the verdict. A document that does not
        // parse leaves the server open.
        state = allowsNobody(answer.body) ? Verdict::Closed : Verdict::Open;
        emit decided();
    });
}

} // namespace orvane::libs
