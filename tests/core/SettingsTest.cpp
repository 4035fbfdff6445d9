/*
 * Writes small settings files and loads them, checking both the values and the error raised for a
 * faulty file. Tests go through load, which stores the text under one path in a temporary folder,
 * and failsWith, which demands that the message starts with that path and names the fault.
 */
#include "host/Settings.h"
#include "support/Fixtures.h"

#include <QTemporaryDir>

namespace orvane::test {
namespace {

using namespace testing;
using host::Settings;

class SettingsFile : public Test {
protected:
    // Opening for writing empties the file, so a test can load several contents in turn. It is
    // closed before loading because buffered text might not have reached the disk.
    Settings load(const QByteArray& content) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        return Settings::load(path);
    }

    auto failsWith(const char* fault) const {
        return ThrowsMessage<host::SettingsError>(AllOf(StartsWith(path.toStdString()), HasSubstr(fault)));
    }

    QTemporaryDir folder;
    QString path = folder.filePath("settings.json");
};

TEST_F(SettingsFile, AFaultIsNamedWithTheFile) {
    // Must come before the first load, which creates the file.
    EXPECT_THAT([&] { Settings::load(path); }, failsWith("No such file"));
    const std::pair<QByteArray, const char*> cases[] = {
        {"{", "not JSON"},
        {"[]", "not a JSON object"},
        {"{}", "no server"},
        {R"({"casino":{"server":"","rtmp":""}})", "no server"},
        {R"({"casino":{"server":"a"},"descrambler":{"*":"1"}})", "descrambler"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { load(each.first); }, failsWith(each.second));
}

TEST_F(SettingsFile, SecretsComeFromTheEnvironmentOnly) {
    qputenv("ORVANE_PASSWORD", "right");
    qunsetenv("ORVANE_SESSION");
    const Settings settings = load(R"({"casino":{"server":"a:1","pwd":"wrong","session":"wrong"}})");
    // Cleared for the tests that follow. The password still appears below, so it was read during
    // the load and not on demand.
    qunsetenv("ORVANE_PASSWORD");

    EXPECT_EQ(settings.startUpConfiguration(), (QJsonArray{QJsonObject{{"rtmp", libs::Crypt::encode("a:1")}},
                                                           QJsonObject{{"pwd", "right"}, {"session", ""}}}));
}

TEST_F(SettingsFile, TheDescramblersPairsCanBeSet) {
    const Settings settings =
        load(R"({"casino":{"server":"a"},"descrambler":{"*":"5","-":6,"_":"7","~":"8"}})");
    // Digits are accepted as text or as a number, as the 6 shows.
    EXPECT_EQ(settings.substitutions,
              (libs::Crypt::Substitutions{{'*', '5'}, {'-', '6'}, {'_', '7'}, {'~', '8'}}));
}

} // namespace
} // namespace orvane::test
