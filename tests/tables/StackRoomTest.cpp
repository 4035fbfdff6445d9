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
    QString language = "E";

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

    /// The texts on the screen that a chip of `stack` lies over, but for the mark of the seat itself. A
    /// text is as wide as it is drawn.
    QList<const platform::TextField*> coveredBy(const ChipContainer& stack) {
        QList<const platform::TextField*> covered;
        const QRectF seat = stack.mapRectToScene(stack.boundingRect());
        for (const platform::TextField* print : visibleBelow<platform::TextField>(stage.root())) {
            if (print->text().isEmpty() || stack.isAncestorOf(print))
                continue;
            const QRectF box = print->mapRectToScene(print->boundingRect());
            const qreal width = std::min(print->property("textWidth").toReal(), box.width());
            const auto align = Qt::Alignment(print->property("align").toInt());
            const qreal left = align & Qt::AlignLeft    ? box.left()
                               : align & Qt::AlignRight ? box.right() - width
                                                        : box.center().x() - width / 2;
            const QRectF text(left, box.top(), width, box.height());
            if (seat.contains(text))
                continue;
            if (std::ranges::any_of(stack.chips(), [&](const auto& chip) { return lies(*chip, text); }))
                covered.append(print);
        }
        return covered;
    }

private:
    /// Whether the disc of `chip` lies over a part of `box`, a rectangle of the scene.
    static bool lies(const QQuickItem& chip, const QRectF& box) {
        const QRectF disc = chip.mapRectToScene(chip.boundingRect());
        const QPointF centre = disc.center();
        const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()),
                              std::clamp(centre.y(), box.top(), box.bottom()));
        return QLineF(centre, nearest).length() < disc.width() / 2;
    }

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
    // The spots that are staked most, and the insurance spots, in English and in a language of longer texts:
    // a few chips, a large stake, and a stake at the spot's limit.
    {.name = "InsuredBankerAtItsCap",
     .game = "BI",
     .spot = "InsBanker",
     .amounts = {{"BankerAmt", 9000}, {"BankerInsAmt", 3000}},
     .ceiling = {Top, "baInsCardPanel"},
     .fits = true,
     .insuranceOffer = "BI&3"},
    {.name = "LargeInsuranceOnBanker",
     .game = "BI",
     .spot = "InsBanker",
     .amounts = {{"BankerAmt", 150000}, {"BankerInsAmt", 99999.9}},
     .ceiling = {Top, "baInsCardPanel"},
     .fits = false,
     .insuranceOffer = "BI&1.5",
     .language = "V"},
    {.name = "LargeInsuranceOnPlayerAtItsCap",
     .game = "BI",
     .spot = "InsPlayer",
     .amounts = {{"PlayerAmt", 100000}, {"PlayerInsAmt", 66666.67}},
     .ceiling = {Top, "baInsCardPanel"},
     .fits = false,
     .insuranceOffer = "PI&1.5"},
    {.name = "InsuredPlayerAtItsCap",
     .game = "BI",
     .spot = "InsPlayer",
     .amounts = {{"PlayerAmt", 900}, {"PlayerInsAmt", 300}},
     .ceiling = {Top, "baInsCardPanel"},
     .fits = true,
     .insuranceOffer = "PI&3",
     .language = "V"},
    {"CapOnSediesTwoRed", "SD", "Sd02", {{"Num2", 666.67}}, {Top, "sedieBetButtonControl/Sd02"}, false},
    {"SediesEvenOfThreeChips", "SD", "SdEv", {{"NumEven", 35}}, {Top, "sedieBetButtonControl/SdEv"}, true},
    {.name = "LargeStakeOnSediesEven",
     .game = "SD",
     .spot = "SdEv",
     .amounts = {{"NumEven", 9999.99}},
     .ceiling = {Top, "sedieBetButtonControl/SdEv"},
     .fits = false,
     .language = "V"},
    // 10,000 over the odds of 0.97.
    {"SediesEvenAtItsCap", "SD", "SdEv", {{"NumEven", 10309.28}}, {Top, "sedieBetButtonControl/SdEv"}, false},
    {"LargeStakeOnSediesOdd",
     "SD",
     "SdOd",
     {{"NumOdd", 9999.99}},
     {Top, "sedieBetButtonControl/SdOd"},
     false},
    {.name = "SediesOddAtItsCap",
     .game = "SD",
     .spot = "SdOd",
     .amounts = {{"NumOdd", 10309.28}},
     .ceiling = {Top, "sedieBetButtonControl/SdOd"},
     .fits = false,
     .language = "V"},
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
    startUp["lang"] = each.language;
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
    ASSERT_FALSE(chips.empty());
    const qreal pitch = chips.size() > 1 ? chips[0]->y() - chips[1]->y() : ChipContainer::chipPitch;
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
    for (const platform::TextField* print : coveredBy(stack))
        ADD_FAILURE() << "the stack covers \"" << print->text().toStdString() << '"';
}

INSTANTIATE_TEST_SUITE_P(, StackRoom, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvane::test
