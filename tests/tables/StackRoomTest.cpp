#include "support/Tables.h"

namespace orvane::test {
namespace {

using game::control::ChipContainer;

/// The line that a stack's top chip must not pass: an edge of the item at `path`, or the bottom of the
/// title that reads `title`.
struct Ceiling {
    enum Edge { Top, Middle, Bottom };

    Edge edge;
    QString path;
    QString title = {};
};

struct Case {
    const char* name;
    QString game;
    QString spot;
    QJsonObject amounts;
    Ceiling ceiling;
    /// The stack stays within its room at the full pitch.
    bool fits;
    /// Paid on the spot after the round under this code, if any.
    QString winCode = {};
    double won = 0;
    QString insuranceOffer = {};

    friend void PrintTo(const Case& each, std::ostream* out) { *out << each.name; }
};

class StackRoom : public ScriptedTable, public testing::WithParamInterface<Case> {
protected:
    /// In scene coordinates.
    qreal ceilingOf(const Ceiling& ceiling) {
        const QQuickItem& edge = ceiling.title.isEmpty() ? item(ceiling.path) : title(ceiling.title);
        const qreal share[] = {0, 0.5, 1};
        return edge.mapToScene({0, share[ceiling.edge] * edge.height()}).y();
    }

private:
    const QQuickItem& title(const QString& text) {
        for (const platform::TextField* title : visibleBelow<platform::TextField>(item("titleE"))) {
            if (title->text() == text)
                return *title;
        }
        throw std::runtime_error("No title " + text.toStdString());
    }
};

using enum Ceiling::Edge;

const Case cases[] = {
    {"BaccaratTieOfThreeChips", "BA", "Tie", {{"TieAmt", 35}}, {Bottom, "baCardPanel"}, true},
    {"TallBankerStack", "BA", "Banker", {{"BankerAmt", 9999.99}}, {Bottom, "baCardPanel"}, false},
    {"WinningsOnBaccaratsTie",
     "BA",
     "Tie",
     {{"TieAmt", 125}},
     {Bottom, "baCardPanel"},
     false,
     "BaTie",
     1234.5},
    {"TallDragonStack", "DT", "Dragon", {{"Dragon", 9999.99}}, {Bottom, "dtCardPanel"}, false},
    {"DragonTigerTieOfThreeChips", "DT", "Tie", {{"Tie", 35}}, {Bottom, "dtCardPanel"}, true},
    {"InsuranceStake",
     "BI",
     "InsBanker",
     {{"BankerAmt", 9000}, {"BankerInsAmt", 3000}},
     {Top, "baInsCardPanel"},
     false,
     {},
     0,
     "BI&3"},
    {"CapOnSediesTwoRed", "SD", "Sd02", {{"Num2", 666.67}}, {Top, "sedieBetButtonControl/Sd02"}, false},
    {"SediesEvenOfTwoChips", "SD", "SdEv", {{"NumEven", 300}}, {Top, "sedieBetButtonControl/SdEv"}, false},
    {"WinningsOnSediesFourRed",
     "SD",
     "Sd04",
     {{"Num4", 100}},
     {Top, "sedieBetButtonControl/Sd04"},
     false,
     "Sd04",
     1234.5},
    {"LargeStakeOnTheGourd", "HC", "hl1", {{"Bau", 19999.9}}, {Bottom, {}, "GOURD"}, false},
    {"GourdOfThreeChips", "HC", "hl1", {{"Bau", 35}}, {Bottom, {}, "GOURD"}, true},
    {"TallRouletteStack",
     "RO",
     "num17",
     {{"RouBetCodes", QJsonArray{QJsonObject{{"BetCode", "RoDb"}, {"BetCodeTotal", 9999.99}}}}},
     {Middle, "stacks/p41"},
     false},
};

// A stack keeps the full pitch while it stays in its room: under the card trays, inside its own spot
// and clear of its title, or below the middle of the Roulette position above. A taller one closes up
// just enough to end at the room's edge.
TEST_P(StackRoom, KeepsToTheRoomOfItsSpot) {
    const Case& each = GetParam();
    join(each.game, "10", "10000");
    if (each.game == "RO")
        send("setUserMinMax", {"10_10000"});
    startBetting();
    if (each.game != "SD" && each.game != "HC" && each.game != "RO")
        send("setCardResult", {101, 1});
    confirmAmounts(each.amounts);
    if (!each.insuranceOffer.isEmpty())
        send("startBetInsurance", {each.insuranceOffer, 10});
    // While the spots take bets, and so show their buttons.
    const qreal ceiling = ceilingOf(each.ceiling);
    QString shown = each.spot;
    if (!each.winCode.isEmpty()) {
        stopBetting();
        send("setTotalWLRoom",
             {QString(R"({"Records":[{"BetCode":"%1","WinAmt":%2}]#)").arg(each.winCode).arg(each.won)});
        advance(700ms);
        shown = "won" + each.spot;
    }
    advance(1s);
    shot("stack-" + QString(each.name));

    const ChipContainer& stack = named<ChipContainer>(shown);
    const auto& chips = stack.chips();
    ASSERT_GE(chips.size(), 2);
    const qreal pitch = chips[0]->y() - chips[1]->y();
    for (std::size_t j = 1; j < chips.size(); ++j)
        EXPECT_NEAR(chips[j - 1]->y() - chips[j]->y(), pitch, 1e-9) << "chip " << j;

    const qreal edge = stack.mapFromScene({0, ceiling}).y();
    const qreal top = chips.back()->y();
    EXPECT_GE(top, edge - 1e-6) << "the stack leaves its room";
    if (each.fits) {
        EXPECT_EQ(pitch, ChipContainer::chipPitch);
    } else {
        EXPECT_LT(pitch, ChipContainer::chipPitch);
        EXPECT_NEAR(top, edge, 1e-6) << "the stack closes up more than it must";
    }
}

INSTANTIATE_TEST_SUITE_P(, StackRoom, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvane::test
