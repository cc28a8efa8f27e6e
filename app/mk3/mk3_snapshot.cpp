/*
 * Asks a Mk3 tag for its data, one command after another, and gathers the answers in a snapshot.
 * Each result goes through a check that turns a failed command into a Mk3ReadFailure, so a
 * snapshot that is returned is complete. The log is a second step that needs the finished
 * snapshot: it looks at the state and the count in it and adds the download. The control's port
 * must be open throughout.
 */
#include "app/mk3/mk3_snapshot.h"

#include "app/core/log.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/mk3/mk3_port.h"
#include "controls/mk3_tag/mk3_tag.h"
#include "platform/clock.h"
#include "platform/encodings.h"

#include <algorithm>

namespace zento {
namespace {

[[noreturn]] void fail(int code, const QString& text)
{
    throw Mk3ReadFailure(code, text);
}

// The code picks the wording for the user, and the control's own reason travels beside it for the
// report.
void require(const DeviceStatus& status)
{
    if (!status)
        throw Mk3ReadFailure(status.code, Mk3_Error_Text(status.code), status.reason);
}

// Firmware with the block manifest gives everything in one read. Otherwise parts 0 and 1 are read
// and joined in that order. The firmware version must therefore be known before this is called.
QString read_user_manifest(mk3::VT45xMk3Tag& control, const QString& firmware)
{
    const std::uint8_t parts = mk3::has_block_manifest(firmware) ? 1 : 2;
    QString manifest;
    for (std::uint8_t line = 0; line < parts; ++line) {
        QString part;
        bool long_read = false;
        require(control.Command_Read_User_Manifest(part, line, long_read));
        manifest += part;
    }
    return manifest;
}

/// A request names no tag, so one that was exchanged during the read has simply answered in place of the first.
void require_same_tag(mk3::VT45xMk3Tag& control, const Mk3Snapshot& tag)
{
    // Reads the factory data afresh and compares serial numbers. Without this, the log of one tag
    // could end up under the serial number of another.
    mk3::TAG_FACTORY factory;
    require(control.Command_Read_Factory(factory));
    if (factory.Serial != tag.factory.Serial)
        fail(mk3::UNSPECIFIED_ERROR, resource_text(issue_text::other_tag));
}

// With a period of 300 seconds of which 120 have passed, the next reading is due 180 seconds from
// now. It needs both the runtime data and the configuration to have been read.
void note_next_reading(Mk3Snapshot& tag)
{
    const int seconds_left = tag.config.sample_period - tag.runtime.elasped_periods_to_next_sample;
    tag.next_due = add_seconds(the_clock().now(), seconds_left);
}

} // namespace

// The whole reply has to match one of the two texts exactly. Any other answer is a failure, even
// though a tag did reply.
Mk3Identity identify_mk3_tag(mk3::VT45xMk3Tag& control)
{
    QByteArray reply;
    require(control.Command_Identify(reply));
    const QString text = from_windows_1252(reply);
    if (text == "Velmarant-VT451T2007")
        return {text, TYPE_VT451_MK3};
    if (text == "Velmarant-VT450T2007")
        return {text, TYPE_VT450_MK3};
    fail(mk3::INCORRECT_LOGGER_TYPE, "Unknown Logger type");
}

// The order matters in places: identification comes first, so that no other device is asked for
// more. The firmware version precedes the user manifest, and runtime data and configuration
// precede the next reading's time.
Mk3Snapshot read_mk3_snapshot(mk3::VT45xMk3Tag& control, const std::function<void(int)>& progress)
{
    Mk3Snapshot tag;
    tag.identity = identify_mk3_tag(control);
    progress(10);

    QByteArray firmware;
    require(control.Command_Read_Firmware_Version(firmware));
    tag.firmware = from_windows_1252(firmware).trimmed();
    require(control.Command_Read_Factory(tag.factory));
    progress(20);
    require(control.Command_Read_Runtime_Data(tag.runtime));
    progress(30);
    require(control.Command_Read_System_Data(tag.system));
    progress(40);
    require(control.Command_Read_Calibration(tag.calibration));
    progress(50);
    require(control.Command_Read_Config(tag.config));
    note_next_reading(tag);
    progress(60);
    require(control.Command_Read_Back_Start(tag.start));
    progress(70);
    require(control.Command_Read_Owner(tag.owner_manifest));
    tag.owner_manifest = tag.owner_manifest.trimmed();
    progress(80);
    tag.user_manifest = read_user_manifest(control, tag.firmware);
    progress(90);
    require(control.Command_Read_Date_Of_First_Use(tag.first_use));
    progress(100);
    return tag;
}

void download_mk3_log(mk3::VT45xMk3Tag& control, QString reader_name, Mk3Snapshot& tag)
{
    // Returning here is no failure: the snapshot keeps its empty download and its first runtime
    // data.
    if (tag.system.system_state != mk3::LSS_LOGGING || tag.runtime.number_of_readings_taken < 1)
        return;

    Mk3Download log;
    int block_size = mk3::largest_download_block;
    const DeviceStatus result = control.Command_Read_Log(reader_name, log.readings, log.issued, log.first_reading,
                                                         log.interval_days, block_size);
    // This one result still brings usable readings, so it is noted and logged but does not end the
    // download. Any other failure is raised by the check below.
    log.reader_log_updated = result.code != mk3::READER_LOG_NOT_UPDATED;
    if (!log.reader_log_updated)
        Append_Log_Line("Command Read Log, reader log not updated: " + Mk3_Error_Text(result.cause));
    else if (!result)
        Append_Log_Line("Command Read Log, Error=" + Mk3_Error_Text(result.code));
    if (log.reader_log_updated)
        require(result);

    // The download has added an entry to the reader log.
    mk3::TAG_RUNTIME_DATA runtime;
    // The runtime data in the snapshot dates from before the download, so its count of entries
    // would miss the new one.
    require(control.Command_Read_Runtime_Data(runtime));
    // The count may exceed what the tag can hold, so the index is kept below the capacity.
    const int entries = std::min<int>(runtime.reader_log_count, mk3::reader_log_capacity);
    for (int index = 0; index < entries; ++index) {
        mk3::ReaderLOG& entry = log.reader_log.emplace_back();
        require(control.Command_Read_Reader_Log_BY_INDEX(entry.nName, entry.nDate, index));
    }
    // Checked after the last command, and before anything is stored, so a tag exchanged at any
    // point up to here leaves the snapshot as it was.
    require_same_tag(control, tag);

    tag.runtime = runtime;
    tag.download = std::move(log);
    // The download takes time and has brought newer runtime data, so the time worked out at the
    // first read is replaced.
    note_next_reading(tag);
}

} // namespace zento
