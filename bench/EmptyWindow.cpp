#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cstdio>

/// The yardstick for start-up: an empty Qt Quick window, up to its first frame.
int main(int argc, char** argv) {
    const QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick; Window { width: 1280; height: 720; visible: true }", {});
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, [] {
        std::puts("drawn 1");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}
