#pragma once

#include "app/core/logger_types.h"
#include "app/core/settings.h"
#include "app/core/store_busy.h"
#include "app/loggers/shown_download.h"
#include "app/store/annotations.h"
#include "app/store/legacy_file.h"
#include "app/store/multi_file.h"
#include "app/store/tag_file_screen.h"
#include "app/store/windows/open_command.h"
#include "app/store/windows/store_messages.h"
#include "platform/files.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/sandbox.h"

#include <QDir>

namespace zento::test {

/// An empty logger-file folder.
class StoreTest : public SandboxTest {
protected:
    StoreTest()
    {
        make_folder(folder);
        Software_Settings.logger_file_folder = folder;
    }

    /// Saves as the save command does, which tells the user the outcome.
    static bool try_to_save(const SampleDownload& download)
    {
        return told(Save_Multi_dB_File(shown_download(), *download.logger, download.readings));
    }
    static bool save_legacy_tag() { return told(Save_Legacy_Tag_File(shown_download())); }
    static bool save_comments()
    {
        const StoreOutcome outcome =
            Save_Comments_Only(shown_download().opened_file_path, *shown_logger(), shown_download().graph_title);
        tell_update_outcome(outcome, "Save error");
        return outcome.done();
    }
    static bool save_lines()
    {
        const StoreOutcome outcome = Save_Horizontal_Lines_Only(shown_download().opened_file_path, *shown_logger());
        tell_update_outcome(outcome, "Save error");
        return outcome.done();
    }
    static bool told(const SaveOutcome& outcome)
    {
        tell_save_outcome(outcome);
        return outcome.done();
    }

    /// Returns the path of the tag file.
    QString save(const SampleDownload& download)
    {
        messages.expect("Data Saved");
        EXPECT_TRUE(try_to_save(download));
        return shown_download().opened_file_path;
    }

    /// The logger of a record, as the only one in memory; null when it does not open.
    static Logger* open(const QString& path, int record = 1)
    {
        clear_loggers();
        return Open_Tag_File(path, record) ? shown_logger() : nullptr;
    }

    static Database writable(const QString& path, const TAG_FILE_CANDIDATE& format)
    {
        set_read_only(path, false);
        return Database(path, format.password(), Database::Access::Write);
    }

    /// Changes one value of the first download behind the store's back.
    static void tamper(const QString& path, const TAG_FILE_CANDIDATE& format, const QString& column, const Cell& value)
    {
        Database database = writable(path, format);
        database.update(logger_table, database.select(logger_table, {}).front().id(), Record(0, {{column, value}}));
    }

    /// Makes the file one of an earlier version, which keeps no check values of its rows, holding the same rows.
    static void without_row_checks(const QString& path, const TAG_FILE_CANDIDATE& format)
    {
        const QString rebuilt = path + ".rebuilt";
        {
            const Database old(path, format.password(), Database::Access::Read);
            Database fresh(rebuilt, format.password(), Database::Access::Create);
            for (const TableShape& shape : tag_file_shapes(format)) {
                if (shape.table == check_table || !old.has_table(shape.table))
                    continue;
                fresh.create_table(shape.table, shape.columns, shape.index, shape.key);
                for (const Record& row : old.select(shape.table, old.columns(shape.table)))
                    fresh.insert(shape.table, Record(0, row.entries()));
            }
        }
        set_read_only(path, false);
        remove_file(path);
        rename_file(rebuilt, path);
    }

    QStringList files_in(const QString& subfolder) const
    {
        return QDir(folder + '/' + subfolder).entryList(QDir::Files);
    }

    const QString folder = sandbox.path("Logger Files");
    NoLoggersInMemory no_loggers;
    ScriptedMessages messages;
};

} // namespace zento::test
