#include "app/core/log.h"

#include "app/core/local_dates.h"
#include "app/core/messages.h"
#include "app/core/text_viewer.h"
#include "app/core/texts.h"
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

void show_log()
{
    show_text_file(log_file_path(), text_viewer_missing_text() + "\n\n" + message_text("FILE_NAME") + log_file_path());
}

void clear_log()
{
    if (!ask_yes_no(message_text("CLEAR_LOG")))
        return;
    reset_log();
    Append_Log_Line("Log File Created");
}

} // namespace zento
