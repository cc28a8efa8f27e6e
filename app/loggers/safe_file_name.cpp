#include "app/loggers/safe_file_name.h"

#include <QList>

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

/// A separator of paths, or what a shell would expand, were the name ever to reach one.
bool is_special(char32_t code_point)
{
    return code_point == U'/' || code_point == U'\\' || code_point == U'$' || code_point == U'`';
}

} // namespace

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
    return name;
}

} // namespace zento
