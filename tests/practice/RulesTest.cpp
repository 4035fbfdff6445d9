/*
 * Checks the practice casino's rules directly, with no table, clock or connection. Scripted draws
 * go through Game to give an Outcome, a list of numbers by slot, which then feeds the spots' odds
 * and the insurance offer. The road tests start from beads instead: shoe() builds them from
 * letters, and drawn() spells the finished road in the same letters.
 */
#include "practice/rules/Baccarat.h"
#include "practice/rules/Dealer.h"
#include "practice/rules/Roads.h"
#include "support/Fixtures.h"

#include <set>

namespace orvane::practice {
namespace {

using enum GameType;

/// Baccarat's next hand from cards of these values, where 0 is a ten.
Outcome hand(QList<int> values) {
    // Values go first to the Player's two cards, then to the Banker's two, then to any third
    // cards, so the list must cover each draw that the rules call for. Leftover values are
    // ignored.
    return Game::of(Baccarat).play([&] {
        const int value = values.takeFirst();
        return cardCode(1, value == 0 ? 10 : value);
    });
}

Odds oddsOf(GameType type, const QString& code, const Outcome& outcome) {
    return Game::of(type).spot(code)->odds(outcome);
}

std::vector<Bead> shoe(const QString& winners) {
    std::vector<Bead> beads;
    // A letter's place in the string is its Winner value: B is 1, P is 2 and T is 3.
    for (const QChar letter : winners)
        beads.push_back({Winner(QString(".BPT").indexOf(letter))});
    return beads;
}

/// A word for each column, from the top down. A hand's ties follow its letter.
QString drawn(const Road& road) {
    QStringList columns;
    for (const RoadColumn& column : road) {
        QString word;
        for (const RoadCell& cell : column)
            word += ".BP"[int(cell.bead.winner)] + (cell.ties ? QString::number(cell.ties) : "");
        // Empty cells print as dots. Those below the last bead go, while those above one stay to
        // show its row, as in B...PB.
        while (word.endsWith('.'))
            word.chop(1);
        columns << word;
    }
    return columns.join(' ');
}

TEST(BaccaratRules, TheBankerFollowsTheThirdCardTable) {
    // A row for each of the Banker's totals, and a column for each value of the Player's third card.
    const QStringList table = {"DDDDDDDDDD", "DDDDDDDDDD", "DDDDDDDDDD", "DDDDDDDD-D",
                               "--DDDDDD--", "----DDDD--", "------DD--", "----------"};
    for (int banker = 0; banker < table.size(); ++banker) {
        QString row;
        // The Player's 2 and 3 make 5, which draws in each hand here, as the Banker's totals stop
        // at 7. The final 1 is used only if the Banker draws too.
        for (int third = 0; third <= 9; ++third)
            row += hand({2, 3, banker, 0, third, 1})[baccarat::Banker3] ? 'D' : '-';
        EXPECT_EQ(row, table[banker]) << "Banker " << banker;
    }
}

TEST(BaccaratRules, SixStandsAndANaturalEndsTheHand) {
    // The Player stands on 6, so the fifth value goes to the Banker's 5 and the Player's third
    // slot stays 0.
    EXPECT_EQ(hand({6, 0, 5, 0, 1}), (Outcome{106, 110, 105, 110, 0, 101}));
    EXPECT_EQ(hand({7, 0, 6, 0}), (Outcome{107, 110, 106, 110, 0, 0}));
    EXPECT_EQ(hand({9, 9, 0, 0}), (Outcome{109, 109, 110, 110, 0, 0}));
    EXPECT_EQ(hand({0, 0, 4, 5}), (Outcome{110, 110, 104, 105, 0, 0}));
}

TEST(BaccaratRules, InsuranceIsOfferedToTheLeaderWhileCardsAreToCome) {
    // The last figure is what the insurance pays in percent of its stake. In the first row the
    // Banker leads 4 to 3 but loses 4 to 8, which pays 150; the third ends 6 to 6 and returns the
    // stake.
    const std::pair<QList<int>, QString> cases[] = {
        {{3, 0, 4, 0, 5, 0}, "BI BiB12 after 4 cards: 150"},
        {{3, 0, 7, 0, 1}, "BI BiB15 after 4 cards: -100"},
        {{6, 0, 2, 0, 4}, "PI BiP13 after 4 cards: 0"},
        {{1, 0, 2, 0, 7, 7}, "PI BiP28 after 5 cards: 800"},
        {{1, 0, 2, 0, 8, 7}, "PI BiP29 after 5 cards: 900"},
        {{1, 0, 3, 0, 8}, ""},
        {{7, 0, 6, 0}, ""},
        {{1, 0, 2, 0, 0, 0}, ""},
    };
    for (const auto& [values, expected] : cases) {
        const Outcome cards = hand(values);
        QString offered;
        if (const auto offer = baccarat::insuranceFor(cards)) {
            offered = QString("%1 %2 after %3 cards: %4")
                          .arg(offer->spot.code, offer->winCode)
                          .arg(offer->cardsShown)
                          .arg(offer->spot.odds(cards));
        }
        EXPECT_EQ(offered, expected) << testing::PrintToString(cards);
    }
}

TEST(Payouts, AgreeWithTheOddsOnTheSpots) {
    struct Case {
        GameType type;
        Outcome outcome;
        /// Every other spot loses.
        std::map<QString, Odds> paid;
    };
    const Case cases[] = {
        {Baccarat, {104, 204, 110, 113, 0, 0}, {{"BaDeal", 100}, {"BaPPa", 1100}}},
        {Baccarat, {101, 202, 109, 209, 0, 0}, {{"BaBank", 95}, {"BaBPa", 1100}}},
        {Baccarat, {107, 211, 103, 204, 0, 0}, {{"BaTie", 800}, {"BaDeal", 0}, {"BaBank", 0}}},
        {DragonTiger, {113, 412}, {{"DtDWin", 100}}},
        {DragonTiger, {401, 102}, {{"DtTWin", 100}}},
        {DragonTiger, {105, 305}, {{"DtTie", 800}, {"DtDWin", -50}, {"DtTWin", -50}}},
        {Sedie, {0, 0, 0, 0}, {{"Sd00", 950}, {"SdEv", 97}}},
        {Sedie, {0, 1, 0, 0}, {{"Sd01", 250}, {"SdOd", 97}}},
        {Sedie, {1, 0, 0, 1}, {{"Sd02", 150}, {"SdEv", 97}}},
        {Sedie, {1, 1, 0, 1}, {{"Sd03", 250}, {"SdOd", 97}}},
        {Sedie, {1, 1, 1, 1}, {{"Sd04", 950}, {"SdEv", 97}}},
        {FishPrawnCrab, {2, 6, 2}, {{"hl2", 200}, {"hl6", 100}}},
        {FishPrawnCrab, {4, 4, 4}, {{"hl4", 300}}},
        {Roulette,
         {0},
         {{"RoS0", 3500},
          {"RoB0", 1700},
          {"RoD0", 1700},
          {"RoF0", 1700},
          {"RoC0", 1100},
          {"RoE0", 1100},
          {"RoA0", 800}}},
        {Roulette,
         {17},
         {{"RoDb", 3500},
          {"RoDa", 1700},
          {"RoDc", 1700},
          {"RoCb", 1700},
          {"RoEb", 1700},
          {"RoKb", 1100},
          {"RoCa", 800},
          {"RoEa", 800},
          {"RoCc", 800},
          {"RoEc", 800},
          {"RoKa", 500},
          {"RoKc", 500},
          {"RoG1", 200},
          {"RoR1", 200},
          {"RoLB", 100},
          {"RoOD", 100},
          {"RoBZ", 100}}},
        {Roulette,
         {36},
         {{"RoBn", 3500},
          {"RoBm", 1700},
          {"RoCn", 1700},
          {"RoKn", 1100},
          {"RoCm", 800},
          {"RoKm", 500},
          {"RoG2", 200},
          {"RoR0", 200},
          {"RoHB", 100},
          {"RoEV", 100},
          {"RoRZ", 100}}},
    };
    for (const auto& [type, outcome, expected] : cases) {
        std::map<QString, Odds> paid;
        for (const Spot& spot : Game::of(type).spots) {
            // Odds of 0 mean a returned stake, so a tie's BaDeal and BaBank belong in the map.
            if (spot.odds(outcome) != stakeLost)
                paid[spot.code] = spot.odds(outcome);
        }
        EXPECT_EQ(paid, expected) << testing::PrintToString(outcome);
    }
}

TEST(RouletteRules, EveryCodeReturnsThirtySixOfThirtySeven) {
    std::set<QString> codes;
    for (const Spot& spot : Game::of(Roulette).spots) {
        Money returned = 0;
        // The sum includes the stake itself, so a loss adds nothing. A bet on 17 brings back 36
        // units once, and one on red brings back 2 units 18 times.
        for (int number = 0; number <= 36; ++number)
            returned += unit + winnings(unit, oddsOf(Roulette, spot.code, {number}));
        EXPECT_EQ(returned, 36 * unit) << spot.code.toStdString();
        codes.insert(spot.code);
    }
    EXPECT_EQ(codes.size(), 157u);
}

TEST(Dealer, AShoeHoldsEachCardEightTimes) {
    Dealer dealer(Game::of(DragonTiger), 7);
    std::map<int, int> counts;
    // At two cards a round, 208 rounds use up the 416 cards, so the loop ends exactly with the
    // shoe.
    for (int round = 0; round < 8 * 52 / 2; ++round) {
        for (const int card : dealer.play())
            ++counts[card];
    }
    EXPECT_EQ(counts.size(), 52u);
    EXPECT_THAT(counts, testing::Each(testing::Pair(testing::_, 8)));
}

TEST(Roads, AHandWorkedShoe) {
    const std::vector<Bead> beads = shoe("TBBPBBBPPTTPB");

    EXPECT_EQ(drawn(bigRoad(beads)), "B1B P BBB PP2P B");
    // In a derived road the letters are only its two marks. The big road's columns are 2, 1, 3, 3
    // and 1 deep, so the first mark here compares 1 with 2, finds them unequal and is a P.
    EXPECT_EQ(drawn(derivedRoad(beads, 1)), "PP B P BBB");
    EXPECT_EQ(drawn(derivedRoad(beads, 2)), "B PPP B P");
    EXPECT_EQ(drawn(derivedRoad(beads, 3)), "B PP");
}

TEST(Roads, ATailTurnsAtTheFloorAndAtAnEarlierTail) {
    // Six B fill the first column and two run right along the floor. The P go down five cells,
    // meet that tail in the sixth row and turn right, and the last B starts at the top of the
    // third column.
    EXPECT_EQ(drawn(bigRoad(shoe("BBBBBBBBPPPPPPPB"))), "BBBBBB PPPPPB B...PB ....P");
}

} // namespace
} // namespace orvane::practice
