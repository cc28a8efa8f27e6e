#include "controls/mk3_tag/mk3_tag.h"

#include "controls/mk3_tag/link.h"
#include "platform/bytes.h"
#include "platform/crc.h"
#include "platform/failure.h"
#include "platform/ports.h"
#include "platform/serial_link.h"
#include "platform/version.h"

#include <QHash>

namespace zento::mk3 {
namespace {

constexpr int baud_rate = 9600;
constexpr int shortest_preamble_count = 3;
constexpr int longest_preamble_count = 32;
constexpr auto tag_present_poll_interval = 100ms;

[[noreturn]] void refuse(const QString& source, const QString& description = {})
{
    throw Failure(-1, source, description);
}

} // namespace

VT45xMk3Tag::VT45xMk3Tag()
    : port_(make_serial_link()), link_(std::make_unique<Link>(*port_, [this] { report_tag_present(false); }))
{
    port_->set_rts(false);
    tag_present_poll_.setInterval(tag_present_poll_interval);
    connect(&tag_present_poll_, &QTimer::timeout, this, [this] { report_tag_present(true); });
}

VT45xMk3Tag::~VT45xMk3Tag() = default;

QString VT45xMk3Tag::Version()
{
    return "VT45xTag3,  " + zento_version().toString();
}

void VT45xMk3Tag::set_Port_Number(int number)
{
    if (Port_Open())
        refuse("Close port before changing port number");
    if (number < first_com_port || number > last_com_port)
        refuse("Port_Number", "Invalid port number");
    port_number_ = number;
}

bool VT45xMk3Tag::Port_Open() const
{
    return port_->is_open();
}

void VT45xMk3Tag::set_Port_Open(bool open)
{
    if (open == Port_Open())
        refuse("Port setting already incorrect");
    if (!open) {
        tag_present_poll_.stop();
        port_->close();
        return;
    }
    if (!port_->open(com_port_device(port_number_), baud_rate))
        refuse("Port_Open", port_->error_text());
    tag_present_poll_.start();
}

bool VT45xMk3Tag::Reader_On() const
{
    return port_->rts();
}

void VT45xMk3Tag::set_Reader_On(bool on)
{
    if (!Port_Open())
        refuse("Reader On", "Port not yet open");
    port_->set_rts(on);
}

bool VT45xMk3Tag::DTREnable() const
{
    return port_->dtr();
}

void VT45xMk3Tag::set_DTREnable(bool on)
{
    if (!Port_Open())
        refuse("DTREnable", "Port not yet open");
    port_->set_dtr(on);
}

bool VT45xMk3Tag::CDHolding() const
{
    return port_->carrier_detect().value_or(false);
}

int VT45xMk3Tag::PreAmbleCount() const
{
    return link_->preamble_count;
}

void VT45xMk3Tag::set_PreAmbleCount(int count)
{
    if (count < shortest_preamble_count || count > longest_preamble_count)
        refuse("PreAmbleCount", "Preamble Count out of range");
    link_->preamble_count = count;
}

QList<int> VT45xMk3Tag::get_ports()
{
    if (Port_Open())
        refuse("get ports", "Operation not avilable when port is open");
    QList<int> usable;
    for (int number = first_com_port; number <= last_com_port; ++number) {
        if (port_->open(com_port_device(number), baud_rate))
            usable.append(number);
        port_->close();
    }
    return usable;
}

int VT45xMk3Tag::BadCRCcounter() const
{
    return link_->bad_crc_count;
}

int VT45xMk3Tag::SuccessCounter() const
{
    return link_->success_count;
}

int VT45xMk3Tag::NoReplyCounter() const
{
    return link_->no_reply_count;
}

void VT45xMk3Tag::resetCRCcount()
{
    link_->bad_crc_count = 0;
}

void VT45xMk3Tag::ResetSuccessCounter()
{
    link_->success_count = 0;
}

void VT45xMk3Tag::ResetNoReplyCounter()
{
    link_->no_reply_count = 0;
}

int VT45xMk3Tag::Generate_CRC(QByteArray& ByteArray, int& EndPosition, bool Insert_into_Array)
{
    const int count = std::max(EndPosition, 0);
    const int last_touched = Insert_into_Array ? count + 2 : count;
    if (last_touched > 0 && last_touched >= ByteArray.size())
        return 0;
    const std::uint16_t crc = crc16(ByteArray.mid(1, count));
    if (Insert_into_Array) {
        ByteArray.replace(count + 1, 2, u16_le(crc));
        EndPosition = count + 3;
    }
    return crc;
}

QString VT45xMk3Tag::Get_Error_String(int code)
{
    static const QHash<int, QString> texts = {
        {SYNTAX_ERROR, "Syntax Error"},
        {PASSCODE_INCORRECT, "Passcode Incorrect"},
        {ACCESS_DENIED, "Access Denied"},
        {COMMAND_SEQUENCE_ERROR, "Command Sequence Error"},
        {PARAMETER_ERROR, "Parameter Error"},
        {BAD_CALIBRATION, "Bad Calibration"},
        {INCORRECT_LOGGER_TYPE, "Incorrect Logger Type"},
        {READER_LOG_NOT_UPDATED, "Reader Log Not Updated"},
        {NO_READINGS_TAKEN, "No readings taken"},
        {UNSUPPORTED_COMMAND_ERROR, "Unsupported Command"},
        {BAD_FACTORY_PASSWORD_ACTIVEX, "Bad ActiveX Password"},
        {NO_REPLY, "No Reply"},
        {UNSPECIFIED_ERROR, "Unspecified Error"},
        {UNEXPECTED_REPLY, "Unexpected Reply"},
    };
    return texts.value(code);
}

// The reader reports a tag in its field on the CTS line.
void VT45xMk3Tag::report_tag_present(bool only_if_changed)
{
    const std::optional<bool> line = port_->cts();
    if (!line) {
        tag_present_poll_.stop();
        return;
    }
    if (std::exchange(tag_present_, *line) != *line || !only_if_changed)
        emit TagPresent(*line);
}

DeviceStatus VT45xMk3Tag::send(VT45x_MK3_Commands command, const QByteArray& data)
{
    QByteArray frame = data;
    if (const TAG_ERRORS built = Build_Mk3_Command_Frame(command, frame); built != ALL_OK)
        return fail(built, QString("command %1 with %2 bytes cannot be framed").arg(command).arg(data.size()));
    if (const TAG_ERRORS sent = link_->Send_Mk3_Frame_And_Wait(frame); sent != ALL_OK)
        return fail(sent, link_->failure);
    return DeviceStatus::success(ALL_OK);
}

// A tag that does not answer a command that would change it is told apart from one that refuses it.
DeviceStatus VT45xMk3Tag::send_set(VT45x_MK3_Commands command, const QByteArray& data)
{
    DeviceStatus status = send(command, data);
    if (!status)
        return settle(status);
    const bool refused = link_->received.rx_command == tag_error;
    status = judge(ACK, std::nullopt);
    if (refused)
        status.code = Map_Mk3_Error_Byte(status.code);
    return settle(status);
}

DeviceStatus VT45xMk3Tag::send_read(VT45x_MK3_Commands command, int length, const QByteArray& data,
                                    VT45x_MK3_Commands expected)
{
    const DeviceStatus sent = send(command, data);
    return settle(sent ? judge(expected, length) : sent);
}

DeviceStatus VT45xMk3Tag::judge(VT45x_MK3_Commands expected, std::optional<int> length)
{
    const VT45x_MK3_Commands command = link_->received.rx_command;
    if (command == tag_error) {
        // A refusal that gives no reason must not read as a success.
        const int reason = reply().isEmpty() ? 0 : read_u8(reply());
        if (reason == 0)
            return fail(UNSPECIFIED_ERROR, "the tag refused the command without a reason");
        const QString known = Get_Error_String(reason);
        return fail(TAG_ERRORS(reason),
                    "the tag refused the command: " + (known.isEmpty() ? QString("error %1").arg(reason) : known));
    }
    if (command == UNSUPPORTED_COMMAND)
        return fail(UNSUPPORTED_COMMAND_ERROR, "the tag does not know the command");
    if (command != expected)
        return fail(UNEXPECTED_REPLY, QString("the reply has code %1, not %2").arg(command).arg(expected));
    if (length && reply().size() != *length)
        return fail(UNEXPECTED_REPLY, QString("the reply holds %1 bytes, not %2").arg(reply().size()).arg(*length));
    return DeviceStatus::success(ALL_OK);
}

DeviceStatus VT45xMk3Tag::fail(TAG_ERRORS code, const QString& reason)
{
    emit failure_noted(QString("%1 (%2)").arg(reason).arg(code));
    return DeviceStatus::fault(code, reason);
}

DeviceStatus VT45xMk3Tag::settle(DeviceStatus status)
{
    TagError = TAG_ERRORS(status.code);
    return status;
}

const QByteArray& VT45xMk3Tag::reply() const
{
    return link_->received.rx_message_data;
}

} // namespace zento::mk3
