/*
 * Follows the app's window from the launch picture to the root screen, then through a resize and a
 * spell in the background. The fixture hands Orvane a factory for the root screen and records what
 * was visible when it was called. The app needs time to get there, so tests wait for started
 * before they touch the root.
 */
#include "Orvane.h"
#include "core/VarManager.h"
#include "support/Fixtures.h"

#include <QSignalSpy>

namespace orvane::test {
namespace {

using core::VarManager;
using platform::Clip;

class AppStart : public StageTest {
protected:
    bool showsLaunchPicture() {
        return std::ranges::count(stage.contentItem()->childItems(), QString("launchImage"),
                                  &QObject::objectName) > 0;
    }

    [[nodiscard]] bool started() {
        return eventually([&] { return rootsMade > 0; });
    }

    int rootsMade = 0;
    bool pictureCoveredTheWait = false;
    QSignalSpy frames{&stage, &QQuickWindow::frameSwapped};
    // Declared after the counter, the flag and the spy because the factory uses all three; they
    // must exist before the app and outlive it.
    Orvane app{stage, [this] {
                   ++rootsMade;
                   // Taken before the root exists: the picture must still be up and at least one
                   // frame must have reached the screen.
                   pictureCoveredTheWait = showsLaunchPicture() && !frames.isEmpty();
                   return std::make_unique<Clip>("main/Fill");
               }};
};

TEST_F(AppStart, TheLaunchPictureIsOnTheScreenUntilTheRootScreenExists) {
    EXPECT_FALSE(VarManager::bIsIos);
    EXPECT_EQ(rootsMade, 0);
    EXPECT_NE(stage.grabWindow().pixelColor(640, 280), stage.color());
    shot("launch");

    ASSERT_TRUE(started());
    EXPECT_TRUE(pictureCoveredTheWait);
    EXPECT_FALSE(showsLaunchPicture());
    EXPECT_TRUE(isShown("fill"));
}

TEST_F(AppStart, TheFrameworkFollowsAResizeBeforeAnyListenerHearsOfIt) {
    ASSERT_TRUE(started());
    QRect heard;
    // Reads the view port inside the signal itself, so a framework that caught up only later would
    // give the old size.
    QObject::connect(&stage, &QWindow::widthChanged, &app, [&] { heard = app.framework()->viewPort(); });

    stage.resize(1920, 1200);
    settle();
    EXPECT_EQ(heard, QRect(0, 0, 1920, 1200));
    // The picture keeps 16:9: 1920 wide makes it 1080 high, and the 120 left over are split into
    // 60 above and below.
    EXPECT_EQ(item("fill").mapRectToScene(item("fill").boundingRect()), QRectF(0, 60, 1920, 1080));
}

TEST_F(AppStart, NothingIsDrawnInTheBackgroundAndWhatChangedIsDrawnOnReturn) {
    ASSERT_TRUE(started());
    VarManager::bOpenBrowser = true;
    // The window stays exposed, so only the framework keeps it from drawing.
    emit stage.deactivated();
    emit stage.deactivated();
    EXPECT_FALSE(VarManager::bOpenBrowser);

    // Counts only the frames that come after the window went to the background.
    frames.clear();
    item("fill").setOpacity(0.5);
    QEvent frameIsDue(QEvent::UpdateRequest);
    // Asks the window for a frame directly, with a changed item waiting, so silence is not just a
    // lack of work.
    QCoreApplication::sendEvent(&stage, &frameIsDue);
    settle();
    EXPECT_EQ(frames.size(), 0);

    emit stage.activated();
    EXPECT_TRUE(eventually([&] { return !frames.isEmpty(); }));
    EXPECT_EQ(rootsMade, 1);
}

} // namespace
} // namespace orvane::test
