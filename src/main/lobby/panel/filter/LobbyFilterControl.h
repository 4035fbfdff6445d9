#pragma once

#include "platform/display/Clip.h"

namespace orvane::lobby {

class LobbyFilterItem;

/// The bar of game types along the bottom of the lobby.
class LobbyFilterControl : public platform::Clip {
    Q_OBJECT

public:
    static constexpr qreal WIDTH = 183;

    /// Holds for the items that are drawn afterwards.
    void setLanguage(const QString& letter) { lang = letter; }
    /// Draws "ALL" and then the types of a filter text such as "BA@1,DT@2", in the order of the text.
    void viewFilter(const QString& filter);
    /// Lights the items of `type`, and leaves the others as they are.
    void setActiveFilter(const QString& type);

signals:
    void eFilterType(const QString& type);

private:
    void addItem(const QString& type);
    void choose(const LobbyFilterItem& chosen);

    QList<LobbyFilterItem*> filterItemArray;
    QString lang;
};

} // namespace orvane::lobby
