/*
 * Turns bytes into steps and a step back into its line. Repetitions are written out first, then
 * each non-empty line is split at tabs into a verb, a subject and arguments, whose first character
 * tells their type.
 */
#include "fuzz/Script.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace orvane::fuzz {

namespace {

constexpr char separator = '\t';
constexpr char numberMark = '#';
constexpr char jsonMark = '=';
/// What repetition may add to a whole script.
constexpr qsizetype maxGrowth = 1 << 20;

/// Writes out each "<<COUNT*TEXT>>", with a running number for each "%" in the text.
QString expanded(const QString& script) {
    // Seven digits always fit an int. The text holds no angle brackets, so repetitions do not
    // nest.
    static const QRegularExpression repetition(R"(<<(\d{1,7})\*([^<>]{1,500})>>)");
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : repetition.globalMatch(script)) {
        result += script.sliced(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        const int count = match.captured(1).toInt();
        // "<<3*a%>>" gives "a1a2a3". The limit counts from the input consumed so far and is
        // checked before each copy, so the last one may pass it by its own length.
        for (int number = 1; number <= count && result.size() < copied + maxGrowth; ++number)
            result += match.captured(2).replace('%', QString::number(number));
    }
    return result + script.sliced(copied);
}

QVariant valueOf(const QString& field) {
    if (field.startsWith(numberMark))
        return field.sliced(1).toDouble();
    // The brackets make a bare value a valid document: "=true" is read as [true]. Broken JSON
    // gives an invalid QVariant.
    if (field.startsWith(jsonMark))
        return QJsonDocument::fromJson('[' + field.sliced(1).toUtf8() + ']')[0].toVariant();
    return field;
}

} // namespace

QByteArray Step::toLine() const {
    QString line = subject.isEmpty() ? verb : verb + separator + subject;
    for (const QVariant& argument : arguments) {
        line += separator;
        // The mark makes valueOf() read the text as a number again: 2.5 becomes "#2.5".
        if (argument.typeId() != QMetaType::QString)
            line += numberMark;
        line += argument.toString();
    }
    return line.toUtf8() + '\n';
}

Script parseScript(const QByteArray& input) {
    Script script;
    for (const QString& line : expanded(QString::fromUtf8(input)).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(separator);
        // A line with only a verb gets an empty subject and no arguments.
        Step& step = script.emplaceBack(Step{fields.first(), fields.value(1)});
        std::ranges::transform(fields.mid(2), std::back_inserter(step.arguments), valueOf);
    }
    return script;
}

} // namespace orvane::fuzz
