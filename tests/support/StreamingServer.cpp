/*
 * Runs a third-party RTMP server as one child process and ffmpeg, which feeds it a generated
 * picture and tone, as another. The constructor takes a port, writes server.conf into the
 * temporary folder and starts the server from it. Port and file stay the same for the object's
 * whole life, so start() after stop() brings the server back at the same address. Streams end with
 * stop() and have to be published again.
 */
#include "support/StreamingServer.h"

#include "support/Events.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

namespace orvane::test {

namespace {

constexpr auto nginxConfiguration = R"(
load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;
daemon off;
master_process off;
pid nginx.pid;
events {}
rtmp {
    access_log off;
    server {
        listen 127.0.0.1:%1;
        chunk_size 1000;
        ping 1s;
        ping_timeout 10s;
        application live { live on; }
    }
}
)";

constexpr auto nodeMediaServer = ORVANE_SOURCE_DIR "/build/peers/node_modules/node-media-server/bin/app.js";
/// Where the system's Node.js is too old for it, the set-up puts one beside it.
constexpr auto nodeBesideIt = ORVANE_SOURCE_DIR "/build/peers/node_modules/.bin/node";

// Listening without a port number lets the system choose a free one. The probe closes on return,
// which leaves the port for the server to bind.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Waits after the kill, so that the process is gone before a successor is started. Does nothing to
// a process that is not running.
void end(QProcess& process) {
    process.kill();
    process.waitForFinished();
}

} // namespace

StreamingServer::StreamingServer(Kind kind) : kind(kind), port(freePort()) {
    // Joins stderr to stdout, so that readAll() in start() has both for its error text.
    server.setProcessChannelMode(QProcess::MergedChannels);
    writeConfiguration();
    start();
}

StreamingServer::~StreamingServer() {
    stop();
}

/// Only RTMP, on loopback: node-media-server's web console and HTTP streaming stay off.
void StreamingServer::writeConfiguration() {
    QFile file(folder.filePath("server.conf"));
    file.open(QFile::WriteOnly);
    if (kind == Kind::Nginx) {
        file.write(QString(nginxConfiguration).arg(port).toUtf8());
    } else {
        const QJsonObject configuration{{"bind", "127.0.0.1"},
                                        {"rtmp", QJsonObject{{"port", port}}},
                                        {"store", QJsonObject{{"path", folder.filePath("store")}}}};
        file.write(QJsonDocument(configuration).toJson());
    }
}

void StreamingServer::start() {
    if (kind == Kind::Nginx) {
        server.start(QStandardPaths::findExecutable("nginx", {"/usr/sbin", "/usr/bin"}),
                     {"-p", folder.path(), "-c", "server.conf", "-e", "stderr"});
    } else {
        server.start(QFileInfo::exists(nodeBesideIt) ? nodeBesideIt : "node",
                     {nodeMediaServer, "--config", folder.filePath("server.conf"), "--no-admin"});
    }
    const auto isListening = [this] {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        return probe.waitForConnected();
    };
    if (!eventually(isListening))
        throw std::runtime_error("The streaming server does not start: " + server.readAll().toStdString());
}

void StreamingServer::stop() {
    end(publisher);
    end(server);
}

void StreamingServer::publish(const QString& stream, const QString& colour, const QString& size) {
    end(publisher);
    // The command is split at spaces, so no argument may contain one. With 25 pictures a second,
    // `-g 10` gives a key frame at least every 0.4 s, from which a late viewer can begin; `-t 120`
    // ends the feed after two minutes.
    publisher.startCommand(
        QString("ffmpeg -nostdin -v error -re -f lavfi -i color=%1:size=%2:rate=25 -f lavfi -i sine "
                "-t 120 -c:v libx264 -preset ultrafast -tune zerolatency -g 10 -pix_fmt yuv420p "
                "-c:a aac -f flv rtmp://%3/%4")
            .arg(colour, size, address(), stream));
}

} // namespace orvane::test
