#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace orvane::test {

/// nginx with its RTMP module on a free loopback port: a peer that shares no code with ours.
class Nginx {
public:
    Nginx();
    ~Nginx();

    /// Host and application, without the scheme.
    QString address() const { return "127.0.0.1:" + QString::number(port) + "/live"; }

    /// Returns when the port is open.
    void start();
    void stop();

    /// Lets ffmpeg feed `stream` in real time with a plain picture and a sound track, until the next call.
    void publish(const QString& stream, const QString& colour, const QString& size);

private:
    QTemporaryDir folder;
    quint16 port;
    QProcess server;
    QProcess publisher;
};

} // namespace orvane::test
