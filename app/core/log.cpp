#include "app/core/log.h"

#include "app/core/local_dates.h"
#include "platform/clock.h"
#include "platform/folders.h"

#include <QFile>

namespace zento {

QString log_file_path()
{
    return program_folder() + "/Zento_LOG.TXT";
}

void Append_Log_Line(const QString& text)
{
    QFile log(log_file_path());
    if (log.open(QIODevice::Append))
        log.write((Format_Local_Date(the_clock().now(), true) + " ***    " + text + "\r\n").toUtf8());
}

void log_separator()
{
    constexpr int hyphens = 43;
    Append_Log_Line(QString(hyphens, '-'));
}

void reset_log()
{
    for (const char* name : {"ZYNTRA_LOG.TXT", "PALLATO_LOG.TXT", "Quillon_LOG.TXT"})
        QFile::remove(path_ignoring_case(program_folder(), name));
    QFile(log_file_path()).open(QIODevice::WriteOnly | QIODevice::Truncate);
}

} // namespace zento
