#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"

#include <QGuiApplication>

#include <cstdio>

using namespace orvane::platform;

/// Draws one art file into a PNG, for working on art without starting the app.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: orvane-preview ART OUT.png [SCALE]   (ART as in main/panel/Message)\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const SystemClock clock;
    Stage stage;
    stage.resize(Stage::designSize * arguments.value(3, "1").toDouble());
    stage.root().add<Clip>(arguments[1]);
    stage.show();
    return stage.grabWindow().save(arguments[2]) ? 0 : 1;
}
