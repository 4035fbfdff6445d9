#pragma once

#include "platform/display/Clip.h"

namespace orvane::game::control {

/// Of the parts `titleE`, `titleG` and `titleV` of a clip's art, shows the one of the language letter.
/// The other languages have no titles.
inline void showTitle(const platform::Clip& clip, const QString& letter) {
    for (const QString titled : {"E", "G", "V"})
        clip.part("title" + titled).setVisible(letter == titled);
}

} // namespace orvane::game::control
