#pragma once

#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace orvane::core {

/// The flags that the shell's screens share with each other and with the start-up class.
class VarManager {
public:
    static VarManager& getInstance() {
        static VarManager instance;
        return instance;
    }

    static inline bool bBackFromGame = false;
    /// The alert that is showing.
    static inline QPointer<QQuickItem> alert;
    static inline bool bIsIos = true;
    /// The dialog that is open, or -1.
    static inline int iCurrentDlg = -1;
    /// The side from which the cashier was entered.
    static inline int iFromDepositOrWithdraw = 0;
    /// The web game and the live game that are being opened.
    static inline std::optional<QString> strH5GameID;
    static inline std::optional<QString> strLiveGame;
    /// An outside browser has been opened.
    static inline bool bOpenBrowser = false;
};

} // namespace orvane::core
