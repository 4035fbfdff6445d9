#pragma once

#include "main/manage/HashData.h"

#include <vector>

namespace orvane::game::control {

/// A streaming server that carries the tables' video.
struct VideoLine {
    QString videoId;
    QString videoName;
    /// Host and application, without the scheme.
    QString videoUrl;

    /// Reads the configuration's list of lines; the first is the default.
    static std::vector<VideoLine> parseList(const manage::HashData& hash, const QString& list);
};

} // namespace orvane::game::control
