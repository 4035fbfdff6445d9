#pragma once

#include "drive/Driver.h"
#include "practice/Casino.h"

#include <QDir>

#include <stdexcept>

namespace orvane::tour {

/// A step of the tour that went wrong.
struct Failure : std::runtime_error {
    explicit Failure(const QString& text) : runtime_error(text.toStdString()) {}
};

/// The round that the tour plays at one game. It is dealt to win, so that the balance has to change twice.
struct Visit {
    practice::GameType game;
    /// The screenshots are named after it.
    QString name;
    /// The path of the spot's button, and the code under which the house must book the bet.
    QString spot;
    QString betCode;
    QList<int> draws;
    practice::Money winnings;
};

/// Plays the app by real taps on the real clock, checks what it shows against the house's own books, and
/// takes screenshots on the way.
class Tour {
public:
    Tour(platform::Stage& stage, practice::Casino& house, const QDir& folder);

    /// Throws `Failure`.
    void run();

private:
    void play(const Visit& visit);
    void join(practice::Table& table);
    void awaitVideo(const practice::Table& table);
    void leave();
    void showPanels(practice::Table& table);
    void showPanel(const QString& name, const QString& opener, const QString& panel, const QString& closer);
    void showReport();
    void placeBet(practice::Table& table, const Visit& visit);
    void watchResult(practice::Table& table, const Visit& visit);

    /// Taps these and then Confirm, all in one betting window. If it closes first, tries the next.
    void confirm(practice::Table& table, const QStringList& spots, const std::function<bool()>& hasWorked);
    /// False if the window closed before the house had the order.
    bool confirmInThisWindow(practice::Table& table, const QStringList& spots,
                             const std::function<bool()>& hasWorked);
    void expectBalance(practice::Money expected);

    /// Lets the calls that are under way get their answers.
    void settle();
    void command(const QString& line);
    void shoot(const QString& name);
    void tap(const QString& path);
    void await(const QString& what, const std::function<bool()>& condition);
    bool isShown(const QString& path) const;
    QString textOf(const QString& path) const;

    platform::Stage& stage;
    practice::Casino& house;
    const QDir folder;
    drive::Driver driver{stage};
};

} // namespace orvane::tour
