#pragma once

#include <QColor>
#include <QQuickItem>

namespace orvane::platform {

/// A text that code fills and colours. The art's `Label` draws it, always as plain text.
class TextField : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    /// More than any field has room for. Fitting a text lays all of it out, several times over.
    static constexpr qsizetype maxLength = 1000;

    QString text() const { return shownText; }
    void setText(const QString& text) {
        const QString kept = text.left(maxLength);
        if (std::exchange(shownText, kept) != kept)
            emit textChanged();
    }

    QColor color() const { return textColor; }
    void setColor(const QColor& color) {
        if (std::exchange(textColor, color) != color)
            emit colorChanged();
    }

signals:
    void textChanged();
    void colorChanged();

private:
    QString shownText;
    QColor textColor = Qt::white;
};

} // namespace orvane::platform
