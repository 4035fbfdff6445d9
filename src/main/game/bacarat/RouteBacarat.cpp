/*
 * Turns the codes of a shoe into the marks of five roads. The bead plate reads a two-digit code
 * through Bead, the big road reads digits that come already split, and both draw pairs with
 * pairMarks. The three derived roads differ only in the marks they hand to their base, and
 * RouteBacarat mounts all five.
 */
#include "main/game/bacarat/RouteBacarat.h"

#include "libs/core/Numbers.h"
#include "main/game/bacarat/Bead.h"

namespace orvane::game::bacarat {

using namespace control;

namespace {

// 3 means both pairs and gives the red mark, then the blue one. 0 and numbers above 3 give an
// empty list.
QList<Mark> pairMarks(unsigned pairs) {
    QList<Mark> marks;
    if (pairs == 1 || pairs == 3)
        marks.append(Mark{"bankerP", "route/pairRed"});
    if (pairs == 2 || pairs == 3)
        marks.append(Mark{"playerP", "route/pairBlue"});
    return marks;
}

struct BacaratRouteBreadPlate : BeadPlate {
    static constexpr int columns = 11;

    BacaratRouteBreadPlate() : BeadPlate(columns) {}
    RoadCell cellFor(const QString& code, const HashData& hash) const override {
        // The icon is cut down to a RoadCell on return. That loses nothing, because IconBAType1
        // adds no fields of its own.
        return IconBAType1(code, hash);
    }
};

struct BacaratRouteBigRoad : LaidOutRoad {
    RoadCell cellFor(const fms::RouteCell& cell) const override { return IconBAType2(cell); }
};

/// The mark of the code "3" in all three derived roads.
const Mark player3{"player3", "route/slashBlue"};

struct BacaratBigEyeBoyType1 : DerivedRoad {
    BacaratBigEyeBoyType1()
        : DerivedRoad({{"banker1", "route/ringRed"}, {"player1", "route/ringBlue"}, player3}) {}
};

struct BacaratBigEyeBoyType2 : DerivedRoad {
    BacaratBigEyeBoyType2()
        : DerivedRoad({{"banker2", "route/dotRed"}, {"player2", "route/dotBlue"}, player3}) {}
};

struct BacaratBigEyeBoyType3 : DerivedRoad {
    // player3 is passed twice because the second and third code share one mark on this road.
    BacaratBigEyeBoyType3() : DerivedRoad({{"banker3", "route/slashRed"}, player3, player3}) {}
};

} // namespace

// Code 13 gives the red disc with both pair marks, and its label is the upper-cased text found
// under "banker_route". An invalid code leaves the cell without marks or label.
IconBAType1::IconBAType1(const QString& beadCode, const HashData& hash) {
    static const Mark discs[] = {
        {"banker", "route/discRed"}, {"player", "route/discBlue"}, {"tie", "route/discGreen"}};
    const Bead bead(libs::toUInt(beadCode));
    if (!bead.isValid())
        return;
    // isValid has limited the winner to 1 to 3, which keeps this index inside the three discs.
    const Mark& disc = discs[bead.winner - 1];
    marks = QList{disc} + pairMarks(bead.pairs);
    label = hash.lookupString(disc.name + "_route").toUpper();
}

IconBAType2::IconBAType2(const fms::RouteCell& cell) {
    constexpr unsigned mostTiesMarked = 5;
    if (cell.oneDigit == "1")
        marks.append(Mark{"banker", "route/ringRed"});
    if (cell.oneDigit == "2")
        marks.append(Mark{"player", "route/ringBlue"});
    marks += pairMarks(libs::toUInt(cell.twoDigit));

    const unsigned ties = libs::toUInt(cell.threeDigit);
    // Ties are marked from 1 to 5, so three ties give "tie3", while six give no mark at all. The
    // first digits 4 and 5 also suppress the mark.
    if (ties >= 1 && ties <= mostTiesMarked && cell.oneDigit != "4" && cell.oneDigit != "5")
        marks.append(Mark{"tie" + cell.threeDigit, "route/tie" + cell.threeDigit});
}

RouteBacarat::RouteBacarat() : RoadBoard("main/game/control/card/RoadBoard") {
    mountRoads<BacaratRouteBreadPlate, BacaratRouteBigRoad, BacaratBigEyeBoyType1, BacaratBigEyeBoyType2,
               BacaratBigEyeBoyType3>();
}

} // namespace orvane::game::bacarat
