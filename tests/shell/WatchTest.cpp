/*
 * Drives the repeating kick-out check of a GameManager against a local HTTP server, and tests
 * maintenance windows on their own in a table of cases. The fixture's server records each request
 * by path and replies with whatever `answers` holds at that moment, so a test changes an answer,
 * advances the hand-driven clock by 10 s to cause the next check, and waits in real time for the
 * requests, notices or log lines that result. Two tests point one address at a bare QTcpServer
 * instead, to hold a reply back.
 */
#include "core/GameManager.h"
#include "core/MaintenanceWindow.h"
#include "core/fms/FMSEvent.h"
#include "practice/HttpServer.h"
#include "support/Fixtures.h"
#include "support/Log.h"

#include <QTcpSocket>

namespace orvane::test {
namespace {

using core::GameManager;
using practice::HttpCall;
using practice::HttpReply;
using testing::ElementsAre;
using testing::IsEmpty;

const QString check = "/Account/kickout";
const QString logout = "/Account/logout";
const QString timeQuery = "/time";

class Watch : public ClockTest {
protected:
    Watch() {
        // These settings are static and outlive a test, so each test sets them anew. The tests
        // that repoint `API_LINK` or `TIME_SERVICE` need no clean-up for that reason.
        GameManager::configure(
            {{"API_LINK", server.url()}, {"TIME_SERVICE", server.url(timeQuery)}, {"PREFIX", "vn_"}});
        // Both values hold characters that a form body must escape: "&" has to arrive as %26, "+"
        // as %2B, "=" as %3D and a space as %20.
        GameManager::USER = "lân&co";
        GameManager::SESSION = "a+b=c d";
        // The lines are shared by the whole program. Left-overs of an earlier test would satisfy a
        // wait for a log text at once.
        debugLines().clear();
        QObject::connect(&manager, &GameManager::eventDispatched,
                         [this](const platform::DisplayEvent& event) {
                             // A cast to a reference throws on an event of another type, so such
                             // an event can't pass unnoticed.
                             const auto& notice = dynamic_cast<const core::FMSEvent&>(event);
                             // The maintenance flag is read while the event is dispatched, so the
                             // notice keeps its value of that moment.
                             notices.append(notice.type + ' ' + notice.result +
                                            (manager.bIsMaintenance ? " maintenance" : ""));
                         });
    }

    // The count must match exactly. One request too many makes the wait run out and return false.
    [[nodiscard]] bool asked(const QString& path, qsizetype times) {
        return eventually([&] { return calls[path].size() == times; });
    }

    [[nodiscard]] bool noticed(qsizetype times) {
        return eventually([&] { return notices.size() == times; });
    }

    /// By path. A request without an answer is left waiting.
    QHash<QString, std::optional<HttpReply>> answers;
    QHash<QString, QList<HttpCall>> calls;
    QStringList notices;
    // Declared after the containers that its handler uses, and so destroyed before them. An
    // unknown path gets an empty optional from `answers`.
    practice::HttpServer server{[this](const HttpCall& call) {
        calls[call.path()].append(call);
        return answers[call.path()];
    }};
    GameManager manager;
};

TEST_F(Watch, AKickOutIsAnnouncedOnEveryCheckUntilTheWatchIsStopped) {
    answers[check] = {R"({"isKickout": true})"};
    // Set beforehand to show that the answer clears it: the notices below lack the " maintenance"
    // suffix.
    manager.bIsMaintenance = true;
    manager.StartCheckKickOut();
    // The second start must not double the checks; the count of two requests after one more
    // interval shows that.
    manager.StartCheckKickOut();
    ASSERT_TRUE(noticed(1));
    // An answer without the field leaves nullopt, whereas the value is still "" where no check has
    // succeeded.
    EXPECT_EQ(manager.maintainTime, std::nullopt);

    const HttpCall sent = calls[check].first();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target.query(), "format=json");
    EXPECT_EQ(sent.body, "UserId=vn_l%C3%A2n%26co&SessionId=a%2Bb%3Dc%20d");

    // The text "true" has to count like the boolean.
    answers[check] = {R"({"isKickout": "true"})"};
    advance(10s);
    ASSERT_TRUE(noticed(2));
    EXPECT_THAT(notices, testing::Each("KickOutEvent 1"));
    EXPECT_EQ(calls[check].size(), 2);
    EXPECT_THAT(calls[timeQuery], IsEmpty());

    manager.StopCheckKickOut();
    EXPECT_EQ(clock.pendingTimers(), 0);
    // The clock stands still from here on, so the third notice shows that a start checks at once
    // and not after 10 s.
    manager.StartCheckKickOut();
    EXPECT_TRUE(noticed(3));
}

TEST_F(Watch, AnOpenMaintenanceWindowLogsOutAndTheConfirmationStopsTheWatch) {
    // Day 1 is Sunday, and the time answer below gives 10:30 on that day, between 10:00 and 11:00.
    // The window thus ends the session although `isKickout` is false.
    answers[check] = {R"({"isKickout": false, "maintainTime": "1|10:00 AM|11:00 AM"})"};
    // The hour comes as text and the minute with a fraction; both have to be understood.
    answers[timeQuery] = {R"({"dayofweekName": "Sunday", "hours": "10", "minutes": 30.9})"};
    manager.StartCheckKickOut();

    // The logout has no answer yet, so the first notice doesn't depend on its confirmation and the
    // watch goes on.
    ASSERT_TRUE(asked(logout, 1));
    EXPECT_THAT(notices, ElementsAre("KickOutEvent 1 maintenance"));
    EXPECT_EQ(calls[timeQuery].first().method, "GET");
    EXPECT_EQ(calls[timeQuery].first().target.query(), "tz=Asia/Hong_Kong");
    EXPECT_EQ(calls[logout].first().field("SessionToken"), GameManager::SESSION);

    // Answers the logout that the next check causes. The first one is still left waiting.
    answers[logout] = {R"({"rowsCount": 1})"};
    advance(10s);
    EXPECT_TRUE(noticed(2));
    // The confirmation may arrive after the second notice, so the end of the timers has to be
    // awaited.
    EXPECT_TRUE(eventually([&] { return clock.pendingTimers() == 0; }));
}

TEST_F(Watch, FailedOrSenselessAnswersEndNoSession) {
    const auto logged = [](const QString& text) {
        return eventually([&] { return !debugLines().filter(text).isEmpty(); });
    };
    const QByteArray kickedOut = R"({"isKickout": true})";

    // The body alone would end the session; the status has to prevent it.
    answers[check] = {.body = kickedOut, .status = 500};
    manager.StartCheckKickOut();
    ASSERT_TRUE(logged("The kick-out check failed"));

    // Trailing spaces keep the JSON valid, so only its length can be the reason to refuse it.
    answers[check] = {kickedOut + QByteArray(1'000'000, ' ')};
    advance(10s);
    ASSERT_TRUE(logged("too long"));
    EXPECT_EQ(manager.maintainTime, "");

    answers[check] = {R"({"maintainTime": "0|1:00 AM|11:00 PM"})"};
    answers[timeQuery] = {"<html>Bad gateway</html>"};
    advance(10s);
    ASSERT_TRUE(logged("Parse json error!"));

    // Each round above was awaited by its log line, so these checks cover all three answers.
    EXPECT_THAT(notices, IsEmpty());
    EXPECT_THAT(calls[logout], IsEmpty());
}

TEST_F(Watch, ACheckThatIsStillWaitingIsGivenUpForTheNext) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    GameManager::API_LINK = QString("http://127.0.0.1:%1/").arg(silent.serverPort());
    manager.StartCheckKickOut();
    ASSERT_TRUE(eventually([&] { return silent.hasPendingConnections(); }));
    const QTcpSocket& first = *silent.nextPendingConnection();
    // Waits for the request itself, not just the connection, before the clock moves on to the next
    // check.
    ASSERT_TRUE(eventually([&] { return first.bytesAvailable() > 0; }));

    advance(10s);
    EXPECT_TRUE(eventually([&] { return first.state() == QTcpSocket::UnconnectedState; }));
    EXPECT_TRUE(eventually([&] { return silent.hasPendingConnections(); }));
}

TEST_F(Watch, ATimeServiceSlowerThanTheChecksStillOpensTheWindow) {
    QTcpServer slow;
    ASSERT_TRUE(slow.listen(QHostAddress::LocalHost));
    GameManager::TIME_SERVICE = QString("http://127.0.0.1:%1/").arg(slow.serverPort());
    answers[check] = {R"({"maintainTime": "1|10:00 AM|11:00 AM"})"};
    manager.StartCheckKickOut();
    ASSERT_TRUE(eventually([&] { return slow.hasPendingConnections(); }));
    QTcpSocket& first = *slow.nextPendingConnection();
    ASSERT_TRUE(eventually([&] { return first.bytesAvailable() > 0; }));
    // The second check sends its own time query while the first is still open. Answering the first
    // then shows that it wasn't given up.
    advance(10s);
    ASSERT_TRUE(eventually([&] { return slow.hasPendingConnections(); }));

    first.write("HTTP/1.0 200 OK\r\n\r\n");
    first.write(R"({"dayofweekName": "Sunday", "hours": 10, "minutes": 30})");
    // The reply has no Content-Length, so closing the connection is what marks the end of its
    // body. Data still unsent is written first.
    first.disconnectFromHost();
    ASSERT_TRUE(noticed(1));
    EXPECT_TRUE(manager.bIsMaintenance);
}

// Times count as minutes from midnight: 12:00 AM is 0 and 12:00 PM is 720. Only a capital "PM"
// adds twelve hours, so "1:00 pm" to "2:00 pm" is open at minute 90 and closed at 810. A window
// that runs past midnight doesn't open, and a day that is no number matches an unknown weekday
// name.
TEST(MaintenanceWindow, IsOpenStrictlyBetweenItsTimesOnItsDay) {
    const struct {
        const char *window, *weekday;
        std::chrono::minutes now;
        bool open;
    } cases[] = {
        {"1|10:00 AM|11:00 AM", "Sunday", 10h + 1min, true},
        {"1|10:00 AM|11:00 AM", "Sunday", 10h, false},
        {"1|10:00 AM|11:00 AM", "Sunday", 11h, false},
        {"1|10:00 AM|11:00 AM", "Monday", 10h + 30min, false},
        {"7th|1:15 PM|1:17 PM|ignored", "Saturday", 13h + 16min, true},
        {"2|12:00 AM|12:30 AM", "Monday", 15min, true},
        {"2|12:00 PM|12:30 PM", "Monday", 12h + 15min, true},
        {"2|1:00 pm|2:00 pm", "Monday", 13h + 30min, false},
        {"2|1:00 pm|2:00 pm", "Monday", 1h + 30min, true},
        {"2|10:00|11:00 AM", "Monday", 1min, true},
        {"2|11:00 PM|1:00 AM", "Monday", 23h + 30min, false},
        {"2|10:00 AM|11:00 AM", "monday", 10h + 30min, false},
        {"x|10:00 AM|11:00 AM", "Someday", 10h + 30min, true},
        {"2|10:00 AM", "Monday", 10h + 30min, false},
        {"", "Someday", 10h, false},
    };
    for (const auto& each : cases) {
        const auto window = core::MaintenanceWindow::parse(each.window);
        // Text that can't be parsed counts as closed, so a false case doesn't tell which of the
        // two happened.
        EXPECT_EQ(window && window->contains(each.weekday, each.now), each.open)
            << each.window << " on " << each.weekday << " at minute " << each.now.count();
    }
}

} // namespace
} // namespace orvane::test
