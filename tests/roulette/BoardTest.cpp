/*
 * Checks the Roulette board against two other sources, the print on the felt and the practice
 * casino's rules. layout() works out from the printed texts where each bet belongs and which
 * numbers it covers; the main test taps there, confirms, and compares those numbers with the ones
 * on which the ordered code pays, from paidOn(). The remaining tests hold the stacks clear of the
 * print, fix the order of the codes, and follow the limits, which grow with a bet's rate.
 */
#include "main/game/control/route/RouletteNumbers.h"
#include "main/game/roulette/control/bet/RoMapBetCode.h"
#include "practice/rules/Game.h"
#include "roulette/RouletteFixture.h"

#include <set>

namespace orvane::test {
namespace {

using game::roulette::RoMapBetCode;
using testing::ElementsAre;
using Numbers = std::set<int>;

// Leaves out 0, on which the dozens, columns and even-money bets all lose, although it would pass
// a condition such as n % 2 == 0.
Numbers numbersWhere(const std::function<bool(int)>& holds) {
    Numbers numbers;
    for (int number = 1; number <= 36; ++number) {
        if (holds(number))
            numbers.insert(number);
    }
    return numbers;
}

/// The numbers on which the practice casino, which has its own reading of the codes, pays a bet.
Numbers paidOn(const QString& code) {
    // A code that the practice casino does not know gives an empty set, which then fails the
    // comparison with the numbers covered.
    const practice::Spot* spot = practice::Game::of(GameType::Roulette).spot(code);
    Numbers numbers;
    for (int number = 0; number <= 36; ++number) {
        if (spot && spot->odds({number}) > 0)
            numbers.insert(number);
    }
    return numbers;
}

class RouletteBoard : public ScriptedRoulette {
protected:
    struct Place {
        QPointF at;
        Numbers covered;
    };

    /// Where a player sees this text printed on the felt.
    QPointF printed(const QString& text) {
        for (const QQuickItem* print : visibleBelow<QQuickItem>(item("roBetPlace"))) {
            if (print->property("text") == text)
                return print->mapToScene(print->boundingRect().center());
        }
        // Thrown rather than asserted, because a googletest ASSERT needs a function that returns
        // void. The test still fails, with this text.
        throw std::runtime_error("Not printed: " + text.toStdString());
    }

    /// Every bet of a Roulette layout, placed from nothing but the print.
    std::vector<Place> layout() {
        const auto at = [this](int number) { return printed(QString::number(number)); };
        // Half a step towards the zero; the next is half a step from 2 to 1, the lowest number of
        // its street. From the centre of a number they lead to the lines and corners around it.
        const QPointF left = (at(1) - at(4)) / 2;
        const QPointF down = (at(1) - at(2)) / 2;

        std::vector<Place> places{{at(0), {0}}};
        for (int n = 1; n <= 36; ++n) {
            // The neighbour towards the zero of each number of the first street is the zero itself.
            const auto before = [](int number) { return std::max(number - 3, 0); };
            places.push_back({at(n), {n}});
            places.push_back({at(n) + left, {n, before(n)}});
            // 1, 4, 7 and so on lie at the lower edge, where the line carries streets and pairs of
            // streets. The others have a number below them and get splits and corners, so 5 gives
            // {5, 4} and {5, 4, 2, 1}.
            if (n % 3 == 1) {
                places.push_back({at(n) + down, {n, n + 1, n + 2}});
                places.push_back(
                    {at(n) + down + left, {n, n + 1, n + 2, before(n), before(n + 1), before(n + 2)}});
            } else {
                places.push_back({at(n) + down, {n, n - 1}});
                places.push_back({at(n) + down + left, {n, n - 1, before(n), before(n - 1)}});
            }
        }

        const auto isRed = [](int n) { return std::ranges::count(game::control::RED_ARRAY, n) > 0; };
        // The colour boxes are found from their neighbours, red one box on from EVEN and black one
        // back from ODD.
        const QPointF nextBox = printed("EVEN") - printed("1-18");
        for (int third = 0; third < 3; ++third) {
            const QString dozen = QStringList{"1st 12", "2nd 12", "3rd 12"}.at(third);
            places.push_back({printed(dozen), numbersWhere([=](int n) { return (n - 1) / 12 == third; })});
            // left points at the zero, so taking it away three times lands one and a half steps
            // beyond the last street.
            places.push_back(
                {at(34 + third) - 3 * left, numbersWhere([=](int n) { return (n - 1) % 3 == third; })});
        }
        places.push_back({printed("1-18"), numbersWhere([](int n) { return n <= 18; })});
        places.push_back({printed("19-36"), numbersWhere([](int n) { return n > 18; })});
        places.push_back({printed("EVEN"), numbersWhere([](int n) { return n % 2 == 0; })});
        places.push_back({printed("ODD"), numbersWhere([](int n) { return n % 2 == 1; })});
        places.push_back({printed("EVEN") + nextBox, numbersWhere(isRed)});
        places.push_back({printed("ODD") - nextBox, numbersWhere(std::not_fn(isRed))});
        return places;
    }
};

TEST_F(RouletteBoard, EveryPlaceOfTheLayoutBetsOnTheNumbersThatItTouches) {
    sitDown();
    startBetting(200);
    const std::vector<Place> places = layout();
    // That is the zero, four places for each of 36 numbers, and 12 outside boxes.
    ASSERT_EQ(places.size(), 157);

    std::set<QString> codes;
    for (const auto& [at, covered] : places) {
        server.table().takeCalls();
        // A finger is never dead on the mark.
        tap(at + QPointF(9, -9));
        tap(at + QPointF(-9, 9));
        const auto& stacks = visibleBelow<game::control::ChipContainer>(item("stacks"));
        // Both taps, off the mark in opposite directions, have to reach the same spot for one
        // stack to hold 20.
        const auto stacked = std::ranges::find(stacks, 20, &game::control::ChipContainer::betTotal);
        ASSERT_NE(stacked, stacks.end()) << testing::PrintToString(covered);
        const QPointF stackAt = (*stacked)->mapToScene((*stacked)->boundingRect().center());
        // A bet on 12 numbers or more has some leeway, as its stack may stand aside from the
        // print.
        EXPECT_LT(QLineF(stackAt, at).length(), covered.size() < 12 ? 2 : 80);

        tap("btnConfirm");
        const QString code = orders().value(0).section(' ', 0, 0);
        ASSERT_THAT(orders(), ElementsAre(code + " 20"));
        EXPECT_EQ(paidOn(code), covered) << code.toStdString();
        const auto spot = std::ranges::find(RoMapBetCode::getArray(), code, &game::control::Spot::betCode);
        EXPECT_EQ(spot->rate, double(covered.size())) << code.toStdString();
        codes.insert(code);
        send("setPlaceBet", {"0"});
    }
    EXPECT_EQ(codes.size(), 157);
}

TEST_F(RouletteBoard, AStackLeavesThePrintOfItsBoxReadable) {
    const QStringList outside{"row1",      "row2",      "row3", "group1_12", "group2_12",
                              "group3_12", "group1_18", "even", "odd",       "group19_36"};
    sitDown();
    startBetting();
    for (const QString& spot : outside)
        tapSpot(spot);

    for (const platform::TextField* print : visibleBelow<platform::TextField>(item("roBetPlace"))) {
        const qreal width = print->property("textWidth").toReal();
        const QRectF box = print->mapRectToScene(print->boundingRect());
        // The field can be wider than its text, so the rectangle is narrowed to the text's width
        // about the centre.
        const QRectF text(box.center().x() - width / 2, box.top(), width, box.height());
        for (const QString& spot : outside) {
            const QQuickItem& stack = item("stacks/" + spot);
            EXPECT_FALSE(text.intersects(stack.mapRectToScene(stack.boundingRect())))
                << print->text().toStdString() << " under " << spot.toStdString();
        }
    }
}

TEST(RoMapBetCode, KeepsTheOrderOfABetOrder) {
    // The order counts, since a bet order lists its codes as the array does and not as they were
    // tapped.
    QStringList expected;
    for (int number = 0; number <= 36; ++number)
        expected << QString("num%1").arg(number);
    for (int count = 1; count <= 27; ++count)
        expected << QString("p%1").arg(count);
    // From here the p ids go up in nines within each run. The whole list comes to 157, as many as
    // the places of the layout.
    expected << QString("p36 p45 p54 p63 p72 p81 col1_0 col1_4 col1_8 "
                        "p28 p37 p46 p55 p64 p73 p82 col1_1 col1_5 col1_9 "
                        "p29 p38 p47 p56 p65 p74 p83 col1_2 col1_6 col1_10 "
                        "p30 p39 p48 p57 p66 p75 p84 col1_3 col1_7 col1_11 "
                        "p31 p40 p49 p58 p67 p76 col2_0 col2_4 col2_8 "
                        "p32 p41 p50 p59 p68 p77 col2_1 col2_5 col2_9 "
                        "p33 p42 p51 p60 p69 p78 col2_2 col2_6 col2_10 "
                        "p34 p43 p52 p61 p70 p79 col2_3 col2_7 col2_11 "
                        "p35 p44 p53 p62 p71 p80 group1_12 group2_12 group3_12 "
                        "row1 row2 row3 group19_36 group1_18 odd even red black")
                    .split(' ');
    QStringList ids;
    for (const auto& spot : RoMapBetCode::getArray())
        ids << spot.type;
    EXPECT_EQ(ids, expected);
}

TEST_F(RouletteBoard, APositionHoldsItsRateTimesTheTablesOwnMaximum) {
    sitDown();
    startBetting();
    // More than the highest limit here, 18 times 100, so each tap raises the alert and leaves the
    // spot filled to its maximum. The taps run in reverse of the order expected below.
    pickChip("2000");
    for (const char* spot : {"red", "row1", "col2_11", "p9", "col1_0", "p6", "num17"}) {
        tapSpot(spot);
        EXPECT_EQ(alertText(), shown("OverUserUpperLimit"));
        closeAlert();
    }
    tap("btnConfirm");
    EXPECT_THAT(orders(), ElementsAre("RoDb,RoC1,RoC2,RoK1,RoKm,RoR2,RoRZ 100,200,400,300,600,1200,1800"));
}

TEST_F(RouletteBoard, TheLimitTableFollowsTheLatestRange) {
    sitDown();
    // Sent after sitting down, so the panel has to take up the new range. The minimum is the same
    // in each row and the maximum is multiplied by the rate, as in 12 times 100.5 = 1206 for a
    // dozen.
    send("setUserMinMax", {"0.50_100.5"});
    tap("roBetLimitControl/btn");
    shot("limits");

    QStringList rows;
    for (const QQuickItem* row : item("roBetLimitPanel/container").childItems()) {
        const auto text = [row](const char* name) {
            return visibleNamed<platform::TextField>(*row, name).text();
        };
        rows << text("tfType") + ' ' + text("tfMin") + ' ' + text("tfMax");
    }
    EXPECT_THAT(rows, ElementsAre("Straight Bet 0.5 100.5", "Split Bet 0.5 201", "Street Bet 0.5 301.5",
                                  "The Corner Bet 0.5 402", "Colums Bet 0.5 1206", "Even or Odd 0.5 1809",
                                  "Dozen Bet 0.5 1206", "Double Street 0.5 603", "Red or Black 0.5 1809",
                                  "1 to 18 / 19 to 36 0.5 1809"));
    tap("roBetLimitPanel/btnClose");
    EXPECT_FALSE(isShown("roBetLimitPanel"));
}

} // namespace
} // namespace orvane::test
