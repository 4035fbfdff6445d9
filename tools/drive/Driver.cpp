/*
 * Turns a line of text into an action on the stage and a JSON answer. execute splits off the first
 * word and hands the rest to perform, which picks the handler; tree alone is answered on the spot.
 * Handlers report trouble by throwing CommandError, and execute makes its text the error answer.
 * Waiting is done in nested event loops, so the app keeps running inside a command.
 */
#include "drive/Driver.h"

#include "drive/Input.h"
#include "drive/Tree.h"
#include "platform/time/Clock.h"

#include <QDeadlineTimer>
#include <QEventLoop>

namespace orvane::drive {

namespace {

constexpr Millis defaultPatience = 10s;
constexpr Millis pollInterval = 10ms;
constexpr double maxNumber = 16'384;

struct CommandError {
    QString text;
};

QList<double> numbers(const QString& text, qsizetype count) {
    QList<double> values;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        values.append(word.toDouble(&isNumber));
        if (!isNumber || !(values.last() >= 0 && values.last() <= maxNumber))
            throw CommandError{QString("not a number from 0 to %1: %2").arg(maxNumber).arg(word)};
    }
    if (values.size() != count)
        throw CommandError{QString("expected %1 number(s)").arg(count)};
    return values;
}

// 1.5 gives 1500 ms. The limit on numbers also caps a pause or a patience at 16,384 seconds.
Millis seconds(const QString& text) {
    return std::chrono::round<Millis>(std::chrono::duration<double>(numbers(text, 1).first()));
}

void runFor(Millis span) {
    QEventLoop loop;
    QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

void preferOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a display there is no GPU to draw with.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

QJsonObject Driver::execute(const QString& line) {
    const QString command = line.trimmed().section(' ', 0, 0);
    // The trimmed line starts with the command, so the cut is in range; an empty line ends up as
    // an unknown command.
    const QString rest = line.trimmed().sliced(command.size()).trimmed();
    try {
        if (command == "tree")
            return treeOf(rest.isEmpty() ? stage.root() : item(rest));
        perform(command, rest);
        // The next command is to find the window as this one has left it.
        runFor(0ms);
        return {{"ok", true}};
    } catch (const CommandError& error) {
        return {{"error", error.text}};
    }
}

void Driver::perform(const QString& command, const QString& rest) {
    if (command == "tap")
        tap(rest);
    else if (command == "swipe")
        swipe(rest);
    else if (command == "wait" || command == "gone")
        await(rest, command == "wait");
    else if (command == "pause")
        runFor(seconds(rest));
    else if (command == "shot")
        shoot(rest);
    else if (command == "size")
        resize(rest);
    else if (command == "background")
        stage.setWindowStates(Qt::WindowMinimized);
    else if (command == "foreground")
        stage.setWindowStates(Qt::WindowNoState);
    else if (command == "quit")
        quit = true;
    else
        throw CommandError{"unknown command: " + command};
}

void Driver::tap(const QString& target) {
    // Only a target without a space is taken for a path, so "tap 100" looks for an item named 100.
    if (!target.contains(' '))
        return drive::tap(stage, insideWindow(centreOf(item(target))));
    const QList<double> at = numbers(target, 2);
    drive::tap(stage, insideWindow({at[0], at[1]}));
}

void Driver::swipe(const QString& points) {
    const QList<double> way = numbers(points, 4);
    drive::swipe(stage, insideWindow({way[0], way[1]}), insideWindow({way[2], way[3]}));
}

void Driver::await(const QString& arguments, bool shown) {
    const QString path = arguments.section(' ', 0, 0);
    const QString patience = arguments.section(' ', 1);
    if (path.isEmpty())
        throw CommandError{"expected a path"};
    // The patience is read before the first look, so a bad number is an error even if the item is
    // already as wanted.
    const QDeadlineTimer deadline(patience.isEmpty() ? defaultPatience : seconds(patience));
    // The state is checked before the deadline, so a patience of 0 still allows one look.
    while ((findShown(stage.root(), path) != nullptr) != shown) {
        if (deadline.hasExpired())
            throw CommandError{(shown ? "not shown: " : "still shown: ") + path};
        runFor(pollInterval);
    }
}

void Driver::shoot(const QString& file) {
    if (file.isEmpty() || !stage.grabWindow().save(file, "PNG"))
        throw CommandError{"cannot write: " + file};
}

void Driver::resize(const QString& size) {
    const QList<double> sides = numbers(size, 2);
    // A side below the minimum is raised to it: with a minimum of 320 by 240, "size 100 500" gives
    // 320 by 500.
    stage.resize(QSizeF(sides[0], sides[1]).toSize().expandedTo(stage.minimumSize()));
}

QQuickItem& Driver::item(const QString& path) const {
    // An empty path would split into one empty name and match an item without a name.
    QQuickItem* found = path.isEmpty() ? nullptr : findShown(stage.root(), path);
    if (!found)
        throw CommandError{"not shown: " + path};
    return *found;
}

QPointF Driver::insideWindow(QPointF point) const {
    // Checked after rounding, as the click will be: in a window 800 wide, 799.4 passes as 799, and
    // 799.5 is refused as 800.
    if (!QRect({}, stage.size()).contains(point.toPoint()))
        throw CommandError{QString("outside the window: %1 %2").arg(point.x()).arg(point.y())};
    // QTest takes (0, 0) to mean the centre of the window.
    return point.toPoint().isNull() ? QPointF(1, 0) : point;
}

} // namespace orvane::drive
