#pragma once

#include <QString>

#include <stdexcept>

namespace zento {

/// The one exception that the program and its controls raise.
class Failure : public std::runtime_error {
public:
    Failure(int number, QString source, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), source_(std::move(source))
    {
    }

    int number() const { return number_; }
    QString source() const { return source_; }
    QString description() const { return QString::fromUtf8(what()); }

    /// As a message box shows it: "description - number".
    QString text() const { return description() + " - " + QString::number(number_); }

private:
    int number_;
    QString source_;
};

} // namespace zento
