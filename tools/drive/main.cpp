#include "drive/Driver.h"
#include "host/Program.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSocketNotifier>

#include <array>
#include <iostream>

#include <unistd.h>

using namespace orvane;

namespace {

/// Answers each line of standard input with a line of JSON, until "quit" or the end of the input.
int serveCommands(platform::Stage& stage) {
    drive::Driver driver(stage);
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);

    QObject::connect(&input, &QSocketNotifier::activated, &stage, [&] {
        std::array<char, 4096> buffer{};
        const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
        const bool ended = count <= 0;
        pending += ended ? QByteArray(pending.isEmpty() ? "" : "\n") : QByteArray(buffer.data(), count);

        // A command that waits runs the event loop, and the next one must not start inside it.
        input.setEnabled(false);
        while (pending.contains('\n') && !driver.hasQuit()) {
            const QByteArray line = pending.first(pending.indexOf('\n') + 1);
            pending.remove(0, line.size());
            const QJsonDocument answer(driver.execute(QString::fromUtf8(line)));
            std::cout << answer.toJson(QJsonDocument::Compact).constData() << std::endl;
        }
        if (ended || driver.hasQuit())
            QCoreApplication::exit();
        else
            input.setEnabled(true);
    });
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    drive::preferOffscreen();
    return host::runProgram(argc, argv, serveCommands);
}
