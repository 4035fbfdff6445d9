/*
 * Reads an XML document from an app file or from the network; both ways meet in `parse`, and each
 * outcome becomes one `loaded` event.
 */
#include "libs/core/ext/LoadXML.h"

#include "platform/device/Device.h"

#include <QFile>

namespace orvane::libs {

void LoadXML::initLoad(const QString& location) {
    if (!location.contains("://")) {
        const auto read = [this, location] { readFile(platform::device::appFile(location)); };
        // Queued, so that even a local file reports only after `initLoad` has returned. With the
        // loader as context, the call is dropped if the loader dies first.
        QMetaObject::invokeMethod(this, read, Qt::QueuedConnection);
        return;
    }
    request.get(QUrl(location), [this](const platform::HttpAnswer& answer) {
        if (answer.ok())
            parse(answer.body);
        else
            emit loaded(EventLoad::failure(answer.error));
    });
}

void LoadXML::readFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        parse(file.readAll());
    else
        emit loaded(EventLoad::failure(file.errorString()));
}

void LoadXML::parse(const QByteArray& document) {
    std::optional<XmlElement> root = XmlElement::parse(document);
    emit loaded(root ? EventLoad{.xmlContent = std::move(*root)} : EventLoad::failure("Not well-formed XML"));
}

} // namespace orvane::libs
