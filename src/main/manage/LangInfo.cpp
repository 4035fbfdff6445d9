/*
 * Collects one language's texts from the XML elements and rebuilds the string table from them.
 */
#include "main/manage/LangInfo.h"

namespace orvane::manage {

void LangInfo::updateInfo(const std::vector<libs::XmlElement>& elements, const QString& letter) {
    static const QStringList columns{"E", "G", "B", "V", "K", "J", "M", "T"};
    const QString column = letter.toUpper();
    QStringList ids;
    QStringList texts;
    if (columns.contains(column)) {
        for (const libs::XmlElement& element : elements) {
            ids.append(element.attribute("id"));
            texts.append(element.attribute("lang" + column));
        }
    }
    // Replaces the old table even when both lists are empty; lookups then return their keys.
    hashData = HashData(ids, texts);
}

} // namespace orvane::manage
