#include "support/Events.h"
#include "support/Log.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    orvane::test::useHeadlessPlatform();
    const QGuiApplication app(argc, argv);
    orvane::test::failOnWarnings();
    const int result = RUN_ALL_TESTS();
    orvane::test::settle();
    return result;
}
