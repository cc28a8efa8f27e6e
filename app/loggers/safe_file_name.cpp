#include "app/loggers/safe_file_name.h"

namespace zento {

QString safe_file_name(QString text)
{
    for (QChar& character : text) {
        if (character == u'/' || character == u'\\' || character.category() == QChar::Other_Control)
            character = u'_';
    }
    return text;
}

} // namespace zento
