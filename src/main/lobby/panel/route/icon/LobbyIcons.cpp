/*
 * Translates the codes of single rounds into the marks and labels of road cells. The constructors
 * do all the work and the structs add no data members to RoadCell, so storing one as a plain
 * RoadCell loses nothing.
 */
#include "main/lobby/panel/route/icon/LobbyIcons.h"

#include "libs/core/Numbers.h"
#include "main/game/control/route/RouletteNumbers.h"

#include <cmath>

namespace orvane::lobby {

using namespace game::control;

namespace {

constexpr QRgb greenLabel = 0x009300;
constexpr QRgb redLabel = 0xFF0000;
constexpr QRgb blackLabel = 0x666666;

// Past the end it gives a null character, which equals none of the digits tested here, so a short
// code merely lacks marks.
QChar charAt(const QString& code, qsizetype index) {
    return index < code.size() ? code[index] : QChar();
}

bool isOneToSix(QChar digit) {
    return digit >= '1' && digit <= '6';
}

QList<Mark> tieMark(const QString& code) {
    const QChar winner = charAt(code, 0);
    const QChar ties = charAt(code, 2);
    // A winner of '4' or '5' suppresses the tie mark, whatever the count. A count of '0' gives
    // none either.
    if (winner == '4' || winner == '5' || !isOneToSix(ties))
        return {};
    return {{QString("iconT") + ties, QString("route/tie") + ties}};
}

} // namespace

// For "132" the marks are iconB, iconT2, iconBPair and iconPPair: a pairs digit of '3' means both.
// A winner other than '1' or '2' gets no ring, but can still carry tie and pair marks.
LobbyIconBA::LobbyIconBA(const QString& code) {
    const QChar winner = charAt(code, 0);
    if (winner == '1')
        marks.append(Mark{"iconB", "route/ringRed"});
    if (winner == '2')
        marks.append(Mark{"iconP", "route/ringBlue"});
    marks += tieMark(code);

    const QChar pairs = charAt(code, 1);
    if (pairs == '1' || pairs == '3')
        marks.append(Mark{"iconBPair", "route/pairRed"});
    if (pairs == '2' || pairs == '3')
        marks.append(Mark{"iconPPair", "route/pairBlue"});
}

// Whatever does not start with '1' becomes a tiger; dragonTigerCells drops the codes that start
// with '0' beforehand.
LobbyIconDT::LobbyIconDT(const QString& code) {
    marks = {code.startsWith('1') ? Mark{"iconDragon", "route/ringRed"}
                                  : Mark{"iconTiger", "route/ringAmber"}};
    marks += tieMark(code);
}

LobbyIconSD::LobbyIconSD(const QString& value) {
    marks = {isEven(value) ? Mark{"iconE", "route/discBlue"} : Mark{"iconO", "route/discRed"}};
    label = value;
}

bool LobbyIconSD::isEven(const QString& value) {
    // "4" leaves 0 and is even, "3" leaves 1. Text that is no number becomes NaN, which equals
    // nothing and so counts as odd.
    return std::fmod(libs::toNumber(value), 2) == 0;
}

LobbyIconRO::LobbyIconRO(unsigned number) {
    label = QString::number(number);
    switch (colorOfNumber(number)) {
    case NumberColor::Green:
        marks = {{"iconGreen", "route/haloGreen"}};
        labelColor = greenLabel;
        break;
    case NumberColor::Red:
        marks = {{"iconRed", "route/haloRed"}};
        labelColor = redLabel;
        break;
    case NumberColor::Black:
        marks = {{"iconBlack", "route/haloBlack"}};
        labelColor = blackLabel;
        break;
    }
}

// '5' gives the mark icon5 with the art face/face5.
LobbyIconHC::LobbyIconHC(QChar face) {
    if (isOneToSix(face))
        marks = {{QString("icon") + face, QString("face/face") + face}};
}

} // namespace orvane::lobby
