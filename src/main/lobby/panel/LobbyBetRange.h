#pragma once

#include "main/lobby/BetRange.h"
#include "platform/display/Button.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/time/Timer.h"

namespace orvane::lobby {

/// A tile's join button, and the list of bet ranges that it opens for a few seconds.
class LobbyBetRange : public platform::Clip {
    Q_OBJECT

public:
    LobbyBetRange();

    void setLanguage(const QString& label) { lbPlay.setText(label); }
    void setGameId(const QString& tableId, const QString& tableType);
    /// Closes the list and offers the first five of `ranges`. Until then the button takes no taps.
    void viewRange(const QList<BetRange>& ranges);

signals:
    void eRangeSelected(const QString& gameId, const QString& gameType, const QString& min,
                        const QString& max);

private:
    void open();
    void close();
    void createList();

    platform::Button& btnPlay = part<platform::Button>("btnPlay");
    platform::TextField& lbPlay = part<platform::TextField>("lbPlay");
    /// Made when it is first opened, which in most tiles is never.
    platform::Clip* container = nullptr;
    QList<BetRange> offered;
    QString gameId;
    QString gameType;
    /// Closes the open list.
    platform::Timer timerID{scope()};
};

} // namespace orvane::lobby
