/*
 * Fills a strip of three dice from the characters of a result text.
 */
#include "main/game/holocrab/result/ResultHC.h"

namespace orvane::game::holocrab {

ResultHC::ResultHC() : Clip("main/game/holocrab/result/ResultHC") {
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = &wrap<ItemHC>("item" + QString::number(i));
    setVisible(false);
}

void ResultHC::viewResult(const QString& text) {
    // The shorter length sets the end: two characters leave the third die as it was.
    for (qsizetype i = 0; i < std::min<qsizetype>(text.size(), std::ssize(items)); ++i)
        items[i]->viewIconType(text[i]);
}

} // namespace orvane::game::holocrab
