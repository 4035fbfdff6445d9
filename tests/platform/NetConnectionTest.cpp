#include "platform/rtmp/NetConnection.h"
#include "platform/rtmp/Bytes.h"
#include "platform/rtmp/Server.h"
#include "support/Fixtures.h"
#include "support/StreamingServer.h"

#include <QTcpSocket>

namespace orvane::platform::rtmp {
namespace {

using test::settle;
using testing::ElementsAre;
using testing::IsEmpty;

class RtmpClient : public test::ClockTest {
protected:
    RtmpClient() {
        QObject::connect(client.get(), &NetConnection::statusChanged,
                         [this](const QString& code) { codes << code; });
    }

    ServerConnection& openToOwnServer() {
        server.listen();
        ServerConnection* accepted = nullptr;
        QObject::connect(&server, &Server::connectRequested,
                         [&](ServerConnection& peer) { accepted = &peer; });
        client->open("rtmp://" + server.host() + "/7", {"MEMBER", false});
        settle();
        return *accepted;
    }

    /// The far end of a connection on which the test writes the server's bytes itself.
    QTcpSocket& openToBareSocket() {
        bare.listen(QHostAddress::LocalHost);
        client->open(QString("rtmp://127.0.0.1:%1/0").arg(bare.serverPort()));
        settle();
        QTcpSocket* socket = bare.nextPendingConnection();
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return *socket;
    }

    static void acceptOn(QTcpSocket& socket) {
        socket.write('\3' + QByteArray(2 * 1536, 0) + ChunkWriter().write(Command{"_result", 1}.toMessage()));
        settle();
    }

    Server server;
    QTcpServer bare;
    std::unique_ptr<NetConnection> client = std::make_unique<NetConnection>();
    QStringList codes;
};

TEST_F(RtmpClient, ACallMadeWhileConnectingWaitsUntilTheConnectionIsUp) {
    ServerConnection& peer = openToOwnServer();
    EXPECT_EQ(peer.application(), "7");
    EXPECT_EQ(peer.arguments(), (QVariantList{"MEMBER", false}));
    QStringList calls;
    QObject::connect(&peer, &ServerConnection::called, [&](const QString& name) { calls << name; });

    client->call("first", {});
    client->call("second", {});
    settle();
    EXPECT_THAT(calls, IsEmpty());
    peer.accept();
    advance(1min);
    EXPECT_THAT(calls, ElementsAre("first", "second"));

    peer.close();
    settle();
    EXPECT_THAT(codes, ElementsAre(status::connectSuccess, status::connectClosed));
}

TEST_F(RtmpClient, AHandlerMayDestroyItsConnection) {
    ServerConnection& peer = openToOwnServer();
    int heard = 0;
    client->client["leave"] = [&](const QVariantList&) {
        ++heard;
        client.reset();
    };
    peer.accept();
    peer.call("unknown");
    peer.call("leave");
    peer.call("leave");
    settle();
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(codes, ElementsAre(status::connectSuccess));
}

TEST_F(RtmpClient, AFloodLeavesTheEventLoopItsTurnsAndLosesNothingToAClose) {
    constexpr int flood = 500;
    ServerConnection& peer = openToOwnServer();
    QObject replaced;
    int heard = 0;
    qsizetype mostAwaitingDeletion = 0;
    client->client["replace"] = [&](const QVariantList& arguments) {
        EXPECT_EQ(arguments.value(0).toInt(), heard++);
        (new QObject(&replaced))->deleteLater();
        mostAwaitingDeletion = std::max(mostAwaitingDeletion, replaced.children().size());
    };
    peer.accept();
    for (int number = 0; number < flood; ++number)
        peer.call("replace", {number});
    peer.close();
    settle();
    EXPECT_EQ(heard, flood);
    EXPECT_LT(mostAwaitingDeletion, flood / 4);
    EXPECT_THAT(codes, ElementsAre(status::connectSuccess, status::connectClosed));
}

TEST_F(RtmpClient, ARejectionIsFollowedByAClose) {
    openToOwnServer().reject();
    advance(1min);
    EXPECT_THAT(codes, ElementsAre(status::connectRejected, status::connectClosed));
}

TEST_F(RtmpClient, SilenceFailsAfterTenSeconds) {
    openToBareSocket();
    advance(9999ms);
    EXPECT_THAT(codes, IsEmpty());
    advance(1ms);
    EXPECT_THAT(codes, ElementsAre(status::connectFailed));
}

TEST_F(RtmpClient, AServerOfAnotherProtocolFails) {
    openToBareSocket().write("HTTP/1.1 400 Bad Request\r\n");
    settle();
    EXPECT_THAT(codes, ElementsAre(status::connectFailed));
}

TEST_F(RtmpClient, BrokenBytesCloseTheConnection) {
    QTcpSocket& socket = openToBareSocket();
    acceptOn(socket);
    socket.write(ChunkWriter().write({MessageType::Command, 0, 0, "\x42"}));
    settle();
    EXPECT_THAT(codes, ElementsAre(status::connectSuccess, status::connectClosed));
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);
}

TEST_F(RtmpClient, AnswersPingsAndAcknowledges) {
    QTcpSocket& socket = openToBareSocket();
    acceptOn(socket);
    socket.readAll();
    socket.write(ChunkWriter().write({MessageType::WindowSize, 0, 0, bigEndian(100, 4)}));
    settle();
    socket.write(ChunkWriter().write({MessageType::UserControl, 0, 0, bigEndian(6, 2) + "time"}));
    settle();

    ChunkReader reader;
    reader.feed(socket.readAll());
    EXPECT_EQ(reader.next().value().type, MessageType::Acknowledgement);
    EXPECT_EQ(reader.next().value().payload, bigEndian(7, 2) + "time");
}

TEST_F(RtmpClient, ConnectsToNginxAndHearsItGo) {
    test::StreamingServer nginx;
    client->open("rtmp://" + nginx.address());
    double streamId = 0;
    client->call("createStream", {},
                 [&](const QVariantList& result) { streamId = result.value(0).toDouble(); });
    ASSERT_TRUE(test::eventually([&] { return streamId == 1; }));

    nginx.stop();
    ASSERT_TRUE(test::eventually([&] { return codes.size() == 2; }));
    EXPECT_THAT(codes, ElementsAre(status::connectSuccess, status::connectClosed));
}

} // namespace
} // namespace orvane::platform::rtmp
