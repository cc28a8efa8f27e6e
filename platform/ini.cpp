#include "platform/ini.h"

#include "platform/encodings.h"
#include "platform/failure.h"

#include <QFile>

#include <cerrno>

namespace zento {
namespace {

bool is_quoted(QStringView text)
{
    return text.size() >= 2 && text.front() == text.back() && (text.front() == u'"' || text.front() == u'\'');
}

QString value_of(const QString& line)
{
    const QString value = line.sliced(line.indexOf(u'=') + 1).trimmed();
    return is_quoted(value) ? value.sliced(1, value.size() - 2) : value;
}

QString entry_line(const QString& key, QString value)
{
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    const bool needs_quotes = is_quoted(value) || value != value.trimmed();
    return key + u'=' + (needs_quotes ? u'"' + value + u'"' : value);
}

} // namespace

IniFile::IniFile(const QString& text)
{
    QStringList lines = text.split(u'\n');
    if (lines.back().isEmpty())
        lines.removeLast();

    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString content = line.trimmed();
        const bool is_comment = content.isEmpty() || content.startsWith(u';');
        const qsizetype equals = content.indexOf(u'=');

        if (content.startsWith(u'[') && content.contains(u']')) {
            sections_.append({.name = content.sliced(1, content.indexOf(u']') - 1).trimmed(), .lines = {line}});
        } else if (!is_comment && equals > 0 && !sections_.isEmpty()) {
            append_entry(sections_.back(), content.first(equals).trimmed(), line);
        } else {
            damaged_ = damaged_ || !is_comment;
            (sections_.isEmpty() ? preamble_ : sections_.back().lines).append(line);
        }
    }
}

IniFile IniFile::load(const QString& path)
{
    if (path.startsWith(u':')) {
        QFile resource(path);
        return resource.open(QIODevice::ReadOnly) ? IniFile(decode_text_file(resource.readAll())) : IniFile();
    }

    try {
        return IniFile(decode_text_file(read_file(path)));
    } catch (const Failure& failure) {
        if (failure.number() != ENOENT)
            throw;
        return {};
    }
}

void IniFile::save(const QString& path, FileAccess access) const
{
    write_file(path, text().toUtf8(), access);
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const qsizetype index = index_of(section);
    const qsizetype line = index < 0 ? -1 : sections_[index].line_of_key.value(key.toUpper(), -1);
    if (line < 0)
        return std::nullopt;
    return value_of(sections_[index].lines[line]);
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section& section : sections_)
        names.append(section.name);
    return names;
}

QStringList IniFile::keys(const QString& section) const
{
    const qsizetype index = index_of(section);
    return index < 0 ? QStringList() : sections_[index].keys;
}

void IniFile::set_value(const QString& section, const QString& key, const QString& value)
{
    if (index_of(section) < 0)
        sections_.append({.name = section, .lines = {u'[' + section + u']'}});

    Section& found = sections_[index_of(section)];
    if (const qsizetype line = found.line_of_key.value(key.toUpper(), -1); line >= 0) {
        found.lines[line] = entry_line(key, value);
        return;
    }

    const bool ends_with_gap = found.lines.back().trimmed().isEmpty();
    if (ends_with_gap)
        found.lines.removeLast();
    append_entry(found, key, entry_line(key, value));
    if (ends_with_gap)
        found.lines.append(QString());
}

QString IniFile::text() const
{
    QStringList lines = preamble_;
    for (const Section& section : sections_)
        lines += section.lines;
    lines.append(QString());
    return lines.join(u'\n');
}

qsizetype IniFile::index_of(const QString& section) const
{
    for (qsizetype index = 0; index < sections_.size(); ++index) {
        if (sections_[index].name.compare(section, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

void IniFile::append_entry(Section& section, const QString& key, const QString& line)
{
    if (!section.line_of_key.contains(key.toUpper())) {
        section.line_of_key.insert(key.toUpper(), section.lines.size());
        section.keys.append(key);
    }
    section.lines.append(line);
}

} // namespace zento
