/*
 * Routes Qt's messages by severity into a shared list, to stderr or into a test failure.
 */
#include "support/Log.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace orvane::test {

void failOnWarnings() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
        if (type == QtDebugMsg || type == QtInfoMsg)
            debugLines().append(text);
        else if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
        else
            ADD_FAILURE() << "Warning: " << qPrintable(text);
    });
}

QStringList& debugLines() {
    static QStringList lines;
    return lines;
}

} // namespace orvane::test
