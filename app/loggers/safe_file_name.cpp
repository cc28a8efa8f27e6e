#include "app/loggers/safe_file_name.h"

#include <QList>

#include <string_view>

namespace zento {
namespace {

/// Invisible, or able to turn round how the rest of the name reads.
bool is_hidden(char32_t code_point)
{
    switch (QChar::category(code_point)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

/// A separator of paths; what a shell would expand, quote or take for a command's end or its redirection, were the
/// name ever to reach one; and what a Windows share refuses in a name.
bool is_special(char32_t code_point)
{
    return std::u32string_view(U"/\\$`~*?[];|&:\"<>").find(code_point) != std::u32string_view::npos;
}

/// The ending that tells what a file holds, as ".SDB": it is kept when a name is cut short.
qsizetype ending_at(const QString& name)
{
    constexpr qsizetype longest_ending = 8;
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 && name.size() - dot <= longest_ending ? dot : name.size();
}

} // namespace

QString fitting_file_name(const QString& name, const QString& ending)
{
    qsizetype room = longest_file_name_bytes - ending.toUtf8().size();
    QString fitted;
    for (const char32_t code_point : name.toUcs4()) {
        const QString character = QString::fromUcs4(&code_point, 1);
        room -= character.toUtf8().size();
        if (room < 0)
            break;
        fitted += character;
    }
    return fitted + ending;
}

QString safe_file_name(const QString& text)
{
    QString name;
    for (const char32_t code_point : text.toUcs4()) {
        if (is_hidden(code_point))
            continue;
        if (is_special(code_point))
            name += u'_';
        else
            name += QString::fromUcs4(&code_point, 1);
    }
    name.replace(QLatin1String(".."), QLatin1String("_"));
    // A leading dot hides the file, and a leading dash makes its name an option to whatever program is given it.
    if (name.isEmpty() || name.front() == u'.' || name.front() == u'-')
        name.replace(0, name.isEmpty() ? 0 : 1, u'_');
    const qsizetype ending = ending_at(name);
    return fitting_file_name(name.left(ending), name.mid(ending));
}

} // namespace zento
