#include "libs/core/Console.h"

#include <QDebug>

namespace orvane::libs {

void Console::writeLine(const QString& name, const QStringList& values) {
    QString line = "---> DEBUG:" + (name.isEmpty() ? "" : '\t' + name) + "\t\t" + values.join(',');
    // At the info level, because distributions switch Qt's debug level off.
    qInfo().noquote() << line.replace('\n', ' ').replace('\r', ' ');
}

} // namespace orvane::libs
