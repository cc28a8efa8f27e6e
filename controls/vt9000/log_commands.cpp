#include "controls/vt9000/ctl_vt9000.h"

#include "controls/vt9000/block.h"
#include "controls/vt9000/link.h"

#include <algorithm>

namespace zento::vt9000 {
namespace {

constexpr int log_parameters_size = 28;
constexpr int log_state_size = 32;
constexpr int smallest_log_size = 101;

template <typename Block>
void lay_out(Block& block, LOG_PARAMETERS_MK2& p)
{
    block.integer(p.sample_rate);
    block.integer(p.DELAYED_START);
    block.byte(p.STORE_MULTIPLIER);
    block.byte(p.CYCLE_DISPLAY);
    block.integer(p.LOG_SIZE_IN_READINGS);
    block.flag(p.FIFO_MEMORY);
    block.flag(p.MAGNETIC_START);
    block.flag(p.DIGITAL_START);
    block.packed_name(p.LOCATION_STRING);
    block.byte(p.MAX_MIN);
}

void set_defaults(LOG_PARAMETERS_MK2& p)
{
    p.sample_rate = 600;
    p.CYCLE_DISPLAY = 60;
    p.FIFO_MEMORY = false;
    p.MAGNETIC_START = false;
    p.STORE_MULTIPLIER = 1;
    p.WHEN_FULL_STOP_READING = true;
}

void correct_for_sending(LOG_PARAMETERS_MK2& p)
{
    if (p.sample_rate < 0)
        p.sample_rate = 1;
    p.DELAYED_START = std::max(p.DELAYED_START, 0);
    p.STORE_MULTIPLIER = std::max<std::uint8_t>(p.STORE_MULTIPLIER, 1);
    p.CYCLE_DISPLAY = std::max<std::uint8_t>(p.CYCLE_DISPLAY, 1);
    if (p.LOG_SIZE_IN_READINGS < smallest_log_size || p.LOG_SIZE_IN_READINGS > largest_log_size)
        p.LOG_SIZE_IN_READINGS = smallest_log_size;
    // The logger counts the log size from zero.
    --p.LOG_SIZE_IN_READINGS;
}

THIS_LOG decode_log_state(BlockReader block)
{
    THIS_LOG state;
    block.time(state.STARTTIME);
    block.integer(state.Readings);
    block.integer(state.MaxReadings);
    block.byte(state.PARAMCOUNT);
    block.flag(state.LOGGERFULL);
    block.integer(state.Position_of_Oldest_Reading);
    block.time(state.LASTREADINGTIMEDATE);
    block.byte(state.System_State);
    block.skip(1);
    block.integer(state.TRIGGER_START_CAPTURED_RTC);
    block.time(state.ISSUED_TIME);
    return state;
}

/// Opens the logger and sends a request without data, under a heading in the debug log. Leaves the logger open.
Reply request(Link& link, const QString& serial, VT9000_COMMANDS command, const QString& heading)
{
    if (DeviceStatus status = link.Open_Device(serial); !status)
        return {std::move(status)};
    link.debug.write_rule();
    link.debug.Write_Debug_Line(heading + ", Serial =  " + serial + ", Handle = " + link.handle_text());
    Reply reply = link.Send_Command(command, no_data());
    if (!reply.status)
        return reply;
    if (DeviceStatus refused = link.refusal(reply); !refused)
        return {std::move(refused)};
    return reply;
}

void write_debug_lines(const DebugLog& debug, const LOG_PARAMETERS_MK2& p)
{
    debug.write_fields("Read Log Parameters,  ", {{"CycleDisplay=  ", p.CYCLE_DISPLAY},
                                                  {"DelayedStart=  ", p.DELAYED_START},
                                                  {"DigitalStart=  ", debug_text(p.DIGITAL_START)},
                                                  {"FIFO=  ", debug_text(p.FIFO_MEMORY)},
                                                  {"Location=  ", p.LOCATION_STRING},
                                                  {"LogSize=  ", p.LOG_SIZE_IN_READINGS},
                                                  {"Magnetic=  ", debug_text(p.MAGNETIC_START)},
                                                  {"MaxMinAve=  ", int{p.MAX_MIN}},
                                                  {"SampleRate=  ", p.sample_rate},
                                                  {"StoreMultiplier=  ", p.STORE_MULTIPLIER}});
}

void write_debug_lines(const DebugLog& debug, const THIS_LOG& s)
{
    debug.write_fields("Read This Log Information,  ", {{"StartTime = ", s.STARTTIME},
                                                        {"Readings = ", s.Readings},
                                                        {"MaxReadings  = ", s.MaxReadings},
                                                        {"ParameterCount= ", s.PARAMCOUNT},
                                                        {"LoggerFull = ", debug_text(s.LOGGERFULL)},
                                                        {"PositionofOldestReading = ", s.Position_of_Oldest_Reading},
                                                        {"LastReadingTimeDate = ", s.LASTREADINGTIMEDATE},
                                                        {"TriggerStartCapture = ", s.TRIGGER_START_CAPTURED_RTC},
                                                        {"IssueTime = ", s.ISSUED_TIME},
                                                        {"SystemState = ", int{s.System_State}}});
}

} // namespace

DeviceStatus ctlVT9000::Command_READ_LOG_PARAMETERS(const QString& dSerial, LOG_PARAMETERS_MK2& LOG_PARAMS)
{
    set_defaults(LOG_PARAMS);
    const bool mk2 = revision_or_zero(dSerial) >= first_mk2_revision;

    const CloseGuard guard(*link_);
    const Reply reply =
        request(*link_, dSerial, mk2 ? cREAD_LOG_PARAMETERS_MK2 : cREAD_LOG_PARAMETERS, "Read Log Parameters");
    if (!reply.status)
        return reply.status;
    if (reply.data.size() != log_parameters_size)
        return link_->fail(
            VT9000_UNEXPECTED_REPLY,
            QString("the log parameters came in %1 bytes, not %2").arg(reply.data.size()).arg(log_parameters_size));

    BlockReader block(reply.data);
    lay_out(block, LOG_PARAMS);
    block.lenient_flag(LOG_PARAMS.WHEN_FULL_STOP_READING);
    LOG_PARAMS.WHEN_FULL_STOP_READING &= mk2;
    LOG_PARAMS.LOCATION_STRING = LOG_PARAMS.LOCATION_STRING.trimmed();
    write_debug_lines(link_->debug, LOG_PARAMS);
    return DeviceStatus::success();
}

DeviceStatus ctlVT9000::Command_SET_LOG_PARAMETERS(const QString& dSerial, LOG_PARAMETERS_MK2& cLOG_PARAMS)
{
    QString reference;
    if (DeviceStatus status = getFirmwareReferenceCode(dSerial, reference); !status)
        return status;
    const bool mk2 = firmware_revision(reference) >= first_mk2_revision;

    correct_for_sending(cLOG_PARAMS);
    BlockWriter block;
    lay_out(block, cLOG_PARAMS);
    block.flag(mk2 && cLOG_PARAMS.WHEN_FULL_STOP_READING);
    if (!block.fits())
        return link_->fail(FT_OTHER_ERROR, "the log parameters do not fit in one request");
    return link_->write(dSerial, mk2 ? cSET_LOG_PARAMETERS_MK2 : cSET_LOG_PARAMETERS, block.data());
}

DeviceStatus ctlVT9000::Command_READ_THIS_LOG_INFO(const QString& dSerial, THIS_LOG& ThisLogInfo, bool LeavePortOpen)
{
    LOG_PARAMETERS_MK2 parameters;
    DeviceStatus parameters_status = Command_READ_LOG_PARAMETERS(dSerial, parameters);

    CloseGuard guard(*link_);
    const Reply reply = request(*link_, dSerial, cTHIS_LOG_INFO, "Read This Log Information");
    if (!reply.status)
        return reply.status;
    if (reply.data.size() != log_state_size)
        return link_->fail(
            VT9000_UNEXPECTED_REPLY,
            QString("the state of the log came in %1 bytes, not %2").arg(reply.data.size()).arg(log_state_size));

    THIS_LOG state = decode_log_state(BlockReader(reply.data));
    if (state.LOGGERFULL && state.Readings > state.MaxReadings) {
        // A log that fills once has dropped the surplus; one that wraps has kept it. Only the parameters tell which.
        if (!parameters_status)
            return parameters_status;
        if (!parameters.FIFO_MEMORY)
            state.Readings = state.MaxReadings;
    }
    ThisLogInfo = state;
    write_debug_lines(link_->debug, state);
    if (LeavePortOpen)
        guard.leave_open();
    return DeviceStatus::success();
}

} // namespace zento::vt9000
