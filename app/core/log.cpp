#include "app/core/log.h"

#include "app/core/local_dates.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/folders.h"

#include <QFile>

#include <mutex>
#include <optional>

namespace zento {

QString log_file_path()
{
    return program_folder() + "/Zento_LOG.TXT";
}

namespace {

/// The log stays open between lines, as opening it costs more than writing a line. Each line is written to the file
/// at once, so that a crash loses none. The log is opened again when its path names another file than the one open:
/// it was removed, replaced, or the program's folder has moved.
class OpenLog {
public:
    void append(const QString& path, const QByteArray& line)
    {
        const std::scoped_lock lock(mutex_);
        const std::optional<FileStamp> named = file_stamp(path);
        if (!file_.isOpen() || file_.fileName() != path || !named || !same_file(*named, opened_)) {
            file_.close();
            file_.setFileName(path);
            if (!file_.open(QIODevice::Append | QIODevice::Unbuffered))
                return;
            opened_ = file_stamp(path).value_or(FileStamp{});
        }
        file_.write(line);
    }

private:
    static bool same_file(const FileStamp& one, const FileStamp& other)
    {
        return one.device == other.device && one.inode == other.inode;
    }

    std::mutex mutex_;
    QFile file_;
    FileStamp opened_;
};

} // namespace

void Append_Log_Line(const QString& text)
{
    static OpenLog& log = *new OpenLog; // Never destroyed, so that a line written as the program ends is kept.
    log.append(log_file_path(), (Format_Local_Date(the_clock().now(), true) + " ***    " + text + "\r\n").toUtf8());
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
