#pragma once

#include <QJsonObject>
#include <QVariant>

#include <optional>

namespace orvane::core {

/// The class-wide side of `GameManager`: what tells one build from another, the addresses of the web
/// services, and the account values that the shell's screens fill in and read back.
class ShellSettings {
public:
    /// Takes the deployment values, keyed by field name; one that is absent is empty. A service address
    /// is given as its base, and gets its fixed path and query here. Call it before `GameManager` is made.
    static void configure(const QJsonObject& deployment);

    static constexpr int VN_LANG = 1;
    static constexpr int TH_LANG = 2;
    static constexpr int CN_LANG = 3;
    static constexpr int EN_LANG = 4;
    static constexpr int ID_LANG = 5;
    static inline QString defaultLang = "vn";
    static inline QString fontName = "SourceSansPro";
    static inline QString CURRENCY = "VND";

    // Session and account.
    /// Without `PREFIX`.
    static inline QString USER;
    static inline QString PASS;
    static inline QString SESSION;
    static inline QString SID_AFTER_LOGIN;
    static inline std::optional<QString> PARENT_SID;
    static inline std::optional<QString> BALANCE;
    static inline std::optional<QString> CASINO_FILTER;
    static inline QString FULL_NAME;
    static inline QString EMAIL;
    static inline QString MOBILE;
    static inline QString ADDRESS;
    static inline bool IS_CREDIT = false;

    // Cashier.
    static inline bool balanceChanged = false;
    static inline QString depositBal;
    static inline QString selectedBank;
    static inline QString currentDepositBank = "-1";
    static inline QString TelCo = "MOBI";
    static inline QVariantList arrBank;
    static inline QVariantList arrPaymentMethod;
    static inline QVariantList arrBankOfUser;

    // Navigation.
    static inline QVariant objChildMenu;
    static inline int iSelectedGameIndex = 0;
    static inline QString casinoType = "live";
    static inline int screenOrientation = 0;
    static inline int isAppRotate = 0;
    static inline int isCurReport = 0;
    static inline int iLang_vn_th_cn = VN_LANG;

    // Device and versions.
    static inline QString CURRENT_IP = "::1";
    static inline QString SERVER_VERSION = "1.0.0";
    static inline QString CURRENT_VERSION = "1.0.0";
    static inline QString APK_PATH;
    /// The project id and the credit-merchant code that the build rules give.
    static inline QString VERSION_ID;
    static inline QString MERCHANTCREDIT;

    // The build.
    static inline QString APK_NAME;
    static inline QString IPA_NAME;
    static inline QString SITENAME;
    static inline QString MERCHANT;
    /// The project id on the version service. When it is empty, the build table supplies one.
    static inline QString WEBSITEID;
    static inline QString AGENT;
    static inline QString PREFIX;
    static inline QString REFCODE;
    static inline QString PASSWORD_DEFAULT;
    static inline QString PASSWORD_DEFAULT_SPORT;

    // Services.
    /// The account service. It ends in "/".
    static inline QString API_LINK;
    static inline QString API_TEST_LINK;
    /// A bare host name.
    static inline QString SPORT_SLOT_URL;
    static inline QString IP_SERVICE;
    static inline QString DOWNLOAD_LINK;
    /// It ends in "mc=", for the caller to complete.
    static inline QString DOWNLOAD_LINK_IOS;
    static inline QString CHAT_LINK;
    static inline QString VERSION_SERVICE;
    /// Answers the weekday and time of the zone in the query key "tz".
    static inline QString TIME_SERVICE;

protected:
    /// Applies the build table and the two single-build rules to this build.
    static void applyBuildRules();
};

} // namespace orvane::core
