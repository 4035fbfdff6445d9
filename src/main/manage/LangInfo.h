#pragma once

#include "libs/core/ext/XmlElement.h"
#include "main/manage/HashData.h"

namespace orvane::manage {

/// Picks one language's column out of the language file.
struct LangInfo {
    /// `elements` are the file's `lang` elements. A letter that names no column gives an empty table.
    void updateInfo(const std::vector<libs::XmlElement>& elements, const QString& letter);

    HashData hashData;
};

} // namespace orvane::manage
