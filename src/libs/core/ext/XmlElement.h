#pragma once

#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

namespace orvane::libs {

/// An element of an XML document with its attributes and child elements. Text content is not kept.
struct XmlElement {
    QString name;
    QXmlStreamAttributes attributes;
    std::vector<XmlElement> children;

    /// The root element; nothing when the document is not well formed or nests too deeply.
    static std::optional<XmlElement> parse(const QByteArray& document);

    /// An absent attribute is the empty text.
    QString attribute(const QString& key) const { return attributes.value(key).toString(); }
    std::vector<XmlElement> childrenNamed(const QString& wanted) const;
};

} // namespace orvane::libs
