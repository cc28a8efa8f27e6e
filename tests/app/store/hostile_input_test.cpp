/*
 * Feeds mutated text and odd cell values to the decoders and record openers, and accepts two
 * answers: a Failure, or a result no larger than the input can back. The fixture supplies the
 * damage, and may_refuse swallows the refusals. What opens lands in global state such as
 * shown_logger(), Device_Readings and the legacy tag, so the tests look there after each round.
 * The last test needs no mutation: it asks for types that have no layout and wants each refused.
 */
#include "app/core/logger_types.h"
#include "app/loggers/ibutton_logger.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/store/data_strings.h"
#include "app/store/legacy_file.h"
#include "app/store/logger_columns.h"
#include "app/store/multi_reader.h"
#include "app/store/tag_file_formats.h"
#include "tests/app/store/store_test.h"
#include "tests/support/mutator.h"

#include <limits>

namespace zento::test {
namespace {

/// A `Failure` is a proper answer to bad input. Any other exception fails the test.
void may_refuse(const std::function<void()>& work)
{
    // Expectations inside work count only when the call they wrap returns; a Failure thrown first
    // skips them, and the round passes.
    try {
        work();
    } catch (const Failure&) {
    }
}

class HostileInput : public StoreTest {
protected:
    Cell odd_value()
    {
        const Cell values[] = {
            {},
            std::int64_t{mutator.below(256)},
            std::int64_t{-1},
            std::int64_t{std::numeric_limits<std::int32_t>::max()},
            std::int64_t{std::numeric_limits<std::int32_t>::min()},
            1e300,
            QByteArray("nan"),
            mutator.noise(mutator.below(40)),
        };
        return values[mutator.below(std::ssize(values))];
    }

    /// The record with one of the named texts mutated, and an odd value in some other column.
    Record damaged(Record record, const QStringList& texts)
    {
        const QString& text = texts[mutator.below(texts.size())];
        if (mutator.one_in(2))
            record.set(text, mutator.mutated(record.bytes(text)));
        // The pick runs over all the entries, so it can land on the text just mutated, which the
        // odd value then replaces.
        const QString column = record.entries()[mutator.below(std::ssize(record.entries()))].column;
        record.set(column, odd_value());
        return record;
    }

    Mutator mutator{4};
};

TEST_F(HostileInput, ADecoderRefusesOrReturnsNoMoreThanItsTextHolds)
{
    const SampleDownload download = sample_download(11, 20);
    const QByteArray times = Encode_XData_Hex(download.readings.reading_dates);
    const QByteArray reader_log = Encode_Reader_Log_Hex(std::vector<ReaderLogClass>(3, {sample_issue_time, "Dock"}));

    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        const QByteArray text = mutator.mutated(mutator.one_in(2) ? times : reader_log);
        // A quarter of the rounds claim the largest 32-bit count; the others claim -5 to 54,
        // around the 20 readings that were encoded.
        const qsizetype count = mutator.one_in(4) ? std::numeric_limits<std::int32_t>::max() : mutator.below(60) - 5;
        // The smaller of claim and text decides: at 4 digits a value, 30 characters and a count of
        // 20 give min(20, 7) = 7. A negative count gives a negative bound that no size can equal,
        // so a decoder passes that round only by refusing.
        const auto most = [&](int digits) { return std::min(count, text.size() / digits); };
        const ChannelCoding coding{mutator.below(12), mutator.below(24)};

        may_refuse([&] { EXPECT_EQ(std::ssize(Decode_XData(text, count, sample_issue_time)), most(time_digits)); });
        may_refuse([&] { EXPECT_EQ(std::ssize(Decode_YData(text, count, coding)), most(value_digits)); });
        may_refuse([&] {
            EXPECT_EQ(std::ssize(Decode_Temperature_Log(text, sample_issue_time, count, 1).reading_dates),
                      most(value_digits));
        });
        may_refuse([&] { EXPECT_LE(Decode_Reader_Log(text).size(), 3U); });
    }
}

TEST_F(HostileInput, ADamagedRecordIsRefusedOrHasAValueForEveryTime)
{
    for (const int type : {11, 18, 19, 20}) {
        const std::optional<RecognisedFile> file =
            recognise_tag_file(save(sample_download(type, 20)), tag_file_formats());
        const Record intact = *file->database.record_at(logger_table, 0);
        const AnyMessages boxes;
        int opened = 0;
        for (int round = 0; round < 150; ++round) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", round " << round);
            // Without this, a logger left from the round before would pass the shown_logger()
            // check below and be judged against this round's record.
            clear_loggers();
            const Record record = damaged(intact, {times_column, values_column(type, 1)});
            may_refuse([&] {
                opened += Open_Selected_dB(shown_download(), *file, record, true).result == OpenOutcome::Result::Opened;
            });
            if (!shown_logger())
                continue;

            const DEVICE_READINGS& readings = Device_Readings[0];
            for (std::size_t channel = 0; channel < shown_logger()->Graph_Info.size(); ++channel) {
                const bool shown = shown_logger()->Graph_Info[channel].ShowOnGraph;
                // A shown channel needs one value for each time and a hidden one must hold none,
                // so that times and values can be walked by one index.
                EXPECT_EQ(readings.channel_values[channel].size(), shown ? readings.reading_dates.size() : 0);
            }
            // Changed times may open only with checksum_failed set, unless the odd value emptied
            // the check column and left nothing to compare with.
            const bool same_times = record.bytes(times_column) == intact.bytes(times_column);
            EXPECT_TRUE(same_times || shown_download().checksum_failed || !record.has_value(times_check_column));
        }
        // If all 150 rounds of a type were refused, the checks above would have proved nothing.
        EXPECT_GT(opened, 0);
    }
}

TEST_F(HostileInput, ADamagedLegacyRecordNeverCountsMoreThanItHolds)
{
    const AnyMessages boxes;
    for (const int type : {1, 3, 7, 9}) {
        load_sample_tag(type, 20);
        const TAG_FILE_CANDIDATE format = legacy_format(type);
        const Record intact =
            legacy_record({shown_download().legacy_tag().Current_Tag_Info, shown_download().legacy_tag().Raw_Log_Bytes,
                           shown_download().legacy_tag().Raw_Reader_Log_Bytes},
                          format);
        for (int round = 0; round < 100; ++round) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", round " << round);
            may_refuse([&] {
                open_legacy_record(shown_download().legacy_tag(), damaged(intact, {"Temperature_Log", "Reader_Log"}),
                                   format, true);
            });
            // These checks run after refusals too, so an open that throws midway must also leave
            // counts that fit the bytes. A reading needs two bytes: 40 bytes back at most 20
            // readings.
            EXPECT_LE(shown_download().legacy_tag().Current_Tag_Info.temperature_log_size,
                      shown_download().legacy_tag().Raw_Log_Bytes.size() / 2);
            EXPECT_LE(shown_download().legacy_tag().Current_Tag_Info.reader_log_size,
                      shown_download().legacy_tag().Raw_Reader_Log_Bytes.size() / reader_log_entry_size);
        }
    }
}

TEST_F(HostileInput, ATypeWithNoTagFileLayoutIsRefusedNotKeptAsAnotherFamilys)
{
    for (const TAG_FILE_CANDIDATE& format :
         tag_file_formats([](const TAG_FILE_CANDIDATE& format) { return is_current_family(format.logger_type); })) {
        SCOPED_TRACE(testing::Message() << "type " << format.logger_type << " V" << format.file_version);
        EXPECT_NO_THROW(logger_table_columns(format));
    }
    // An older tag's type is kept as a record of its own; the others belong to no family.
    for (const int type : {int(TYPE_UNKNOWN), int(TYPE_VT450_MK2), int(TYPE_VT411I), int(TYPE_CODES_END), 99}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const TAG_FILE_CANDIDATE format{type, 6, true};
        iButton_Class logger;
        logger.logger_type = type;
        // A type without a layout must be stopped on all three ways: naming the columns, writing a
        // record and reading one.
        EXPECT_THROW(logger_table_columns(format), Failure);
        EXPECT_THROW(logger_record(logger, format), Failure);
        EXPECT_THROW(logger_from_record(Record{}, format), Failure);
    }
}

} // namespace
} // namespace zento::test
