#pragma once

#include "main/game/control/TableScreen.h"
#include "support/PracticeCasino.h"
#include "support/ScriptedCasino.h"

#include <QFileInfo>

namespace orvane::test {

/// Every visible `T` below `root`.
template <typename T>
QList<T*> visibleBelow(const QQuickItem& root) {
    QList<T*> found;
    for (QQuickItem* child : root.childItems()) {
        if (!child->isVisible())
            continue;
        if (auto* typed = dynamic_cast<T*>(child))
            found.append(typed);
        found += visibleBelow<T>(*child);
    }
    return found;
}

/// The visible `T` of this name below `root`. The test ends if there is none.
template <typename T>
T& visibleNamed(const QQuickItem& root, const QString& name) {
    for (T* found : visibleBelow<T>(root)) {
        if (found->objectName() == name)
            return *found;
    }
    throw std::runtime_error("Not shown: " + name.toStdString());
}

/// What a player does and sees at a table of any game. Spots are named by their type, as in "Banker".
template <typename Casino>
class AtTable : public Casino {
protected:
    template <typename T>
    T& named(const QString& name) {
        return visibleNamed<T>(this->stage.root(), name);
    }

    /// Swipes the chip strip to the chip of this label and taps it.
    void pickChip(const QString& label) {
        const QQuickItem& strip = this->item("strip");
        const QQuickItem& chip = this->item("strip/chip" + label);
        const auto offset = [&] { return strip.mapFromItem(&chip, {}).x(); };
        while (offset() < 0 || offset() > 400) {
            this->swipe({640, 60}, {offset() < 0 ? 740.0 : 540.0, 60});
            this->advance(1s);
        }
        this->tap(chip);
    }

    void tapSpot(const QString& spot, int times = 1) {
        for (; times > 0; --times)
            this->tap(named<platform::Button>(spot));
    }

    /// With the chosen chip, which at first is the table's minimum.
    void placeAndConfirm(const QString& spot, int chips = 1) {
        tapSpot(spot, chips);
        this->tap("btnConfirm");
    }

    /// The sum of the chips that are drawn on a spot; "won" before its name gives the winnings on it.
    double stack(const QString& spot) {
        double sum = 0;
        for (const auto& chip : named<game::control::ChipContainer>(spot).chips())
            sum += chip->chipValue;
        return game::control::roundToCents(sum);
    }

    bool takesBets() { return this->isShown("btnConfirm"); }
    QString statusLine() { return this->isShown("tfStatus") ? this->textOf("tfStatus") : ""; }
    /// The text of `key` as the status line writes it.
    QString status(const QString& key) { return this->shown(key).toUpper(); }
    QString alertText() { return this->isShown("tfMsg") ? this->textOf("tfMsg") : ""; }
    void closeAlert() { this->tap("btnClose"); }
    QString betAmount() { return this->textOf("tfBetAmount"); }
    QString balanceText() { return this->textOf("tfBalance"); }

    /// From now on `heard` collects the file names of the sounds that start.
    void listenToSounds() {
        QObject::connect(
            &this->bag().sounds, &platform::SoundManager::started, &ears,
            [this](const QString&, const QString& file) { heard << QFileInfo(file).fileName(); });
    }

    QStringList heard;

private:
    QObject ears;
};

/// At a table of the practice casino.
class PracticeTable : public AtTable<PracticeCasino> {
protected:
    /// Starts the module if need be, and taps through the lobby to the game's first table, with the range
    /// 10 to 1000.
    void join(GameType type);

    /// The player's money at the house, written as the screen should show it.
    QString houseBalance();
};

/// At a table of a scripted server.
class ScriptedTable : public AtTable<ScriptedCasino> {
protected:
    static constexpr int tableId = 7;

    /// Logs in and joins a table of this game type code. The calls made so far are forgotten.
    void join(const QString& gameType, const QString& minBet = "10", const QString& maxBet = "1000");

    void send(const QString& message, const QVariantList& arguments = {}) {
        server.table().send(message, arguments);
    }
    void startBetting(int seconds = 20) { send("startBet", {tableId, seconds}); }
    void stopBetting() { send("stopBet", {"0"}); }
    /// By the server's own keys, as in {{"BankerAmt", 100}}.
    void confirmAmounts(const QJsonObject& amounts);

    /// Every bet order since the calls were last taken, each as "codes amounts".
    QStringList orders();
};

} // namespace orvane::test
