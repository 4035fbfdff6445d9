/*
 * Shows the odds of an insurance offer as a picture, in the title for its side and language, and
 * the stake cap as text. InsOdd finds the title by code and letter; the title then picks the
 * picture.
 */
#include "main/game/bacins/InsOdd.h"

#include "libs/core/Numbers.h"

namespace orvane::game::bacins {

namespace {

constexpr std::pair<double, const char*> oddPictures[] = {
    {1.5, "oddTitle1"}, {2, "oddTitle2"}, {3, "oddTitle3"}, {4, "oddTitle4"},
    {6, "oddTitle6"},   {8, "oddTitle8"}, {9, "oddTitle9"}};

} // namespace

void InsOddTitle::viewOdd(double odd) {
    // Resetting first means that an odd without a picture hides the previous one too.
    resetOdd();
    for (const auto& [pictured, picture] : oddPictures) {
        // Exact comparison works because 1.5 and small whole numbers have exact double values;
        // 1.49 would match nothing.
        if (pictured == odd) {
            part(picture).setVisible(true);
            setVisible(true);
        }
    }
}

void InsOddTitle::resetOdd() {
    setVisible(false);
    for (QQuickItem* picture : partsOf())
        picture->setVisible(false);
}

// Two sides in three languages make six titles, such as "pOddTitleE" for the Player side.
InsOdd::InsOdd(QQuickItem& art) : Clip(art) {
    for (const QString letter : {"E", "G", "V"}) {
        titles[{"InsPlayer", letter}] = &wrap<InsOddTitle>("pOddTitle" + letter);
        titles[{"InsBanker", letter}] = &wrap<InsOddTitle>("bOddTitle" + letter);
    }
}

// A letter or code without a title is skipped, leaving the display as it was.
void InsOdd::viewOddTitle(const QString& letter, const QString& code, double odd) {
    if (const auto title = titles.find({code, letter}); title != titles.end())
        title->second->viewOdd(odd);
}

void InsOdd::viewInsuranceLimit(const QString& side, double cap) {
    const QString text = "$ " + libs::numberText(cap);
    tfPlayer.setText(side == "Player" ? text : QString());
    tfBanker.setText(side == "Banker" ? text : QString());
}

void InsOdd::resetInsuranceLimit() {
    tfPlayer.setText({});
    tfBanker.setText({});
}

void InsOdd::resetOdd() {
    for (const auto& [key, title] : titles)
        title->resetOdd();
    resetInsuranceLimit();
}

} // namespace orvane::game::bacins
