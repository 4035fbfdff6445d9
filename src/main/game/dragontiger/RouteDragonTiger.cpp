/*
 * Supplies the five roads of a shoe with their pictures. The bead plate and the big road build
 * each cell through the two icon types, whose constructors choose the marks, while the three
 * derived roads hand their base a table from codes to pictures. A code that an icon type does not
 * know adds no winner's mark.
 */
#include "main/game/dragontiger/RouteDragonTiger.h"

#include "libs/core/Numbers.h"

namespace orvane::game::dragontiger {

using namespace control;

namespace {

struct DragonTigerRouteBreadPlate : BeadPlate {
    static constexpr int MAX_NUM_CHECKER = 72;

    // The base gets the plate's 72 beads divided by the rows. The division is an integer one, so a
    // capacity that is no multiple of MAX_ROW would lose the remainder.
    DragonTigerRouteBreadPlate() : BeadPlate(MAX_NUM_CHECKER / RoadCell::MAX_ROW) {}
    RoadCell cellFor(const QString& code, const HashData& hash) const override {
        return IconDTType1(code, hash);
    }
    bool previewsBeforeFirstRoad() const override { return true; }
};

struct DragonTigerRouteBigRoad : LaidOutRoad {
    RoadCell cellFor(const fms::RouteCell& cell) const override { return IconDTType2(cell); }
};

// The digit in a code ties it to its road: "Dragon1" belongs here, "Dragon2" to the next one.
struct DragonTigerRouteBigEyeBoyType1 : DerivedRoad {
    DragonTigerRouteBigEyeBoyType1()
        : DerivedRoad({{"Dragon1", "route/ringRed"}, {"Tiger1", "route/ringAmber"}}) {}
};

struct DragonTigerRouteBigEyeBoyType2 : DerivedRoad {
    DragonTigerRouteBigEyeBoyType2()
        : DerivedRoad({{"Dragon2", "route/dotRed"}, {"Tiger2", "route/dotAmber"}}) {}
};

struct DragonTigerRouteBigEyeBoyType3 : DerivedRoad {
    DragonTigerRouteBigEyeBoyType3()
        : DerivedRoad({{"Dragon3", "route/slashRed"}, {"Tiger3", "route/slashAmber"}}) {}
};

} // namespace

IconDTType1::IconDTType1(const QString& beadCode, const HashData& hash) {
    struct Look {
        Mark disc;
        QString titleKey;
    };
    // Built once, at the first bead. It holds the key of the title and not the title itself, so
    // that each bead reads its text from the hash it is given.
    static const std::map<QString, Look> looks{{"10", {{"dragon", "route/discRed"}, "dra"}},
                                               {"20", {{"tiger", "route/discAmber"}, "tig"}},
                                               {"30", {{"tie", "route/discGreen"}, "ti"}}};
    if (const auto look = looks.find(beadCode); look != looks.end()) {
        marks = {look->second.disc};
        label = hash.lookupString(look->second.titleKey);
    }
}

IconDTType2::IconDTType2(const fms::RouteCell& cell) {
    // The ring and the tie mark are decided apart, so a cell can carry both, one or neither.
    if (cell.oneDigit == "1")
        marks.append(Mark{"Dragon", "route/ringRed"});
    if (cell.oneDigit == "2")
        marks.append(Mark{"Tiger", "route/ringAmber"});

    // Four and five ties are marked only under the side codes "4" and "5", and fewer only under the others.
    const unsigned ties = libs::toUInt(cell.threeDigit);
    const bool marksManyTies = cell.oneDigit == "4" || cell.oneDigit == "5";
    // Side "1" with "2" ties gets the Dragon's ring and then "Tie2"; side "1" with "4" gets the
    // ring alone; side "4" with "5" gets only "Tie5".
    if (marksManyTies ? ties == 4 || ties == 5 : ties >= 1 && ties <= 3)
        marks.append(Mark{"Tie" + cell.threeDigit, "route/tie" + cell.threeDigit});
}

RouteDragonTiger::RouteDragonTiger() : RoadBoard("main/game/dragontiger/RouteDragonTiger") {
    mountRoads<DragonTigerRouteBreadPlate, DragonTigerRouteBigRoad, DragonTigerRouteBigEyeBoyType1,
               DragonTigerRouteBigEyeBoyType2, DragonTigerRouteBigEyeBoyType3>();
}

} // namespace orvane::game::dragontiger
