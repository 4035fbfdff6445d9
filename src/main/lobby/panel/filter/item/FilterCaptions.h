#pragma once

#include "main/game/control/LanguageTitles.h"

namespace orvane::lobby {

/// The emblem and the titles on a button of the filter bar. The captions differ only in their art.
class FilterCaption : public platform::Clip {
public:
    void setLanguage(const QString& letter) { game::control::showTitle(*this, letter); }

protected:
    explicit FilterCaption(const QString& type) : Clip("main/lobby/panel/filter/item/Item" + type) {
        setObjectName("item" + type);
    }
};

struct ItemALL : FilterCaption {
    ItemALL() : FilterCaption("ALL") {}
};

struct ItemBA : FilterCaption {
    ItemBA() : FilterCaption("BA") {}
};

struct ItemBI : FilterCaption {
    ItemBI() : FilterCaption("BI") {}
};

struct ItemDT : FilterCaption {
    ItemDT() : FilterCaption("DT") {}
};

struct ItemHC : FilterCaption {
    ItemHC() : FilterCaption("HC") {}
};

struct ItemRO : FilterCaption {
    ItemRO() : FilterCaption("RO") {}
};

struct ItemSD : FilterCaption {
    ItemSD() : FilterCaption("SD") {}
};

struct ItemTL : FilterCaption {
    ItemTL() : FilterCaption("TL") {}
};

} // namespace orvane::lobby
