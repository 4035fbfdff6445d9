/*
 * Fills the class-wide settings in two steps. `configure` copies the deployment's values, builds
 * the service addresses and keeps the build rules in `rules`. `applyBuildRules` later picks from
 * those rules by `IPA_NAME` and sets the project id, credit merchant and version address for this
 * build. Both steps work on static state, so their order matters.
 */
#include "core/ShellSettings.h"

#include <QJsonArray>
#include <QUrl>

namespace orvane::core {

namespace {

constexpr int testServicePort = 5555;

/// What a deployment says about one named build.
struct Build {
    QString name;
    QString projectId;
    QString creditMerchant;
};

struct BuildRules {
    QString versionBase;
    QList<Build> table;
    Build ownCreditMerchant;
    Build ownProject;
};

// Carries the rules from `configure` to `applyBuildRules`; until the first of these has run, no
// rule matches.
BuildRules rules;

/// Codes and ids may be written as numbers.
QString textOf(const QJsonValue& value) {
    return value.toVariant().toString();
}

Build readBuild(const QJsonValue& row) {
    // A row that is not an object yields three empty texts, and its empty name then keeps it from
    // matching.
    return {.name = textOf(row["IPA_NAME"]),
            .projectId = textOf(row["VERSION_ID"]),
            .creditMerchant = textOf(row["MERCHANTCREDIT"])};
}

bool isThisBuild(const Build& build) {
    // An absent rule has an empty name. Without the first test it would match a build whose
    // `IPA_NAME` is empty too.
    return !build.name.isEmpty() && build.name == ShellSettings::IPA_NAME;
}

/// The address of `path` below `base`; none for a service that is not deployed.
QString below(const QString& base, const QString& path = {}) {
    if (base.isEmpty())
        return {};
    // A base gets exactly one slash added if it lacks one: "host" and "host/" with "mobile/" both
    // give "host/mobile/".
    return base.endsWith('/') ? base + path : base + '/' + path;
}

QString onTestPort(const QString& base) {
    QUrl address(base);
    // An empty address has no host and passes through as empty text, for which `below` then gives
    // none.
    if (!address.host().isEmpty())
        address.setPort(testServicePort);
    return address.toString();
}

QString chatAddress(const QString& page, const QString& widgetId, const QString& origin) {
    if (page.isEmpty())
        return {};
    // Encoding keeps a character such as "&" in a value from starting a new query key.
    return page + "?widgetId=" + QUrl::toPercentEncoding(widgetId) +
           "&userId=&displayName=&authToken=&roomId=&chatId=&origin=" + QUrl::toPercentEncoding(origin);
}

QString versionAddress(const QString& projectId) {
    return below(rules.versionBase) +
           "Mobile/GetLatestVesion?casinoId=1&projectid=" + QUrl::toPercentEncoding(projectId) +
           "&countryCode=vn";
}

} // namespace

void ShellSettings::configure(const QJsonObject& deployment) {
    const auto setting = [&](const char* name) { return textOf(deployment[name]); };

    APK_NAME = setting("APK_NAME");
    IPA_NAME = setting("IPA_NAME");
    SITENAME = setting("SITENAME");
    MERCHANT = setting("MERCHANT");
    WEBSITEID = setting("WEBSITEID");
    AGENT = setting("AGENT");
    PREFIX = setting("PREFIX");
    REFCODE = setting("REFCODE");
    PASSWORD_DEFAULT = setting("PASSWORD_DEFAULT");
    PASSWORD_DEFAULT_SPORT = setting("PASSWORD_DEFAULT_SPORT");

    API_LINK = below(setting("API_LINK"));
    API_TEST_LINK = below(onTestPort(setting("API_TEST_LINK")), "service-lobby-public/");
    SPORT_SLOT_URL = setting("SPORT_SLOT_URL");
    IP_SERVICE = setting("IP_SERVICE");
    DOWNLOAD_LINK = below(setting("DOWNLOAD_LINK"), "mobile/");
    DOWNLOAD_LINK_IOS = below(setting("DOWNLOAD_LINK_IOS"), "mobile/mobile-install.html?mc=");
    CHAT_LINK = chatAddress(setting("CHAT_LINK"), setting("CHAT_WIDGET_ID"), setting("CHAT_ORIGIN"));
    TIME_SERVICE = setting("TIME_SERVICE");

    // Replaces all rules at once, which also empties the table, so the rows have to be appended
    // after this.
    rules = {.versionBase = setting("VERSION_SERVICE"),
             .ownCreditMerchant = readBuild(deployment["CREDIT_BUILD"]),
             .ownProject = readBuild(deployment["VERSION_BUILD"])};
    for (const QJsonValue row : deployment["BUILD_TABLE"].toArray())
        rules.table.append(readBuild(row));
    // Holds for a build with a `WEBSITEID`; for one without, `applyBuildRules` writes the address
    // again.
    VERSION_SERVICE = versionAddress(WEBSITEID);
}

void ShellSettings::applyBuildRules() {
    if (WEBSITEID.isEmpty()) {
        // The first row with this build's name wins. If none has it, `VERSION_ID` and
        // `MERCHANTCREDIT` keep their values.
        const auto row = std::ranges::find_if(rules.table, isThisBuild);
        if (row != rules.table.end()) {
            VERSION_ID = row->projectId;
            MERCHANTCREDIT = row->creditMerchant;
        }
        VERSION_SERVICE = versionAddress(VERSION_ID);
    }
    // The two single rules come after the table so that they override it: if the table gives
    // merchant "A" and this rule "B", "B" stays.
    if (isThisBuild(rules.ownCreditMerchant))
        MERCHANTCREDIT = rules.ownCreditMerchant.creditMerchant;
    // Applies even when `WEBSITEID` is set, and changes the address only, not `VERSION_ID`.
    if (isThisBuild(rules.ownProject))
        VERSION_SERVICE = versionAddress(rules.ownProject.projectId);
}

} // namespace orvane::core
