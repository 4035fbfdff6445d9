/*
 * Sets up the seven Sedie bets and shows a result on them. The tables below feed the shared
 * controls: `spots` the chip stacks, `poolFields` the pool texts and `resultVoices` the calls. A
 * result arrives as a digit, the count of red coins, and becomes one spoken call and two lights.
 */
#include "main/game/sedie/bet/SedieBetPlace.h"

#include "libs/core/Numbers.h"
#include "main/game/control/LanguageTitles.h"

namespace orvane::game::sedie {

using namespace control;
using fms::BetPool;

namespace {

// In the order in which a bet order lists them.
const std::vector<Spot> spots{
    {.type = "Sd00", .betCode = "Sd00", .divisor = 9.5},
    {.type = "Sd04", .betCode = "Sd04", .divisor = 9.5},
    {.type = "Sd01", .betCode = "Sd01", .divisor = 2.5},
    {.type = "Sd02", .betCode = "Sd02", .divisor = 1.5},
    {.type = "Sd03", .betCode = "Sd03", .divisor = 2.5},
    {.type = "SdEv", .betCode = "SdEv", .divisor = 0.97},
    {.type = "SdOd", .betCode = "SdOd", .divisor = 0.97},
};

// Each text field is paired with the `BetPool` member that it shows, so a wrong pair would put one
// bet's pool under another.
const std::vector<BetPoolControl::Field> poolFields{
    {"tf0", &BetPool::sd0}, {"tf1", &BetPool::sd1},   {"tf2", &BetPool::sd2},   {"tf3", &BetPool::sd3},
    {"tf4", &BetPool::sd4}, {"tfOd", &BetPool::sdOd}, {"tfEv", &BetPool::sdEv},
};

// The key is the count of red coins, so "1" is called as three white and odd.
const SpokenResult::Voices resultVoices{
    {"0", "4_White_Event"}, {"1", "3_White_Odd"}, {"2", "2_Pairs_Even"},
    {"3", "3_Red_Odd"},     {"4", "4_Red_Event"},
};

/// These voices exist in one language, which every table hears.
const QString voiceLetter = "E";

} // namespace

SedieBetPoolControl::SedieBetPoolControl(QQuickItem& art, SoundManager& sounds)
    : BetPoolControl(art, sounds, "sBet", poolFields) {}

SedieChipContainer::SedieChipContainer(QQuickItem& art, SoundManager& sounds)
    : GameChipContainer(art, sounds, spots) {}

SedieResultControl::SedieResultControl(QQuickItem& art, SoundManager& sounds)
    : SpokenResult(art, sounds, resultVoices) {}

void SedieResultControl::viewResult(const QString& digit) {
    initialize(false);
    speak(digit, voiceLetter);
    // The voice is looked up by the text, but parity needs a number. "3" lights "Sd03" and "SdOd";
    // "0" lights "Sd00" and "SdEv", since zero is even.
    const unsigned red = libs::toUInt(digit);
    light({"Sd0" + QString::number(red), red % 2 == 0 ? "SdEv" : "SdOd"});
}

// The members are references, so each must be bound here, and they are bound in the order in which
// the header declares them.
SedieBetPlace::SedieBetPlace(SoundManager& sounds, const QString& letter)
    : BetPlace("main/game/sedie/bet/SedieBetPlace"),
      sedieResultControl(wrap<SedieResultControl>("sedieResultControl", sounds)),
      sedieBetPoolControl(wrap<SedieBetPoolControl>("sedieBetPoolControl", sounds)),
      sedieChipContainer(wrap<SedieChipContainer>("sedieChipContainer", sounds)),
      sedieBetButtonControl(wrap<SedieBetButtonControl>("sedieBetButtonControl")) {
    assemble(sedieBetButtonControl, sedieChipContainer, sedieResultControl);
    showTitle(*this, letter);
}

} // namespace orvane::game::sedie
