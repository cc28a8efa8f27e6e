/*
 * Saves sample downloads to real files, opens them again and requires each reading to come back
 * bit for bit. A file holds every reading as a 16-bit count and, where the counts would lose
 * something, also as exact text in a table of its own. The tests damage that text behind the
 * store's back to see that it is checked against the counts on opening and before a merge. Opening
 * fills the shared Device_Readings, so a test compares right after it opens. Expected messages are
 * queued before the call that shows them.
 */
#include "app/store/data_strings.h"
#include "app/store/exact_readings.h"
#include "app/store/logger_columns.h"
#include "codecs/scaled_value.h"
#include "platform/failure.h"
#include "platform/input_types.h"
#include "tests/app/store/store_test.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zento::test {
namespace {

using testing::HasSubstr;

/// Whether the two hold the same readings bit for bit, and where they first differ.
testing::AssertionResult bit_for_bit(const std::vector<float>& read, const std::vector<float>& given)
{
    // The sizes must agree first, because the loop indexes both vectors by the length of one.
    if (read.size() != given.size())
        return testing::AssertionFailure() << read.size() << " readings in place of " << given.size();
    for (std::size_t index = 0; index < read.size(); ++index) {
        // Comparing the bits tells -0 from 0 and lets a NaN equal itself, neither of which == on
        // floats would do.
        if (std::bit_cast<std::uint32_t>(read[index]) != std::bit_cast<std::uint32_t>(given[index]))
            return testing::AssertionFailure()
                   << "reading " << index << ": " << read[index] << " in place of " << given[index];
    }
    return testing::AssertionSuccess();
}

/// Readings on a chip's own grid, as its driver makes them: raw steps times the resolution, then the calibration.
std::vector<float> on_grid(int count, float resolution, float low, float gain = 1, float offset = 0)
{
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(count));
    // Each value is computed from its step number rather than added to the one before, so rounding
    // errors do not pile up. With a resolution of 0.5 from -40, step 3 gives -38.5.
    for (int step = 0; step < count; ++step)
        values.push_back(gain * (low + static_cast<float>(step) * resolution) + offset);
    return values;
}

// Readings rounded to hundredths as a double and only then narrowed, so each is the float nearest
// to its decimal. From -1, step 7 gives the float nearest to -0.93.
std::vector<float> two_decimals(int count, float low)
{
    std::vector<float> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int step = 0; step < count; ++step)
        values.push_back(static_cast<float>(std::round((low + step * 0.01) * 100) / 100));
    return values;
}

// Fixture for saving, inspecting and damaging files that hold exact readings. The helpers that
// look into a file go past the store and read or write its tables directly.
class ExactReadings : public StoreTest {
protected:
    // Every list of values put into a sample download must have this length, to match the reading
    // dates made with it.
    static constexpr int readings = 400;

    struct Case {
        const char* name;
        int logger_type;
        std::vector<float> values; ///< for every shown channel
    };

    SampleDownload download_of(const Case& given)
    {
        SampleDownload download = sample_download(given.logger_type, readings);
        // An empty list marks a channel that is not shown, and it has to stay empty. All other
        // channels get the same values.
        for (std::vector<float>& values : download.readings.channel_values) {
            if (!values.empty())
                values = given.values;
        }
        return download;
    }

    // Gives the first row of a table, or nothing if the file has no such table, which is how a
    // test learns whether exact readings were stored. A table that exists must hold at least one
    // row, since front() is taken unchecked.
    static std::optional<Record> stored_row(const QString& path, int logger_type, const QString& table)
    {
        const Database database(path, current_format(logger_type)->password(), Database::Access::Read);
        if (!database.has_table(table))
            return std::nullopt;
        return database.select(table, database.columns(table)).front();
    }

    /// A 1-Wire download on the DS1921G's grid, saved; gives the path of its file.
    QString save_on_grid(const std::vector<float>& values)
    {
        SampleDownload download = sample_download(TYPE_VT61T, readings);
        download.readings.channel_values[0] = values;
        return save(download);
    }

    /// Replaces the exact readings of the file's one download, as a damaged page or a hostile editor might.
    static void plant_exact(const QString& path, const QByteArray& text)
    {
        Database database = writable(path, *current_format(TYPE_VT61T));
        // Only the exact text of channel 1 is replaced. The counts in the logger table stay as
        // saved, so the two can disagree. Channels are numbered from 1 in column names but from 0
        // in channel_values.
        database.update(exact_table, database.select(exact_table, {}).front().id(),
                        Record(0, {{exact_column(1), text}}));
    }
};

TEST_F(ExactReadings, EveryFamilyReadsBackBitForBitAndKeepsTheCountsOfTheFormat)
{
    // One case for each way a reading comes about: plain sensor grids, grids shifted by a
    // calibration, and rounded decimals. None of them falls wholly on the steps of the 16-bit
    // counts, so each must get an exact table.
    const std::vector<Case> cases = {
        {"DS1921G at 0.5", TYPE_VT61T, on_grid(readings, 0.5F, -40)},
        {"DS1922L at 0.0625", TYPE_VT62T, on_grid(readings, 0.0625F, -10)},
        {"DS1922T at 0.5", TYPE_VT63T, on_grid(readings, 0.5F, 0)},
        {"DS1922E calibrated", TYPE_VT65T, on_grid(readings, 0.0625F, 15, 1.0021F, -0.13F)},
        {"DS1922 at 0.0625", TYPE_VT66T, on_grid(readings, 0.0625F, -20)},
        {"DS1923 humidity and its derived channels", TYPE_VT64TH, on_grid(readings, 0.0137F, 20.3F, 1.01F, 0.4F)},
        {"VT450 Mk3 at two decimals", TYPE_VT450_MK3, two_decimals(readings, -1)},
        {"VT451 Mk3 at two decimals", TYPE_VT451_MK3, two_decimals(readings, 3.5F)},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.name);
        const SampleDownload download = download_of(given);
        const QString path = save(download);
        ASSERT_TRUE(open(path));
        for (std::size_t channel = 0; channel < download.readings.channel_values.size(); ++channel) {
            if (!download.readings.channel_values[channel].empty()) {
                EXPECT_TRUE(bit_for_bit(Device_Readings[0].channel_values[channel], given.values)) << channel + 1;
            }
        }

        // A reader that follows the format finds the counts of the readings, as before.
        const Record logger_row = *stored_row(path, given.logger_type, logger_table);
        // The exact readings are an addition and must not alter the counts: the column has to
        // equal what encoding the same values gives directly.
        EXPECT_EQ(logger_row.bytes(values_column(given.logger_type, 1)),
                  Encode_YData_Hex(given.values, channel_coding(*download.logger, 1)).text);
        EXPECT_TRUE(stored_row(path, given.logger_type, exact_table));
        // The next case then starts without the file of this one.
        remove_file(path);
    }
}

TEST_F(ExactReadings, ReadingsThatTheCountsHoldExactlyNeedNoMore)
{
    // A VT9000 reading is one of the logger's counts.
    SampleDownload download = sample_download(TYPE_VT9000, 50);
    for (std::size_t channel = 0; channel < download.readings.channel_values.size(); ++channel) {
        std::vector<float>& values = download.readings.channel_values[channel];
        if (values.empty())
            continue;
        // Channel numbers start at 1, the index at 0.
        const ChannelCoding coding = channel_coding(*download.logger, int(channel) + 1);
        for (std::size_t index = 0; index < values.size(); ++index) {
            // Runs from 30000 to 30000 + 49 * 37 = 31813, well within 16 bits.
            const int count = 30000 + int(index) * 37;
            // For a scaled input the count is turned into a value, then encoded and decoded once,
            // so the reading is precisely what the decoder yields for its count. Without that
            // round trip a difference in the last bit would call for an exact table. An input
            // without a scaled range keeps the plain count as its reading.
            values[index] = codecs::Has_Scaled_Range(inputs::All_Input_Types(coding.input_type),
                                                     inputs::All_Input_Linearisation(coding.lin))
                                ? Decode_YData(Encode_YData_Hex(std::vector{codecs::ScaledIntegerToSingle(
                                                                    count, inputs::All_Input_Types(coding.input_type),
                                                                    inputs::All_Input_Linearisation(coding.lin))},
                                                                coding)
                                                   .text,
                                               1, coding)
                                      .front()
                                : float(count);
        }
    }
    const QString path = save(download);
    // No table at all, rather than an empty one, shows that nothing beyond the counts was needed.
    EXPECT_FALSE(stored_row(path, TYPE_VT9000, exact_table));
    ASSERT_TRUE(open(path));
    for (std::size_t channel = 0; channel < download.readings.channel_values.size(); ++channel)
        EXPECT_TRUE(bit_for_bit(Device_Readings[0].channel_values[channel], download.readings.channel_values[channel]));
}

TEST_F(ExactReadings, ADownloadSavedAgainKeepsTheExactReadingsOfBoth)
{
    // The full series of 400, from which each download gets a part: the first has readings 0 to
    // 299, the second 100 to 399. They share 200, and only together do they give the whole.
    const std::vector<float> all = on_grid(readings, 0.0625F, -5);
    SampleDownload first = sample_download(TYPE_VT62T, readings);
    first.readings.channel_values[0] = all;
    SampleDownload second = sample_download(TYPE_VT62T, readings);
    second.readings.channel_values[0] = all;
    // The second download lacks the first hundred readings, which the logger overwrote in between.
    const auto drop = [](auto& values) { values.erase(values.begin(), values.begin() + 100); };
    // Dates and values lose the same hundred entries, so each value keeps its own time and the
    // shared readings can be matched.
    drop(second.readings.reading_dates);
    drop(second.readings.channel_values[0]);
    first.readings.reading_dates.resize(300);
    first.readings.channel_values[0].resize(300);

    const QString path = save(first);
    // The hundred readings that only the first download has are the ones announced as earlier.
    messages.expect("100 earlier reading");
    ASSERT_TRUE(try_to_save(second));
    ASSERT_TRUE(open(path));
    // The merged file must hold all 400 readings exactly, both those kept from the first save and
    // those added by the second.
    EXPECT_TRUE(bit_for_bit(Device_Readings[0].channel_values[0], all));
}

TEST_F(ExactReadings, ExactReadingsThatDisagreeWithTheirCountsFailTheCheck)
{
    const std::vector<float> values = on_grid(readings, 0.5F, 2);
    const QString path = save_on_grid(values);
    std::vector<float> other = values;
    // Reading 7 was 2 + 7 * 0.5 = 5.5. Its count still says so, and 77 is too far off to share
    // that count.
    other[7] = 77;
    plant_exact(path, Encode_Exact_Hex(other));
    messages.expect("File Checksum bad");
    messages.expect("Continue to open occurpted file?", Answer::Yes);
    ASSERT_TRUE(open(path));
    // What the checked counts hold, as the user chose.
    EXPECT_TRUE(bit_for_bit(Device_Readings[0].channel_values[0],
                            Decode_YData(Encode_YData_Hex(values, {inputs::GENERIC_TEMPERATURE}).text, readings,
                                         {inputs::GENERIC_TEMPERATURE})));

    // Text that cannot be decoded is worse than text that disagrees: even after the user agrees to
    // go on, the file does not open.
    plant_exact(path, QByteArray("not hexadecimal").repeated(readings));
    messages.expect("File Checksum bad");
    messages.expect("Continue to open occurpted file?", Answer::Yes);
    messages.expect("Error Reading selected file");
    EXPECT_FALSE(open(path));
}

TEST_F(ExactReadings, AFileWhoseExactReadingsDisagreeWithTheirCountsIsSetAsideBeforeASave)
{
    const std::vector<float> values = on_grid(readings, 0.5F, 2);
    SampleDownload download = sample_download(TYPE_VT61T, readings);
    download.readings.channel_values[0] = values;
    const QString path = save(download);
    std::vector<float> other = values;
    other[7] = 77;
    // The planted text is well formed, so only the comparison with the counts can reveal it.
    plant_exact(path, Encode_Exact_Hex(other));
    // Saved again, the download is not merged with readings that fail their check, but goes into a fresh file.
    messages.expect("failed its checks");
    messages.expect("Data Saved");
    ASSERT_TRUE(try_to_save(download));
    // The damaged file is kept in this folder instead of being overwritten, and the fresh file
    // takes its former path, which is opened next.
    EXPECT_EQ(files_in("Bad Files").size(), 1);
    ASSERT_TRUE(open(path));
    // The new file has to pass its own check, with no trace of the planted reading.
    EXPECT_FALSE(shown_download().checksum_failed);
    EXPECT_TRUE(bit_for_bit(Device_Readings[0].channel_values[0], values));
}

TEST_F(ExactReadings, AtTheEndsOfTheRangeTheCountsVouchOnlyForReadingsNearThem)
{
    // The counts of the range's ends also stand for readings somewhat beyond them, but not for any reading at all.
    std::vector<float> values = on_grid(readings, 0.5F, 2);
    // Readings at the very ends are legitimate and must themselves be stored and come back, as the
    // EXPECT_EQ in the loop relies on.
    values[0] = 850; // the ends of the input's range
    values[1] = -200;
    SampleDownload download = sample_download(TYPE_VT61T, readings);
    download.readings.channel_values[0] = values;
    const QString path = save(download);
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Each planted value is limited to the same count as the end it replaces, so comparing counts
    // alone would accept it. The first item names the pair type, which the braced ones after it
    // take on.
    for (const auto& [index, planted] :
         {std::pair{0, infinity}, {0, 1e30F}, {0, 3000.F}, {1, -infinity}, {1, -2000.F}}) {
        // Starts from the good values on each pass, so just one reading is wrong at a time.
        std::vector<float> other = values;
        other[std::size_t(index)] = planted;
        plant_exact(path, Encode_Exact_Hex(other));
        messages.expect("File Checksum bad");
        messages.expect("Continue to open occurpted file?", Answer::Yes);
        ASSERT_TRUE(open(path)) << planted;
        // The planted value is dropped for what the count holds: 850 at index 0 and -200 at index
        // 1.
        EXPECT_EQ(Device_Readings[0].channel_values[0][std::size_t(index)], values[std::size_t(index)]) << planted;
    }

    // No logger gives such a reading; a download that holds one is not saved as one that reads back otherwise.
    download.readings.channel_values[0][2] = 3000;
    // 3000 is limited to the top of the range, 850. Messages number readings and channels from 1,
    // so index 2 is reading 3.
    messages.expect("Reading 3 of CH1 would read back as 850, not as 3000 as downloaded.");
    messages.expect("Data not saved.");
    EXPECT_FALSE(try_to_save(download));
}

TEST_F(ExactReadings, ASaveThatWouldReadBackOtherwiseIsRefusedAndSaysWhy)
{
    // A clock set far ahead: a time after 2067 of a mission issued before 2000 would read back before 2000.
    SampleDownload download = sample_download(TYPE_VT61T, 5, day_number({1999, 12, 31}, {12, 0}));
    // This is 25568 days after the start of 2000, or 2209075200 seconds, more than the 2147483647
    // that a signed 32-bit count can hold. With the mission's start before 2000 the count is taken
    // as negative.
    download.readings.reading_dates[3] = day_number({2070, 1, 1}, {0, 0});
    messages.expect("The time of reading 4 would read back otherwise than downloaded.");
    messages.expect("Data not saved.");
    EXPECT_FALSE(try_to_save(download));
    // The refusal must leave no file behind, not even a partly written one.
    EXPECT_TRUE(files_in("").isEmpty());
}

// Calls the comparison directly with one deliberate change at a time, since a sound save would
// never produce these differences. Each change must be reported by the number of its reading and,
// for values, its channel.
TEST_F(ExactReadings, TheFirstReadingOrTimeThatReadsBackOtherwiseIsNamed)
{
    SampleDownload download = sample_download(TYPE_VT64TH, 3);
    const DEVICE_READINGS& expected = download.readings;
    const TAG_FILE_CANDIDATE format = *current_format(TYPE_VT64TH);
    // The changes are lambdas without captures, so they fit a plain function pointer. A null told
    // marks the one case that must be accepted.
    struct Change {
        const char* name;
        void (*change)(DEVICE_READINGS&);
        const char* told;
    };
    const Change changes[] = {
        {"same", [](DEVICE_READINGS&) {}, nullptr},
        {"reading", [](DEVICE_READINGS& stored) { stored.channel_values[1][2] = 51.25F; },
         "Reading 3 of CH2 would read back as 51.25, not as"},
        {"sign", [](DEVICE_READINGS& stored) { stored.channel_values[0][0] = -stored.channel_values[0][0]; },
         "Reading 1 of CH1 would read back as -5, not as 5"},
        {"missing", [](DEVICE_READINGS& stored) { stored.channel_values[2].pop_back(); }, "Reading 3 of CH3"},
        {"time", [](DEVICE_READINGS& stored) { stored.reading_dates[1] += 1.0 / 86400; }, "time of reading 2"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // A fresh copy for each change, so that an earlier one cannot be the difference reported.
        DEVICE_READINGS stored = expected;
        change.change(stored);
        if (!change.told) {
            EXPECT_NO_THROW(require_same_readings(expected, stored, *download.logger, format));
            continue;
        }
        // Caught by hand because the wording is under test as well as the throw. ADD_FAILURE is
        // reached only if nothing was thrown.
        try {
            require_same_readings(expected, stored, *download.logger, format);
            ADD_FAILURE() << "accepted";
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.description().toStdString(), HasSubstr(change.told));
        }
    }
}

} // namespace
} // namespace zento::test
