/*
 * Builds a tree of elements by recursive descent over a stream reader, and discards the whole tree
 * if the reader ends with an error.
 */
#include "libs/core/ext/XmlElement.h"

namespace orvane::libs {

namespace {

constexpr int maxDepth = 64;

XmlElement readElement(QXmlStreamReader& reader, int depth) {
    XmlElement element{reader.name().toString(), reader.attributes()};
    // The root has depth 0, so depth 65 is the first refused. The raised error ends the loops of
    // all outer levels too.
    if (depth > maxDepth)
        reader.raiseError();
    while (reader.readNextStartElement())
        element.children.push_back(readElement(reader, depth + 1));
    return element;
}

} // namespace

std::optional<XmlElement> XmlElement::parse(const QByteArray& document) {
    QXmlStreamReader reader(document);
    if (!reader.readNextStartElement())
        return {};
    XmlElement root = readElement(reader, 0);
    // Reads past the root, so that a fault after it also counts.
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? std::nullopt : std::optional(std::move(root));
}

std::vector<XmlElement> XmlElement::childrenNamed(const QString& wanted) const {
    std::vector<XmlElement> found;
    std::ranges::copy_if(children, std::back_inserter(found),
                         [&](const XmlElement& child) { return child.name == wanted; });
    return found;
}

} // namespace orvane::libs
