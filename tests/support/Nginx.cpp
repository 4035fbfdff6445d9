/*
 * Runs a real nginx and an ffmpeg publisher as child processes. The constructor picks a port,
 * writes the configuration into a temporary folder and starts the server, which can later be
 * stopped and started again on the same port.
 */
#include "support/Nginx.h"

#include "support/Events.h"

#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

namespace orvane::test {

namespace {

// Without daemon and master process, nginx is the one process that QProcess started, so killing it
// leaves no worker behind.
constexpr auto configuration = R"(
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

// The system picks the port, and the probe releases it on return so that nginx can bind it.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

void end(QProcess& process) {
    process.kill();
    // Waits for the end, as a QProcess can't be started again while it is running. A process that
    // isn't running returns at once.
    process.waitForFinished();
}

} // namespace

Nginx::Nginx() : port(freePort()) {
    QFile file(folder.filePath("nginx.conf"));
    file.open(QFile::WriteOnly);
    file.write(QString(configuration).arg(port).toUtf8());
    file.close();
    start();
}

Nginx::~Nginx() {
    stop();
}

void Nginx::start() {
    const QString program = QStandardPaths::findExecutable("nginx", {"/usr/sbin", "/usr/bin"});
    server.start(program, {"-p", folder.path(), "-c", "nginx.conf", "-e", "stderr"});
    // Each try makes a real connection, because a started process doesn't yet mean an open port.
    const auto isListening = [this] {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        return probe.waitForConnected();
    };
    if (!eventually(isListening))
        throw std::runtime_error("nginx does not start: " + server.readAllStandardError().toStdString());
}

void Nginx::stop() {
    end(publisher);
    end(server);
}

void Nginx::publish(const QString& stream, const QString& colour, const QString& size) {
    // One publisher runs at a time, so a new stream ends the former.
    end(publisher);
    publisher.startCommand(
        QString("ffmpeg -nostdin -v error -re -f lavfi -i color=%1:size=%2:rate=25 -f lavfi -i sine "
                "-t 120 -c:v libx264 -preset ultrafast -tune zerolatency -g 10 -pix_fmt yuv420p "
                "-c:a aac -f flv rtmp://%3/%4")
            .arg(colour, size, address(), stream));
}

} // namespace orvane::test
