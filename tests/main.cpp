#include "support/Events.h"
#include "support/Log.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

// Qt 6.4 ends its HTTP thread without deleting the helper of a request that was still winding down at exit.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libQt6Network.so\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    orvane::test::useHeadlessPlatform();
    const QGuiApplication app(argc, argv);
    orvane::test::failOnWarnings();
    const int result = RUN_ALL_TESTS();
    orvane::test::settle();
    return result;
}
