/*
 * Prints Qt values as readable text; the overloads are global, like Qt's types, so GoogleTest
 * finds them by argument-dependent lookup.
 */
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <ostream>

// How GoogleTest shows Qt's values in a failed expectation.

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

// Hex pairs keep unprintable bytes visible: "A\n" shows as <41 0a>.
inline void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << '<' << bytes.toHex(' ').toStdString() << '>';
}

inline void PrintTo(const QDate& date, std::ostream* stream)
{
    *stream << date.toString(Qt::ISODate).toStdString();
}

inline void PrintTo(const QTime& time, std::ostream* stream)
{
    *stream << time.toString().toStdString();
}
