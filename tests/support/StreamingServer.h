#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace orvane::test {

/// A streaming server that shares no code with ours, on a free loopback port, and ffmpeg to feed it.
class StreamingServer {
public:
    /// nginx with its RTMP module, or node-media-server under Node.js, which `tools/setup.sh --tests`
    /// installs in the build folder.
    enum class Kind { Nginx, NodeMediaServer };

    explicit StreamingServer(Kind kind = Kind::Nginx);
    ~StreamingServer();
    Q_DISABLE_COPY_MOVE(StreamingServer)

    /// Host and application, without the scheme.
    QString address() const { return "127.0.0.1:" + QString::number(port) + "/live"; }

    /// Returns when the port is open.
    void start();
    void stop();

    /// Lets ffmpeg feed `stream` in real time with a plain picture and a sound track, until the next call.
    void publish(const QString& stream, const QString& colour, const QString& size);

private:
    void writeConfiguration();

    Kind kind;
    QTemporaryDir folder;
    quint16 port;
    QProcess server;
    QProcess publisher;
};

} // namespace orvane::test
