/*
 * Checks two panels on a test stage: the spinner must hold a timer just while it and its parent
 * are shown, and the alert must cover what lies beneath it until closed.
 */
#include "main/panel/Message.h"
#include "main/panel/Preloader.h"
#include "support/Fixtures.h"

namespace orvane::test {
namespace {

using namespace panel;
using Panels = StageTest;

TEST_F(Panels, TheSpinnerTurnsOnlyWhileItCanBeSeen) {
    auto& holder = stage.root().add<platform::Clip>();
    auto& spinner = holder.add<Preloader>();
    spinner.setDimention(400, 300);
    spinner.initialize(true);
    advance(1200ms);
    // Half of 400 by 300, the centre of the given area.
    EXPECT_EQ(item("icon").position(), QPointF(200, 150));
    EXPECT_NEAR(item("icon").rotation(), 180, 8);

    // Hiding the parent must stop the spinner as well, although the spinner itself was not told.
    holder.initialize(false);
    EXPECT_EQ(clock.pendingTimers(), 0U);
    holder.initialize(true);
    EXPECT_EQ(clock.pendingTimers(), 1U);
    spinner.initialize(false);
    EXPECT_EQ(clock.pendingTimers(), 0U);
}

TEST_F(Panels, TheAlertShowsTheLatestMessageAndBlocksTapsUntilClosed) {
    // Added before the alert, so the alert lies on top and can catch its taps.
    auto& beneath = stage.root().add<platform::Button>();
    beneath.setSize({100, 100});
    int taps = 0;
    QObject::connect(&beneath, &platform::Button::tapped, [&] { ++taps; });
    auto& alert = stage.root().add<Message>();
    // Two parallel lists, keys and then texts: errMsg supplies the title, lbClose the button.
    alert.setLanguage({{"errMsg", "lbClose"}, {"Error", "Close"}});
    EXPECT_FALSE(isShown("tfMsg"));

    alert.viewMessage("First");
    alert.viewMessage("Your bet is below the minimum of this table. Nothing has been staked.");
    shot("alert");
    EXPECT_TRUE(textOf("tfMsg").startsWith("Your bet"));
    EXPECT_EQ(textOf("lbTitle") + ' ' + textOf("lbClose"), "Error Close");
    tap(beneath);
    EXPECT_EQ(taps, 0);

    tap("btnClose");
    tap(beneath);
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace orvane::test
