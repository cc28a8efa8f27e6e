#pragma once

#include "platform/files.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace zento {

/// An INI file in the private-profile dialect: names ignore case, the first of two equal keys counts, blanks and one
/// pair of quotes around a value are dropped, ";" begins a comment line, and nothing is escaped or split.
/// Lines that it does not change, understood or not, are written back as they were.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QString& text);

    /// A missing file is an empty one; an unreadable one raises a Failure.
    static IniFile load(const QString& path);

    /// Replaces the file atomically, or raises a Failure.
    void save(const QString& path, FileAccess access = FileAccess::Usual) const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    /// Line breaks in the value become blanks.
    void set_value(const QString& section, const QString& key, const QString& value);

    /// True when some line is neither empty, a comment, a heading nor a key under a heading.
    bool is_damaged() const { return damaged_; }

    QString text() const;

private:
    struct Section {
        QString name;
        QStringList lines; ///< The heading first.
        QStringList keys;
        QHash<QString, qsizetype> line_of_key;
    };

    qsizetype index_of(const QString& section) const;
    static void append_entry(Section& section, const QString& key, const QString& line);

    QStringList preamble_;
    QList<Section> sections_;
    bool damaged_ = false;
};

} // namespace zento
