/*
 * Downloads a tag's whole log and works out when its first reading was taken. Command_Read_Log
 * runs one pass, and a second in small blocks if a request could not be framed. A pass reads the
 * system state, then the runtime, start and configuration data, then the readings through
 * read_blocks, and last notes the reader's name in the tag. The count, address and times come from
 * the earlier replies, so the order matters. Results go out through the reference parameters, some
 * of them filled even when the pass fails.
 */
#include "controls/mk3_tag/encodings.h"
#include "controls/mk3_tag/frame.h"
#include "controls/mk3_tag/mk3_tag.h"
#include "platform/bytes.h"
#include "platform/clock.h"

#include <algorithm>
#include <limits>

namespace zento::mk3 {
namespace {

constexpr int bytes_per_reading = 2;
constexpr float all_done = 100;
constexpr double first_estimate = 2.0 / minutes_per_day;
/// The step of the second pass, after a block whose request could not be built.
constexpr int second_pass_block = 16;

} // namespace

// With a start 1000 seconds after the epoch and a period of 60, an immediate start gives 1060 and
// any other start type 1000.
DayNumber first_reading_time(const TAG_RUNTIME_DATA& run, const TAG_CONFIG& config)
{
    const DayNumber started = add_seconds(epoch_2005, run.real_start_time);
    // A trigger takes a reading at once; after an immediate start the tag waits one interval.
    return run.start_type == IMMEDIATE ? add_seconds(started, config.sample_period) : started;
}

DeviceStatus VT45xMk3Tag::Command_Read_Log(QString& nReader, std::vector<int>& bLog, DayNumber& IssueTime,
                                           DayNumber& RealStart, double& SampleRate, int& MaxDownloadBlockSize)
{
    // Stays true through the first pass unless read_blocks fails to build a frame, so a refusal or
    // a lost reply is returned as it is and does not bring on a second pass.
    bool built = true;
    DeviceStatus first = read_log_pass(nReader, bLog, IssueTime, RealStart, SampleRate, MaxDownloadBlockSize, built);
    if (built)
        return first;
    // The whole download starts again, in smaller blocks.
    MaxDownloadBlockSize = second_pass_block;
    DeviceStatus second = read_log_pass(nReader, bLog, IssueTime, RealStart, SampleRate, MaxDownloadBlockSize, built);
    if (built)
        return second;
    return settle(
        fail(UNSPECIFIED_ERROR,
             QString("a block of the log cannot be asked for, even in blocks of %1 bytes").arg(second_pass_block)));
}

DeviceStatus VT45xMk3Tag::read_log_pass(QString& nReader, std::vector<int>& bLog, DayNumber& IssueTime,
                                        DayNumber& RealStart, double& SampleRate, int& MaxDownloadBlockSize,
                                        bool& built)
{
    // A pass that fails before the first block leaves a single 0 here; one that fails later leaves
    // the full length, with 0 for the readings that did not arrive.
    bLog.assign(1, 0);
    nReader = nReader.leftJustified(reader_name_length, ' ', true);
    const DayNumber began = the_clock().precise_now();
    emit UpgradeProgressBar(all_done, 0, 0, int(all_done), 0, 0, first_estimate);
    MaxDownloadBlockSize = std::clamp(MaxDownloadBlockSize, bytes_per_reading, largest_download_block);
    // Keeps the step even, 7 becoming 6: an odd offset would fall inside a two-byte reading.
    MaxDownloadBlockSize -= MaxDownloadBlockSize % bytes_per_reading;

    TAG_SYSTEM system;
    DeviceStatus status = Command_Read_System_Data(system);
    if (!status)
        return status;
    if (system.system_state == LSS_SLEEP)
        return fail(COMMAND_SEQUENCE_ERROR, "the tag sleeps, so it holds no log");

    TAG_RUNTIME_DATA run;
    TAG_START start;
    TAG_CONFIG config;
    status = Command_Read_Runtime_Data(run);
    if (status)
        status = Command_Read_Back_Start(start);
    if (status)
        status = Command_Read_Config(config);
    if (!status)
        return status;
    // In days: a period of 900 seconds gives 900 / 86400, about 0.0104. This and IssueTime are set
    // before the test for readings, so a tag with none still yields both.
    SampleRate = double(config.sample_period) / seconds_per_day;
    IssueTime = start.start_time;
    if (run.number_of_readings_taken == 0)
        return fail(NO_READINGS_TAKEN, "the tag has taken no readings");

    RealStart = first_reading_time(run, config);
    bLog.assign(std::size_t(run.number_of_readings_taken), 0);
    if (status = read_blocks(run.address_of_first_sample, MaxDownloadBlockSize, began, bLog, built); !status)
        return status;
    // Every reading is in by now; a failed note in the reader log must not cost them.
    if (const DeviceStatus noted = Command_Set_Reader_Log(nReader); !noted)
        return fail(READER_LOG_NOT_UPDATED,
                    "every reading came, but the reader log could not be written: " + noted.reason)
            .caused_by(noted.code);
    return DeviceStatus::success(ALL_OK);
}

DeviceStatus VT45xMk3Tag::read_blocks(std::int32_t first_address, int step, DayNumber began, std::vector<int>& readings,
                                      bool& built)
{
    const int count = int(readings.size());
    const int log_bytes = count * bytes_per_reading;
    // Checked once for the whole log, so that no address sum in the loop can pass the 32-bit
    // limit.
    if (first_address > std::numeric_limits<std::int32_t>::max() - log_bytes)
        raise_overflow("Command Read Log");
    emit UpgradeProgressBar(all_done, 0, 0, count, 0, 0, first_estimate);

    double elapsed = 0;
    for (int offset = 0; offset < log_bytes; offset += step) {
        const int index = offset / bytes_per_reading;
        const auto done = float(double(index) / count * all_done);
        elapsed = the_clock().precise_now() - began;
        // Projects the pace so far: 25 percent done in one minute leaves 75 * (1 / 25) = 3
        // minutes. At the first block done is 0, which would divide by zero.
        const double remaining = done == 0 ? first_estimate : (all_done - done) * (elapsed / done);

        // The request covers a whole block whatever the step; a smaller step makes the blocks overlap.
        const int length = std::min(largest_download_block, log_bytes - offset);
        // Both addresses are inclusive: 16 bytes from 100 are asked for as 100 and 115.
        const QByteArray range = Convert_Long_To_Frame_Bytes(first_address + offset) +
                                 Convert_Long_To_Frame_Bytes(first_address + offset + length - 1);
        // A copy, because building turns its argument into the whole frame, while send_read is
        // given the bare range.
        QByteArray request = range;
        built = (TagError = Build_Mk3_Command_Frame(DUMP_LOG_USING_ADDRESS, request)) == ALL_OK;
        emit UpgradeProgressBar(all_done, 0, done, count, index, elapsed, remaining);
        if (!built)
            return fail(TagError, QString("the block at address %1 cannot be asked for").arg(first_address + offset));
        if (DeviceStatus status = send_read(DUMP_LOG_USING_ADDRESS, length, range); !status)
            return status;
        for (int at = 0; at < length; at += bytes_per_reading)
            readings[std::size_t(index) + std::size_t(at / bytes_per_reading)] = read_u16_le(reply(), at);
    }
    emit UpgradeProgressBar(all_done, 0, all_done, count, count, elapsed, 0);
    return DeviceStatus::success(ALL_OK);
}

} // namespace zento::mk3
