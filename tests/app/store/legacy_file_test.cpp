/*
 * Saves legacy tags to database files, reopens them and compares the two, then does the same with
 * replaced, altered and hand-built records. Saving and opening both work on the one tag in
 * shown_download().legacy_tag(), so a test copies what it expects before open_tag overwrites it.
 * Message boxes are announced through messages.expect before the call that raises them.
 */
#include "app/core/settings.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/store/legacy_file.h"
#include "tests/app/store/store_test.h"

namespace zento::test {
namespace {

class LegacyFile : public StoreTest {
protected:
    QString save_tag()
    {
        messages.expect("Data Saved");
        EXPECT_TRUE(save_legacy_tag());
        // The name comes from the tag loaded at this moment, and only the name is put in capitals,
        // not the folder.
        return folder + '/' + legacy_file_name(shown_download().legacy_tag().Current_Tag_Info).toUpper();
    }

    static bool open_tag(const QString& path, int record = 1)
    {
        shown_download().legacy_tag().Current_Tag_Info = {};
        return Open_Tag_File(path, record);
    }
};

TEST_F(LegacyFile, EveryGroupComesBackAsItWasSaved)
{
    // Each pair is a logger type and the file type its group is stored under: a tag of type 4 goes
    // into a file of type 3 but must come back as type 4.
    for (const auto& [type, group] : {std::pair{1, 2}, {4, 3}, {6, 6}, {8, 7}, {10, 9}, {15, 14}, {17, 16}}) {
        SCOPED_TRACE(type);
        load_sample_tag(type);
        const TAG_INFO saved = shown_download().legacy_tag().Current_Tag_Info;
        const QByteArray log = shown_download().legacy_tag().Raw_Log_Bytes;

        ASSERT_TRUE(open_tag(save_tag()));
        const TAG_INFO& tag = shown_download().legacy_tag().Current_Tag_Info;
        EXPECT_EQ(shown_download().opened_file_type, group);
        EXPECT_EQ(tag.logger_type, type);
        EXPECT_EQ(shown_download().legacy_tag().Raw_Log_Bytes, log);
        EXPECT_EQ(shown_download().legacy_tag().Raw_Reader_Log_Bytes.size(), reader_log_entry_size);
        EXPECT_EQ(tag.temperature_log_size, saved.temperature_log_size);
        EXPECT_EQ(tag.graph_title, "Lorry 4");
        // The manifest comes back in two fields, so only their join can be compared with the text.
        EXPECT_EQ(tag.manifest_text.trimmed() + tag.user_manifest_text, "Vaccines, batch 17");
        EXPECT_EQ(tag.alarm_min_temperature, saved.alarm_min_temperature);
        EXPECT_EQ(tag.eng_units, saved.eng_units);
        EXPECT_EQ(tag.end_datetime, saved.end_datetime);
        EXPECT_FALSE(tag.record_checksum_failed);
    }
    // The paths used above come from legacy_file_name itself; this states one name in full, so a
    // change of naming shows.
    EXPECT_TRUE(QFile::exists(folder + "/KPX-2_V2_310010.SDB"));
}

TEST_F(LegacyFile, ATagReadAgainKeepsTheLogDescriptorOfItsFirstSaveUnlessGivenANewOne)
{
    load_sample_tag(10, 10);
    const QString path = save_tag();
    for (const auto& [given, kept] : {std::pair{"", "Lorry 4"}, {"Lorry 5", "Lorry 5"}}) {
        SCOPED_TRACE(given);
        load_sample_tag(10, 20);
        shown_download().legacy_tag().Current_Tag_Info.graph_title = given;
        save_tag();
        ASSERT_TRUE(open_tag(path));
        EXPECT_EQ(shown_download().legacy_tag().Current_Tag_Info.graph_title, kept);
        EXPECT_EQ(shown_download().legacy_tag().Current_Tag_Info.temperature_log_size, 20);
    }
}

TEST_F(LegacyFile, AReplacementKeepsABadLogBadAndAFailedOneKeepsTheOldRecord)
{
    load_sample_tag(10, 10);
    const QString path = save_tag();
    load_sample_tag(10, 20);
    shown_download().legacy_tag().Current_Tag_Info.log_checksum_good = false;
    shown_download().legacy_tag().Current_Tag_Info.temp_log_checksum ^= 1;
    save_tag();
    EXPECT_FALSE(shown_download().legacy_tag().Current_Tag_Info.log_checksum_good);

    // These units are refused by a constraint of the table, so this save fails, and the record of
    // the save before must still open.
    shown_download().legacy_tag().Current_Tag_Info.eng_units = "metres";
    messages.expect("constraint");
    messages.expect("Data not saved.");
    EXPECT_FALSE(save_legacy_tag());

    messages.expect("Temperature Log has an invalid checksum.");
    ASSERT_TRUE(open_tag(path));
    EXPECT_EQ(shown_download().legacy_tag().Current_Tag_Info.temperature_log_size, 20);
    EXPECT_FALSE(open_tag(path, 2));
}

TEST_F(LegacyFile, AChangedRecordOpensOnlyIfTheUserWantsIt)
{
    load_sample_tag(10);
    const QString path = save_tag();
    tamper(path, legacy_format(10), "Alarm_Max_Temperature", 9.5);
    tamper(path, legacy_format(10), "Temperature_Log_Size", std::int64_t{1000});

    messages.expect("tampered", Answer::No);
    EXPECT_FALSE(open_tag(path));
    // A refusal must leave no log behind; open_tag itself clears Current_Tag_Info but not
    // Raw_Log_Bytes.
    EXPECT_TRUE(shown_download().legacy_tag().Raw_Log_Bytes.isEmpty());
    messages.expect("tampered", Answer::Yes);
    EXPECT_TRUE(open_tag(path));
    EXPECT_TRUE(shown_download().legacy_tag().Current_Tag_Info.record_checksum_failed);
    // The column claims 1000 readings, but the tag must report 60, so the claim is not believed
    // even when the user opens the record.
    EXPECT_EQ(shown_download().legacy_tag().Current_Tag_Info.temperature_log_size, 60);
}

TEST_F(LegacyFile, ARecordThatAnEarlierCopyOfItsFileBringsBackOpensOnlyIfTheUserWantsIt)
{
    load_sample_tag(10, 10);
    const QString path = save_tag();
    const TAG_FILE_CANDIDATE format = legacy_format(10);
    // Each call opens the file anew and closes it before returning, so no handle is held when the
    // next save writes to it.
    const auto stored = [&] {
        const Database database(path, format.password(), Database::Access::Read);
        return database.select(logger_table, database.columns(logger_table)).front();
    };
    const Record first = stored();
    load_sample_tag(10, 20);
    save_tag();

    // The record of the first save, whole and passing its own checksum, where the second one was.
    writable(path, format).update(logger_table, stored().id(), Record(0, first.entries()));
    messages.expect("tampered", Answer::No);
    EXPECT_FALSE(open_tag(path));
}

TEST_F(LegacyFile, RecordsOfOtherVersionsAndLocalesPassTheirChecksum)
{
    const struct {
        TAG_FILE_CANDIDATE format;
        ChecksumStyle style;
    } cases[] = {{{9, 1}, {}}, {{9, 2}, {.decimal_mark = u','}}, {{9, 2}, {.short_count = true}}};
    for (const auto& [format, style] : cases) {
        load_sample_tag(10, 9000);
        const QByteArray log = shown_download().legacy_tag().Raw_Log_Bytes;
        Record record = legacy_record(
            {shown_download().legacy_tag().Current_Tag_Info, log, shown_download().legacy_tag().Raw_Reader_Log_Bytes},
            format);
        // Goes in last, since it is worked out from the record as filled in so far and a later
        // change to a column could spoil it.
        record.set(legacy_checksum_column, std::int64_t{record_checksum(record, format, style)});
        const QString path = folder + "/old.SDB";
        remove_file(path);
        {
            Database database(path, format.password(), Database::Access::Create);
            database.create_table(logger_table, legacy_table_columns(format), "Main Index",
                                  legacy_start_column(format.file_version));
            database.insert(logger_table, record);
        }
        ASSERT_TRUE(open_tag(path));
        EXPECT_EQ(shown_download().opened_file_version, format.file_version);
        // Compared inside EXPECT_TRUE so that a failure does not print the log of 9000 readings.
        EXPECT_TRUE(shown_download().legacy_tag().Raw_Log_Bytes == log);
    }
    EXPECT_EQ(Format_Date_Invariant(day_number({2004, 3, 5}, {9, 7, 3})), "05 Mar 2004 09:07:03");
}

} // namespace
} // namespace zento::test
