/*
 * Turns names into QML items, picture paths and fonts. Items and fonts depend on one Library, made
 * on first use, whose constructor embeds the fonts and registers the QML types before any art is
 * compiled. load() makes items from components that are kept by name, while prepare() compiles
 * whole folders ahead in the same engine.
 */
#include "platform/display/Art.h"

#include "platform/display/Button.h"
#include "platform/display/Picture.h"
#include "platform/display/Plate.h"
#include "platform/display/TextField.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QResource>

namespace orvane::platform::art {

namespace {

constexpr auto moduleName = "Orvane";
constexpr auto textFamily = "Source Sans Pro";
const QStringList fallbackFamilies{"Loma", "WenQuanYi Micro Hei"};

void embedFonts() {
    for (const QFileInfo& file : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFontFromData(QResource(file.filePath()).uncompressedData());
    QFont::insertSubstitutions(textFamily, fallbackFamilies);
}

void registerTypes() {
    qmlRegisterType<Button>(moduleName, 1, 0, "Button");
    qmlRegisterType<Picture>(moduleName, 1, 0, "Picture");
    qmlRegisterType<Pie>(moduleName, 1, 0, "Pie");
    qmlRegisterType<Plate>(moduleName, 1, 0, "Plate");
    qmlRegisterType<TextField>(moduleName, 1, 0, "TextField");

    for (const QFileInfo& file : QDir(":/art/common", "*.qml").entryInfoList()) {
        // The path :/art/common/Theme.qml becomes the address qrc:/art/common/Theme.qml, and its
        // base name Theme becomes the name of the type.
        const QUrl address("qrc" + file.filePath());
        const QByteArray name = file.baseName().toLatin1();
        if (name == "Theme")
            qmlRegisterSingletonType(address, moduleName, 1, 0, name);
        else
            qmlRegisterType(address, moduleName, 1, 0, name);
    }
}

/// The QML engine and every art file compiled so far.
class Library : public QObject {
public:
    static Library& instance() {
        // The application object owns the library, so it must exist before the first call.
        static auto* library = new Library(qApp);
        return *library;
    }

    QQmlComponent& component(const QString& name) {
        // A name not asked for before gets an empty entry here and its component is made below;
        // later calls reuse that component.
        auto& component = components[name];
        if (!component)
            component = std::make_unique<QQmlComponent>(&engine, QUrl("qrc:/art/" + name + ".qml"));
        return *component;
    }

    void compileInBackground(const QString& folder) {
        if (preparedFolders.contains(folder))
            return;
        // Folders are compared as plain text, so a repeated call starts nothing, but a folder
        // inside one already prepared is walked again.
        preparedFolders.append(folder);
        for (QDirIterator files(":/art/" + folder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();)
            new QQmlComponent(&engine, QUrl("qrc" + files.next()), QQmlComponent::Asynchronous, &compiled);
    }

private:
    explicit Library(QObject* parent) : QObject(parent) {
        embedFonts();
        registerTypes();
    }

    // Members are destroyed in reverse order, so the engine, standing first, outlives the
    // components in `components` and `compiled`.
    QQmlEngine engine;
    std::map<QString, std::unique_ptr<QQmlComponent>> components;
    QStringList preparedFolders;
    /// Its children keep what was compiled ahead in the engine's cache.
    QObject compiled;
};

} // namespace

std::unique_ptr<QQuickItem> load(const QString& name) {
    QQmlComponent& component = Library::instance().component(name);
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    if (!item)
        qFatal("The art %s does not load: %s", qPrintable(name), qPrintable(component.errorString()));
    return item;
}

void prepare(const QString& folder) {
    Library::instance().compileInBackground(folder);
}

QString picture(const QString& name) {
    return ":/art/" + name + ".svg";
}

void registerFonts(const QString& alias) {
    // Only the constructor's work is wanted here: it embeds the fonts that the next line refers
    // to.
    Library::instance();
    QFont::insertSubstitutions(alias, QStringList{textFamily} + fallbackFamilies);
}

QFont font(int pixelSize, bool bold) {
    Library::instance();
    QFont font(textFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace orvane::platform::art
