#include "main/lobby/panel/route/LobbyRoute.h"
#include "support/PracticeCasino.h"

namespace orvane::lobby {
namespace {

using PracticeLobby = test::PracticeCasino;

TEST_F(PracticeLobby, EveryGameHasALivingTile) {
    start();
    advance(3s);
    for (const QString type : {"BA", "BI", "DT", "RO", "SD", "HC"}) {
        SCOPED_TRACE(type.toStdString());
        tap("filter" + type);
        EXPECT_THAT(textOf("tfName").toStdString(), testing::StartsWith(shown(type).toUpper().toStdString()));
        EXPECT_GT(textOf("tfDeal").toInt(), 0);
        EXPECT_FALSE(
            dynamic_cast<LobbyRoute&>(item("route" + (type == "BI" ? "BA" : type))).road().cells().empty());
        EXPECT_TRUE(test::eventually([&] { return isShown("photo"); }));
    }

    tap("filterALL");
    advanceUntil([&] { return textOf("tfSec") == "10"; });
    shot("lobby-practice");
}

} // namespace
} // namespace orvane::lobby
