/*
 * Runs the program with Qt's own event loop.
 */
#include "host/Program.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    return orvane::host::runProgram(argc, argv, [](auto& /*stage*/) { return QCoreApplication::exec(); });
}
