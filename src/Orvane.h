#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Framework.h"

#include <optional>

namespace orvane {

/// Starts the app on a stage that is not yet shown: the launch picture first, then the framework with the
/// root screen. From then on the framework follows the stage's size, and rests while the app is in the
/// background.
class Orvane : public QObject {
public:
    Orvane(platform::Stage& stage, platform::Framework::RootFactory makeRoot);

    /// Null until the launch picture has been drawn.
    const platform::Framework* framework() const { return running ? &*running : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLaunchImage();
    void startFramework();
    void stage_resizeHandler();
    void stage_deactivateHandler();
    void stage_activateHandler();

    platform::Stage& stage;
    platform::Framework::RootFactory makeRoot;
    std::optional<platform::Framework> running;
    std::unique_ptr<platform::Bitmap> _launchImage;
};

} // namespace orvane
