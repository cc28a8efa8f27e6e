/*
 * Damages or ages saved tag files through a writable database, then asserts how the store's next
 * open and next save treat them. The usual path is that a commented download is saved, its rows
 * are changed on disk, the open asks before it shows the file, and the next save moves the file to
 * "Bad Files" and starts a fresh one. Other tests take files that have no check values yet, or
 * whose format has no place for comments or lines. A `messages.expect` has to stand before the
 * call that shows the message.
 */
#include "app/core/families/family_rows.h"
#include "app/store/exact_readings.h"
#include "app/store/file_proof.h"
#include "app/store/logger_columns.h"
#include "app/store/tag_file_formats.h"
#include "tests/app/store/store_test.h"

namespace zento::test {
namespace {

using testing::ElementsAre;

class RowChecks : public StoreTest {
protected:
    // The tests open the files directly with this format's password, so it has to be the format in
    // which `save` writes this type.
    const TAG_FILE_CANDIDATE format = *current_format(TYPE_VT61T);

    /// A 1-Wire download whose readings the counts do not hold exactly, with a comment and a line.
    QString save_commented()
    {
        SampleDownload download = sample_download(TYPE_VT61T, 120);
        download.logger->Graph_Info[0].Comment1 = "Door opened";
        download.logger->HorzLine_Info[0].Horizontal_Line_A_Value = 8;
        download.logger->HorzLine_Info[0].Horizontal_Line_A_Comment = "Upper limit";
        return save(download);
    }

    // Gives -1 for a table that does not exist, so that a file without the table differs from one
    // whose table is empty, which gives 0.
    static int rows_of(const QString& path, const TAG_FILE_CANDIDATE& format, const QString& table)
    {
        const Database database(path, format.password(), Database::Access::Read);
        return database.has_table(table) ? int(database.select(table, {}).size()) : -1;
    }

    /// The next save sets the file aside, byte for byte as it is, saying `why`, and saves its download in a fresh one.
    void expect_next_save_sets_aside(const QString& path, const QString& why)
    {
        // Read before the save, because the save moves the file away and puts a new one in its
        // place.
        const QByteArray damaged = read_file(path);
        messages.expect(why);
        messages.expect("Data Saved");
        // The issue time counts days, so this download is issued a day after the damaged one. It
        // would be added beside that one if the file were sound, and does not replace it.
        ASSERT_TRUE(try_to_save(sample_download(TYPE_VT61T, 60, sample_issue_time + 1)));
        const QStringList set_aside = files_in("Bad Files");
        ASSERT_EQ(set_aside.size(), 1);
        // Compared inside EXPECT_TRUE, so that a failure does not print two whole binary files.
        EXPECT_TRUE(read_file(folder + "/Bad Files/" + set_aside[0]) == damaged);
        // Leaves "Bad Files" empty again, since the check for exactly one file would fail in the
        // next round of a loop.
        remove_file(folder + "/Bad Files/" + set_aside[0]);
    }

    /// The open says that the file's checks fail, and the download stays closed when the user says so.
    void expect_opened_only_with_a_word(const QString& path)
    {
        messages.expect("File Checksum bad");
        messages.expect("Continue to open occurpted file?", Answer::No);
        EXPECT_FALSE(open(path));
    }
};

TEST_F(RowChecks, ARowThatIsMissingExtraOrDifferentOpensOnlyWithAWord)
{
    struct Case {
        const char* what;
        std::function<void(Database&)> change;
    };
    // Needs a table with at least one row, as `front` of an empty result is undefined.
    // `save_commented` fills each table that the cases ask for.
    const auto first_id = [](const Database& database, const QString& table) {
        return database.select(table, {}).front().id();
    };
    const Case cases[] = {
        // As a page of an earlier copy of the file, from before the download was saved, can make it.
        {"its exact readings gone",
         [&](Database& database) { database.remove(exact_table, first_id(database, exact_table)); }},
        {"its comment turned into NULs",
         [&](Database& database) {
             // "Door opened" has 11 characters, so the 11 NULs keep the length and change only the
             // content.
             database.update(comment_table, first_id(database, comment_table),
                             Record(0, {{"CH1_COM1", QByteArray(11, '\0')}}));
         }},
        {"its line moved",
         [&](Database& database) {
             // The line was saved at 8, so 9 is a plausible value that only a check can tell from
             // the right one.
             database.update(line_table, first_id(database, line_table), Record(0, {{"AXIS_1_A_VALUE", 9.0}}));
         }},
        {"its comments gone",
         [&](Database& database) { database.remove(comment_table, first_id(database, comment_table)); }},
        {"its check values gone",
         [&](Database& database) {
             // Only the rows go and the table stays, so the file must not pass for one of an
             // earlier version, which opens without a question.
             for (const Record& check : database.select(check_table, {}))
                 database.remove(check_table, check.id());
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const QString path = save_commented();
        // Shows that the file is sound before the change, so the failure below can come only from
        // the change.
        ASSERT_TRUE(open(path));
        EXPECT_EQ(rows_of(path, format, check_table), 4); // its record, exact readings, comments and lines
        {
            // The inner scope closes the writable database before the file is opened again.
            Database database = writable(path, format);
            test.change(database);
        }
        expect_opened_only_with_a_word(path);

        expect_next_save_sets_aside(path, "failed its checks");
        remove_file(path);
    }
}

TEST_F(RowChecks, AFileOfAnEarlierVersionOpensAsBeforeAndGainsTheChecksAtItsNextSave)
{
    const QString path = save_commented();
    // Takes the file back to the state before check values existed. The open that follows expects
    // no message.
    without_row_checks(path, format);
    ASSERT_TRUE(open(path));
    EXPECT_EQ(shown_logger()->Graph_Info[0].Comment1, "Door opened");

    // The stored download had no check values at this point. Two downloads of four rows make 8, so
    // the save must also add the checks of the download that was already there; checks for the new
    // one alone would make 4.
    save(sample_download(TYPE_VT61T, 60, sample_issue_time + 1));
    // Each row of both downloads: their records, exact readings, comments and lines.
    EXPECT_EQ(rows_of(path, format, check_table), 8);
    // The second argument picks the download within the file, counted from 1, so both are read
    // back.
    ASSERT_TRUE(open(path, 1));
    EXPECT_FALSE(shown_download().checksum_failed);
    ASSERT_TRUE(open(path, 2));
    EXPECT_FALSE(shown_download().checksum_failed);

    // From then on its rows are proven.
    {
        Database database = writable(path, format);
        database.remove(exact_table, database.select(exact_table, {}).front().id());
    }
    expect_opened_only_with_a_word(path);
}

TEST_F(RowChecks, ASaveOfCommentsOrLinesKeepsTheChecksOfTheFile)
{
    const QString path = save_commented();
    ASSERT_TRUE(open(path));
    // The first comment is already in the file, so this save changes an existing row, whose check
    // value has to change with it.
    shown_logger()->Graph_Info[0].Comment2 = "Unloaded";
    EXPECT_TRUE(save_comments());
    shown_logger()->HorzLine_Info[0].Horizontal_Line_B_Value = 2;
    EXPECT_TRUE(save_lines());

    // Opens from disk again, so that the values compared below are the stored ones and not those
    // just set in memory.
    ASSERT_TRUE(open(path));
    EXPECT_FALSE(shown_download().checksum_failed);
    EXPECT_EQ(shown_logger()->Graph_Info[0].Comment2, "Unloaded");
    EXPECT_EQ(shown_logger()->HorzLine_Info[0].Horizontal_Line_B_Value, 2);
    // Still 4, so the two saves replaced the check values of the rows they changed and did not add
    // new ones beside them.
    EXPECT_EQ(rows_of(path, format, check_table), 4);
}

TEST_F(RowChecks, AFileHoldingADownloadThatDoesNotOpenIsNeverWrittenInto)
{
    // A file of an earlier version, whose download has lost the count of its readings.
    const QString path = save_commented();
    // The checks are gone before and after the change, so the open fails on the lost count itself.
    // It says so with an error, and does not offer to continue as it does for a failed check.
    without_row_checks(path, format);
    tamper(path, format, "Readings", Cell());
    without_row_checks(path, format);
    messages.expect("Error Reading selected file");
    EXPECT_FALSE(open(path));

    expect_next_save_sets_aside(path, "does not open");
    ASSERT_TRUE(open(path));
    // The fresh file takes over the name of the one set aside, and nothing else is left in the
    // folder.
    EXPECT_THAT(files_in(""), ElementsAre(QFileInfo(path).fileName()));
}

TEST_F(RowChecks, AFileOfAsManyDownloadsAsAFileCanHoldIsNotRefusedForItsChecks)
{
    // Ten thousand downloads, each with its four rows, have forty thousand check values.
    const QString path = folder + "/full.SDB";
    {
        Database database(path, format.password(), Database::Access::Create);
        Create_Multi_dB(database, format);
        database.create_table(check_table, check_table_columns(), check_index, row_check_column);
        // One transaction commits all the rows together, where tens of thousands of single commits
        // would be slow.
        database.transaction([&] {
            // Three times the limit on downloads gives 30,000 rows, so recognition would refuse
            // the file if it held the check table to that limit. The running number keeps the key
            // different in each row.
            for (int row = 0; row < 3 * most_downloads_per_file; ++row)
                database.insert(check_table, Record(0, {{row_check_column, QByteArray::number(row)}}));
        });
    }
    EXPECT_TRUE(recognise_tag_file(path, {format}));
}

/// A file of an earlier format that holds, in its own columns, a download saved today; from version 4 on, with an
/// empty table of comments.
QString earlier_file(const QString& saved, const TAG_FILE_CANDIDATE& format, const QString& path)
{
    // Two passwords are at work: the current format's to read the saved file, and the earlier
    // format's to create the new one.
    const Database today(saved, current_format(format.logger_type)->password(), Database::Access::Read);
    const Record row = today.select(logger_table, today.columns(logger_table)).front();
    Database earlier(path, format.password(), Database::Access::Create);
    for (const TableShape& shape : tag_file_shapes(format)) {
        // Version 3 of type 11 gets the logger table alone, and version 4 also the comment table.
        // Other tables are left out for each format.
        if (shape.table != logger_table && (shape.table != comment_table || format.file_version < 4))
            continue;
        earlier.create_table(shape.table, shape.columns, shape.index, shape.key);
        if (shape.table != logger_table)
            continue;
        Record kept;
        // Columns that the earlier table lacks are dropped, as the insert could not place them.
        for (const Record::Entry& entry : row.entries()) {
            if (std::ranges::any_of(shape.columns, [&](const Column& column) { return column.name == entry.column; }))
                kept.set(entry.column, entry.value);
        }
        earlier.insert(logger_table, kept);
    }
    return path;
}

TEST_F(RowChecks, ASaveOfCommentsOrLinesIntoAFormatThatKeepsNoneSaysSo)
{
    struct Case {
        TAG_FILE_CANDIDATE format;
        bool lines; ///< else comments
    };
    // Each format here lacks the place for what the case saves. Type 11 appears twice: version 3
    // without comments, and version 4, which has comments but no lines.
    const Case cases[] = {
        {{18, 1}, false}, {{19, 1}, false}, {{11, 3}, false}, {{12, 3}, false},
        {{13, 3}, false}, {{20, 2}, false}, {{21, 2}, false}, {{11, 4}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(
            QString("type %1, version %2").arg(test.format.logger_type).arg(test.format.file_version).toStdString());
        const QString saved = save(sample_download(test.format.logger_type, 60));
        const QString path = earlier_file(saved, test.format, folder + "/earlier.SDB");
        // Leaves the earlier file alone in the folder, so that the saves below can only concern
        // that one.
        remove_file(saved);
        ASSERT_TRUE(open(path));
        shown_logger()->Graph_Info[0].Comment1 = "Door opened";
        const QByteArray before = read_file(path);
        messages.expect(test.lines ? "keeps no horizontal lines" : "keeps no comments");
        messages.expect("Save error");
        EXPECT_FALSE(test.lines ? save_lines() : save_comments());
        // The refusal must come before anything is written, so the file stays the same byte for
        // byte.
        EXPECT_TRUE(read_file(path) == before);
        remove_file(path);
    }
}

TEST(CheckedDataStrings, AreEveryDataStringThatAFamilysFormatsStoreAndNoOther)
{
    using String = std::pair<QString, QString>;
    const std::vector<String> checked = checked_data_strings();
    // Starts with the string of times, which belongs to the file as a whole and not to a channel,
    // so the loops below would not add it.
    std::vector<String> stored{{times_column, times_check_column}};
    for (const FamilyRow* row : family_rows()) {
        for (const ModelRow& model : row->models) {
            for (const TAG_FILE_CANDIDATE& format : tag_file_formats([&](const TAG_FILE_CANDIDATE& format) {
                     return format.logger_type == model.code && is_current_family(model.code) &&
                            !has_old_temperature_log(format);
                 })) {
                // Channels count from 1 here, as in the column names, and not from 0 as in the
                // readings' vectors.
                for (int channel = 1; channel <= stored_channels(format); ++channel) {
                    const String string{values_column(model.code, channel), values_check_column(model.code, channel)};
                    EXPECT_TRUE(std::ranges::find(checked, string) != checked.end())
                        << model.name << ": " << string.first.toStdString();
                    stored.push_back(string);
                }
            }
        }
    }
    // The other direction: a string listed as checked that no format stores would pass the loops
    // above unnoticed.
    for (const String& string : checked)
        EXPECT_TRUE(std::ranges::find(stored, string) != stored.end()) << string.first.toStdString();
}

} // namespace
} // namespace zento::test
