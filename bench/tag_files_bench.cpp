/*
 * Measures opening, saving and listing of VT9000 files against the database engine doing
 * comparable work by itself. Each part makes its files through the program's own save, in a new
 * folder that it sets as the logger file folder, and then times the program and the bare engine on
 * the same data. Failures on the way end the process through qFatal, which the parent run counts
 * as a failed suite. The prompter is replaced first, because a question would otherwise wait for a
 * user.
 */
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/store/data_strings.h"
#include "app/store/multi_file.h"
#include "app/store/probe.h"
#include "app/store/windows/open_command.h"
#include "bench/bench.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/loggers/sample_loggers.h"

#include <QCryptographicHash>
#include <QDir>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>

namespace zento::bench {
namespace {

constexpr int full_log = 129000;
constexpr int short_log = 60;
constexpr int files = 1000;
constexpr int runs = 7;
constexpr double limit = 3;
constexpr double opening_limit = 1.5;
// Allows for the spread between two timings that ought to be equal.
constexpr double noise = 1.25;

// Answers messages with Ok and gives no text or path.
class Unattended : public Prompter {
    Answer show(const Message&) override { return Answer::Ok; }
    std::optional<QString> ask_text(const TextRequest&) override { return {}; }
    std::optional<QString> ask_path(const PathRequest&) override { return {}; }
    void show_panel(const QString&, std::chrono::milliseconds) override {}
};

/// The engine by itself, on a VT9000 file.
class BareFile {
public:
    Q_DISABLE_COPY_MOVE(BareFile)

    BareFile(const QString& path, int flags)
    {
        // Computed once and kept, so later connections don't pay for the hash. The engine receives
        // the SHA-256 digest as 64 hex digits.
        static const QByteArray key =
            QCryptographicHash::hash(current_format(TYPE_VT9000)->password().toUtf8(), QCryptographicHash::Sha256);
        sqlite3_open_v2(QFile::encodeName(path), &connection_, flags, nullptr);
        run("PRAGMA key = \"x'" + key.toHex() + "'\"");
    }
    ~BareFile() { sqlite3_close(connection_); }

    /// Fetches every value of every row.
    void run(const QByteArray& sql, const Record& values = {})
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr) != SQLITE_OK)
            qFatal("%s", sqlite3_errmsg(connection_));
        int index = 0;
        for (const Record::Entry& entry : values.entries()) {
            // The statement only borrows the text (SQLITE_STATIC), so the record must outlive it;
            // it does, as the statement is finalized before this method returns. Parameters count
            // from 1, hence the increment before use. Everything that is not text is bound as a
            // real number.
            if (const auto* text = std::get_if<QByteArray>(&entry.value))
                sqlite3_bind_text(statement, ++index, text->constData(), int(text->size()), SQLITE_STATIC);
            else
                sqlite3_bind_double(statement, ++index, values.real(entry.column));
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // Stepping alone may leave long values unread; asking for each column makes the engine
            // fetch them, as a real reader would.
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                sqlite3_column_text(statement, column);
        }
        sqlite3_finalize(statement);
    }

    void insert(const QString& table, const Record& values)
    {
        QStringList names;
        for (const Record::Entry& entry : values.entries())
            names << entry.column;
        // One mark per column: two entries A and B give INSERT INTO T (A,B) VALUES (?,?). Names
        // and values come from the same entries in the same order, which keeps them paired.
        const QString marks = QStringList(names.size(), "?").join(',');
        run(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), marks).toUtf8(), values);
    }

private:
    sqlite3* connection_ = nullptr;
};

/// A VT9000 download whose readings are, as the logger's always are, the values of its counts.
test::SampleDownload vt9000_download(int readings, DayNumber issued = test::sample_issue_time)
{
    test::SampleDownload download = test::sample_download(TYPE_VT9000, readings, issued);
    for (std::size_t channel = 0; channel < download.readings.channel_values.size(); ++channel) {
        std::vector<float>& values = download.readings.channel_values[channel];
        if (values.empty())
            continue;
        // Channels are numbered from 1 here, but indexed from 0 in the readings.
        const ChannelCoding coding = channel_coding(*download.logger, int(channel) + 1);
        values = Decode_YData(Encode_YData_Hex(values, coding).text, std::ssize(values), coding);
    }
    return download;
}

/// A new folder with one VT9000 file, whose path is returned.
QString tag_file(const QString& folder_name, int readings)
{
    // Left set after the return: folder_of_files() reads the folder back from this setting.
    Software_Settings.logger_file_folder = data_folder() + '/' + folder_name;
    make_folder(Software_Settings.logger_file_folder);
    const test::SampleDownload download = vt9000_download(readings);
    if (!Save_Multi_dB_File(shown_download(), *download.logger, download.readings).done())
        qFatal("The download was not saved");
    return shown_download().opened_file_path;
}

void measure_opening()
{
    const QString path = tag_file("open", full_log);
    const double ours = best_seconds(runs, [&] {
        // Every run starts with no loggers loaded, so the runs do equal work.
        clear_loggers();
        if (!Open_Tag_File(path, 1))
            qFatal("The download did not open");
    });
    // The engine reads every table that holds the download, the exact readings too when the counts need them.
    QStringList tables{logger_table, comment_table, line_table};
    // The temporary database is closed again before the timing begins.
    if (Database(path, current_format(TYPE_VT9000)->password(), Database::Access::Read).has_table(exact_table))
        tables << exact_table;
    const double bare = best_seconds(runs, [&] {
        BareFile file(path, SQLITE_OPEN_READONLY);
        for (const QString& table : tables)
            file.run("SELECT * FROM " + table.toUtf8());
    });
    report("tag_files.open", ours / bare, opening_limit);
}

void measure_saving()
{
    const QString path = tag_file("save", full_log);
    // Lies outside the logger folder and keeps the file as it was with one download, the starting
    // point of each run.
    const QString original = data_folder() + "/original";
    copy_file(path, original);
    // A later issue time makes this a different download from the one already in the file.
    const test::SampleDownload download = vt9000_download(full_log, test::sample_issue_time + 100);
    const DEVICE_READINGS& samples = download.readings;
    // Prepared outside the timing, so the bare figure holds only the work of the engine and the
    // disk.
    const DownloadRows rows = download_rows(*download.logger, samples, {}, *current_format(TYPE_VT9000));

    const double ours = best_seconds(runs, [&] {
        remove_file(path);
        // A link costs next to nothing, so the figure is nearly all saving. It relies on the save
        // replacing the file: writing into it in place would change the original as well, and each
        // run would start with a larger file.
        std::filesystem::create_hard_link(original.toStdString(), path.toStdString());
        if (!Save_Multi_dB_File(shown_download(), *download.logger, samples).done())
            qFatal("The download was not saved");
    });
    const double bare = best_seconds(runs, [&] {
        remove_file(path);
        // A real copy here, since the engine writes into the file itself and a link would alter
        // the original.
        QFile::copy(original, path);
        BareFile file(path, SQLITE_OPEN_READWRITE);
        // One transaction for the three rows, so the engine commits once. VACUUM has to wait until
        // after COMMIT, because SQLite refuses it inside a transaction.
        file.run("BEGIN");
        file.insert(logger_table, rows.logger);
        file.insert(comment_table, rows.comments);
        file.insert(line_table, *rows.lines);
        file.run("COMMIT");
        file.run("VACUUM");
        // Counts the time until the data is on the disk, not just handed to the system.
        sync_file(path);
    });
    report("tag_files.save", ours / bare, limit);
}

QString folder_of_files(const QString& name, int readings)
{
    const QString first = tag_file(name, readings);
    for (int number = 1; number < files; ++number) {
        // Drops the four characters of the extension and adds a number, 1 to 999, which with the
        // first file makes 1000. The twins are links to the same data, so even the long logs take
        // the disk space of one file.
        const QString twin = first.chopped(4) + QString::number(number) + ".SDB";
        std::filesystem::create_hard_link(first.toStdString(), twin.toStdString());
    }
    return Software_Settings.logger_file_folder;
}

void list(const QString& folder)
{
    // A listing that skips files would look fast, so the count is checked in every run.
    if (list_tag_files(folder, {formats_of_family(family_all), 0, 1e6}).downloads.size() != files)
        qFatal("Not every file was listed");
}

void list_bare(const QString& folder)
{
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files)) {
        BareFile file(entry.filePath(), SQLITE_OPEN_READONLY);
        // Names the columns instead of taking all of them, and leaves the table of readings alone,
        // so the log's length should hardly matter.
        file.run("SELECT TypeString, Serial_No, Issued_DateTime, Last_Time_Stamp, Alarm_Flags, Location, Readings,"
                 " User_Text FROM Logger_Table");
        file.run("SELECT Issued_DateTime, Serial_No, GRAPH_TITLE FROM Comment_Table");
    }
}

void measure_listing()
{
    const QString short_logs = folder_of_files("short logs", short_log);
    const QString long_logs = folder_of_files("long logs", full_log);

    // In turns, so that a busy spell on the machine slows all three alike.
    double ours = std::numeric_limits<double>::max();
    double ours_long = ours;
    double bare = ours;
    for (int run = 0; run < runs; ++run) {
        ours = std::min(ours, best_seconds(1, [&] { list(short_logs); }));
        ours_long = std::min(ours_long, best_seconds(1, [&] { list(long_logs); }));
        bare = std::min(bare, best_seconds(1, [&] { list_bare(short_logs); }));
    }
    report("tag_files.list", ours / bare, limit);
    // Compares the program with itself: files of 129,000 readings may take at most a quarter
    // longer to list than files of 60.
    report("tag_files.list_long_logs", ours_long / ours, noise);
}

void measure()
{
    install_language_files();
    Unattended unattended;
    Prompter* previous = set_prompter(&unattended);
    measure_opening();
    measure_saving();
    measure_listing();
    // The replacement lives on this function's stack, so the earlier prompter must be back before
    // it goes.
    set_prompter(previous);
}

const Suite suite("tag_files", measure);

} // namespace
} // namespace zento::bench
