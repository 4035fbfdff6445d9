#pragma once

#include "core/GameManager.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace orvane::host {

/// Art whose texts are set in the shell's font.
class ShellScreen : public platform::Clip {
protected:
    using Clip::Clip;

    void setText(const QString& name, const QString& text) {
        auto& field = part<platform::TextField>(name);
        field.setProperty("family", core::GameManager::fontName);
        field.setText(text);
    }
};

} // namespace orvane::host
