#include "platform/display/Button.h"
#include "platform/display/Tween.h"
#include "support/Fixtures.h"

#include <QTest>

namespace orvane::platform {
namespace {

using testing::ElementsAre;

class Input : public test::StageTest {
protected:
    Input() {
        button.setSize({400, 200});
        QObject::connect(&button, &Button::tapped, [this] { ++taps; });
        QObject::connect(&stage, &Stage::swiped, [this](int offset) { swipes.push_back(offset); });
    }

    void touch(QPoint from, QPoint to) {
        static QPointingDevice* screen = QTest::createTouchDevice();
        QTest::touchEvent(&stage, screen).press(0, from);
        QTest::touchEvent(&stage, screen).move(0, to);
        QTest::touchEvent(&stage, screen).release(0, to);
        test::settle();
    }

    Button& button = stage.root().place<Button>("button", {100, 100});
    int taps = 0;
    std::vector<int> swipes;
};

TEST_F(Input, ADragIsASwipeAndNeverAlsoATap) {
    tap("button");
    touch({200, 200}, {205, 203});
    EXPECT_EQ(taps, 2);

    swipe({400, 200}, {200, 210});
    touch({200, 200}, {400, 190});
    touch({900, 200}, {910, 500});
    EXPECT_EQ(taps, 2);
    EXPECT_THAT(swipes, ElementsAre(-1, 1, 0));
}

TEST_F(Input, AButtonHiddenOrDisabledUnderTheFingerIsNotTapped) {
    for (const auto change : {&QQuickItem::setVisible, &QQuickItem::setEnabled}) {
        QTest::mousePress(&stage, Qt::LeftButton, {}, {200, 200});
        std::invoke(change, button, false);
        QTest::mouseRelease(&stage, Qt::LeftButton, {}, {200, 200});
        std::invoke(change, button, true);
    }
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(button.isPressed());
}

TEST_F(Input, TheDesignSpaceIsScaledEvenlyAndCentred) {
    stage.resize(2560, 1640);
    test::settle();
    tap(QPointF(199, 400));
    tap(QPointF(201, 299));
    tap(QPointF(201, 301));
    EXPECT_EQ(taps, 1);
}

using Display = test::StageTest;

TEST_F(Display, LeavingTheTreeEndsSubscriptionsTimersAndTweens) {
    auto& screen = stage.root().add<Clip>();
    auto& panel = screen.add<Clip>();
    int calls = 0;
    Timer timer(panel.scope());
    Tween tween(panel.scope());
    timer.repeat(10ms, [&] { ++calls; });
    tween.start({1s}, [&](qreal) { ++calls; });
    panel.scope().listen(stage, &Stage::deactivated, [&] { ++calls; });

    screen.setParentItem(nullptr);
    advance(2s);
    sendToBackground();

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(clock.pendingTimers(), 0U);
}

TEST_F(Display, MinimisingDeactivatesOnceAndRestoringActivates) {
    QStringList heard;
    QObject::connect(&stage, &Stage::deactivated, [&] { heard << "off"; });
    QObject::connect(&stage, &Stage::activated, [&] { heard << "on"; });
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(heard.isEmpty());

    sendToBackground();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    bringToForeground();
    EXPECT_THAT(heard, ElementsAre("off", "on"));
}

TEST_F(Display, ATweenEasesRepeatsAndEndsExactly) {
    auto& clip = stage.root().add<Clip>();
    Tween tween;
    Millis doneAt{};
    tween.move(clip, {{1000, 0}}, {320ms, QEasingCurve::OutQuint, 2}, [&] { doneAt = clock.now(); });

    advance(160ms);
    EXPECT_DOUBLE_EQ(clip.x(), 968.75);
    advance(160ms);
    EXPECT_EQ(clip.x(), 0);
    advance(1s);
    EXPECT_EQ(clip.x(), 1000);
    EXPECT_EQ(doneAt, 640ms);
}

} // namespace
} // namespace orvane::platform
