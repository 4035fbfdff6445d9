#pragma once

#include "platform/display/Clip.h"
#include "platform/display/Tween.h"

namespace orvane::panel {

/// The spinner: a veil with an icon that turns for as long as it can be seen. Taps pass through the veil, so
/// that a player can still leave a screen whose server never answers.
class Preloader : public platform::Clip {
    Q_OBJECT

public:
    Preloader();

    void setDimention(qreal w, qreal h);

private:
    void onAdded() override;
    void updateTurning();

    QQuickItem& bg = part("bg");
    QQuickItem& icon = part("icon");
    platform::Tween turn{scope()};
};

} // namespace orvane::panel
