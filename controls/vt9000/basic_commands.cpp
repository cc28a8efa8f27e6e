/*
 * Implements the logger commands whose data is a few plain fields: identity, version, clock,
 * manifests, logging, mode, fitted hardware and resets. A read asks the link for a fixed number of
 * bytes and decodes them only when the status is ok; a write turns its arguments into bytes and
 * hands them to the link. Manifest and password arguments are taken by reference and are changed
 * to the form that is sent.
 */
#include "controls/vt9000/ctl_vt9000.h"

#include "controls/vt9000/block.h"
#include "controls/vt9000/link.h"
#include "controls/vt9000/raise_error.h"
#include "platform/encodings.h"
#include "platform/failure_numbers.h"

namespace zento::vt9000 {
namespace {

constexpr int identity_size = 6;
constexpr int version_size = 10;
constexpr int manifest_size = 256;
constexpr int password_size = 4;

DeviceStatus take_bytes(const Reply& reply, QByteArray& bytes)
{
    // The caller's buffer keeps its old content when the read fails. The same holds for
    // take_integer, so the status has to be checked before the value is used.
    if (reply.status.ok())
        bytes = reply.data;
    return reply.status;
}

DeviceStatus take_integer(const Reply& reply, int& value)
{
    if (reply.status.ok())
        value = Bytes_To_Long(0, reply.data);
    return reply.status;
}

DeviceStatus read_manifest(Link& link, const QString& serial, VT9000_COMMANDS command, QString& text)
{
    // Cleared first, so a failed read gives an empty text and not the caller's old one.
    text.clear();
    Reply reply = link.read(serial, command, manifest_size);
    // Every 0xFF byte is dropped before decoding, wherever it stands, so a block filled with 0xFF
    // leaves nothing to decode. The reply is not const because replace() works in place.
    if (reply.status.ok())
        text = Bytes_To_Text(reply.data.replace('\xFF', QByteArrayView()));
    return reply.status;
}

QByteArray manifest_bytes(QString& text)
{
    // The trimmed text also goes back to the caller, who then holds what was sent without
    // surrounding blanks.
    text = text.trimmed();
    return Text_To_Bytes(text, manifest_size);
}

// Brings a password to exactly four characters, in the caller's string too. Short ones are padded
// with spaces on the left and long ones keep their last four: "12" becomes two spaces and "12",
// and "123456" becomes "3456".
QByteArray password_bytes(QString& password)
{
    password = password.rightJustified(password_size).right(password_size);
    return Text_To_Bytes(password, password_size);
}

QByteArray stamp_bytes(DayNumber date)
{
    return Long_To_Bytes(static_cast<int>(stamp_of_date(date)));
}

} // namespace

int firmware_revision(const QString& version)
{
    // Works on the full version text and on the digits alone: "RM-8817-24" and "881724" both give
    // 24. toInt() gives 0 when the last two characters are not a number.
    return version.right(2).toInt();
}

DeviceStatus ctlVT9000::Command_IDENTIFY(const QString& dSerial, QByteArray& BYTEBUFF)
{
    return take_bytes(link_->read(dSerial, cIDENTIFY, identity_size), BYTEBUFF);
}

DeviceStatus ctlVT9000::Get_Device_ID_as_string(const QString& dSerial, QString& dType)
{
    QByteArray identity;
    DeviceStatus status = Command_IDENTIFY(dSerial, identity);
    dType = from_windows_1252(identity);
    return status;
}

DeviceStatus ctlVT9000::Command_Software_Version(const QString& dSerial, QByteArray& BYTEBUFF)
{
    return take_bytes(link_->read(dSerial, cSOFTWARE_VERSION, version_size), BYTEBUFF);
}

DeviceStatus ctlVT9000::read_version_text(const QString& dSerial, QString& version)
{
    QByteArray bytes;
    DeviceStatus status = Command_Software_Version(dSerial, bytes);
    version = from_windows_1252(bytes);
    return status;
}

// Reduces the version text to its digits, so "RM-8817-24" becomes "881724". The pause follows the
// read whether or not it succeeded.
DeviceStatus ctlVT9000::getFirmwareReferenceCode(const QString& dSerial, QString& FirmwareRef)
{
    DeviceStatus status = read_version_text(dSerial, FirmwareRef);
    FirmwareRef.removeIf([](QChar c) { return !c.isDigit(); });
    link_->pause(1ms);
    return status;
}

int ctlVT9000::revision_or_zero(const QString& dSerial)
{
    QString reference;
    // A result of 0 stands for a failed read as well as for a version without digits, so callers
    // cannot tell the two apart.
    return getFirmwareReferenceCode(dSerial, reference) ? firmware_revision(reference) : 0;
}

DeviceStatus ctlVT9000::Command_READ_RTC(const QString& dSerial, int& RTC)
{
    return take_integer(link_->read(dSerial, cREAD_RTC, 4), RTC);
}

DeviceStatus ctlVT9000::Command_READ_SECONDS_SINCE_LAST_SLEEP(const QString& dSerial, int& LAST_SLEEP)
{
    return take_integer(link_->read(dSerial, cREAD_LAST_SLEEP_COUNT, 4), LAST_SLEEP);
}

DeviceStatus ctlVT9000::Command_READ_DATE_OF_FIRST_USE(const QString& dSerial, DayNumber& FirstUse)
{
    const Reply reply = link_->read(dSerial, cREAD_DATE_OF_FIRST_USE, 4);
    // FirstUse is left alone on failure. BlockReader does not check lengths itself, so it is given
    // the data of a successful reply only.
    if (reply.status.ok())
        BlockReader(reply.data).time(FirstUse);
    return reply.status;
}

DeviceStatus ctlVT9000::Command_READ_USER_MANIFEST_TEXT(const QString& dSerial, QString& USER_MANIFEST)
{
    return read_manifest(*link_, dSerial, cREAD_USER_MANIFEST_TEXT, USER_MANIFEST);
}

DeviceStatus ctlVT9000::Command_READ_OWNER_MANIFEST_TEXT(const QString& dSerial, QString& OWNER_MANIFEST)
{
    return read_manifest(*link_, dSerial, cREAD_OWNER_MANIFEST_TEXT, OWNER_MANIFEST);
}

DeviceStatus ctlVT9000::Command_SET_USER_MANIFEST_TEXT(const QString& dSerial, QString& USER_MANIFEST)
{
    return link_->write(dSerial, cSET_USER_MANIFEST_TEXT, manifest_bytes(USER_MANIFEST));
}

DeviceStatus ctlVT9000::Command_SET_OWNER_MANIFEST_TEXT(const QString& dSerial, QString& OWNER_MANIFEST)
{
    return link_->write(dSerial, cSET_OWNER_MANIFEST_TEXT, manifest_bytes(OWNER_MANIFEST));
}

DeviceStatus ctlVT9000::command_SET_BATTERY_DATE(const QString& dSerial, DayNumber BatDate)
{
    return link_->write(dSerial, cSET_BATTERY_DATE, stamp_bytes(BatDate));
}

DeviceStatus ctlVT9000::Command_START_LOGGING(const QString& dSerial, DayNumber STARTTIME, int Passcode)
{
    // The passcode comes before the start time in the request.
    return link_->write(dSerial, cSTART_LOGGING, Long_To_Bytes(Passcode) + stamp_bytes(STARTTIME));
}

DeviceStatus ctlVT9000::Command_STOP_LOGGING(const QString& dSerial, int Passcode)
{
    return link_->write(dSerial, cSTOP_LOGGING, Long_To_Bytes(Passcode));
}

DeviceStatus ctlVT9000::command_CHANGE_MODE(const QString& dSerial, VT9000_SYSTEM_STATES newMODE)
{
    BlockWriter block;
    block.byte(newMODE);
    // BlockWriter notes a value outside 0 to 255 instead of throwing, so the check has to stand
    // between filling the block and sending it.
    if (!block.fits())
        RaiseError(overflow, "Overflow", "Command CHANGE MODE");
    return link_->write(dSerial, cCHANGE_MODE, block.data());
}

DeviceStatus ctlVT9000::command_NEW(const QString& dSerial, QString& EngineeringPassword)
{
    return link_->write(dSerial, cRESET_TO_NEW, password_bytes(EngineeringPassword));
}

DeviceStatus ctlVT9000::command_SET_LCD_FITTED(const QString& dSerial, bool fitted, QString& EngineeringPassword)
{
    // One byte, 0 or 1, follows the four password characters; command_SET_ADC_1_2_FITTED builds
    // its request in the same way.
    return link_->write(dSerial, cSET_LCD_FITTED, password_bytes(EngineeringPassword).append(char{fitted}));
}

DeviceStatus ctlVT9000::command_SET_ADC_1_2_FITTED(const QString& dSerial, bool fitted, QString& EngineeringPassword)
{
    return link_->write(dSerial, cSET_ADC_1_2_FITTED, password_bytes(EngineeringPassword).append(char{fitted}));
}

DeviceStatus ctlVT9000::command_SET_BAUD_RATE(const QString& dSerial, FT_BaudRate rate)
{
    if (rate != BAUD_9600 && rate != BAUD_76800)
        RaiseError(-1, "Unvalid Baud Rate", "Command SET Baud Rate");

    // "HI" really is the slow rate.
    const QByteArray word = rate == BAUD_9600 ? "HI" : "LO";
    // The request is the two letters and a closing zero byte, three bytes in all. The reply is
    // kept while the link pauses for 10 ms, and only then turned into a status, so the pause
    // happens after a refusal too.
    const Reply reply = link_->transact(dSerial, cSET_BAUD_RATE, word + '\0');
    link_->pause(10ms);
    return link_->refusal(reply);
}

DeviceStatus ctlVT9000::Command_MASTER_RESET(const QString& dSerial)
{
    return link_->refusal(link_->transact(dSerial, cMASTER_RESET, no_data()));
}

} // namespace zento::vt9000
