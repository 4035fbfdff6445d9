#pragma once

#include "platform/rtmp/Message.h"

#include <QTcpServer>

#include <deque>
#include <functional>

namespace orvane::fuzz {

/// Stands between the app and a server on the loopback address, and notes what the server says.
class Wiretap {
public:
    /// Connections count from 0, in the order in which they are opened.
    using Listener = std::function<void(std::size_t connection, const platform::rtmp::Command&)>;

    Wiretap(quint16 serverPort, Listener listener);

    QString host() const { return "127.0.0.1:" + QString::number(entrance.serverPort()); }
    /// What the server has sent on the latest connection since the handshake.
    QByteArray latestBytes() const;

private:
    void relay(QTcpSocket* app, quint16 serverPort);

    Listener listener;
    std::deque<QByteArray> heard;
    QTcpServer entrance;
};

} // namespace orvane::fuzz
