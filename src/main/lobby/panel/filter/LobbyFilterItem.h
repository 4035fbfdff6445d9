#pragma once

#include "platform/display/Button.h"
#include "platform/display/Clip.h"
#include "platform/display/Tween.h"

namespace orvane::lobby {

class FilterCaption;

/// One button of the filter bar. A type that has no caption gives a blank button.
class LobbyFilterItem : public platform::Clip {
public:
    explicit LobbyFilterItem(QString type);

    void setLanguage(const QString& letter);
    void setGlowing(bool glowing);

    /// "ALL" or a game type code.
    const QString gameType;
    platform::Button& button = part<platform::Button>("button");

private:
    FilterCaption* caption = nullptr;
    QQuickItem& glow = part("glow");
    platform::Tween glowFade{scope()};
};

} // namespace orvane::lobby
