/*
 * Sets a tag's calibration and factory data, resets it, forces a reading and tests the link. The
 * two setting commands need a code computed from today's date; the reset compares its password
 * with a configured key. These checks, and the fetching of firmware bytes where a command needs
 * them, come before anything is sent, so a refusal or a missing key leaves the tag untouched.
 */
#include "controls/mk3_tag/encodings.h"
#include "controls/mk3_tag/mk3_tag.h"
#include "platform/clock.h"
#include "platform/crc.h"
#include "platform/failure.h"
#include "platform/secrets.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <limits>
#include <numeric>

namespace zento::mk3 {
namespace {

constexpr auto keys_section = "MK3_TAG";
constexpr int guard_length = 3;
constexpr int single_length = 4;
constexpr int highest_byte = std::numeric_limits<std::uint8_t>::max();

bool Check_Mk3_Factory_Password(int code)
{
    return code == Build_Mk3_Factory_Password(the_clock().now());
}

/// Bytes that the tag's firmware expects. They come with that firmware, so a command is refused until they are set.
QByteArray firmware_bytes(const QString& name, int count, const QString& source)
{
    const QString digits = built_in_key(keys_section, name);
    // Two digits per byte: the three guard bytes take six. QByteArray::fromHex skips characters
    // that are not hex digits, so without this check a mistyped key would give fewer bytes.
    const QRegularExpression hex_bytes(QString("^[0-9A-Fa-f]{%1}$").arg(2 * count));
    if (!hex_bytes.match(digits).hasMatch())
        throw Failure(-1, source, name + " is not set in keys.ini");
    return QByteArray::fromHex(digits.toLatin1());
}

char pattern_byte(TEST_COMMS_DATA pattern, int position)
{
    switch (pattern) {
    case INCREMENTAL:
        return char(position + 1);
    case ALL_ONE:
        return 1;
    case RANDOM:
        return char(QRandomGenerator::global()->bounded(highest_byte));
    case ALL_ZERO:
        break;
    }
    return 0;
}

} // namespace

int Build_Mk3_Factory_Password(DayNumber day)
{
    // The CRC-16 of the date as year-month-day text. The code changes at midnight, and another
    // text format would give other codes.
    return crc16(date_of(day).toString(Qt::ISODate).toLatin1());
}

DeviceStatus VT45xMk3Tag::Command_Set_Calibration(float nLow, float nHigh, int password)
{
    if (!Check_Mk3_Factory_Password(password))
        return fail(BAD_FACTORY_PASSWORD_ACTIVEX, "the factory access code is not today's");
    const QString source = "Command Set Calibration";
    const char addend = firmware_bytes("CALIBRATION_ADDEND", 1, source).front();
    QByteArray block = Convert_Single_To_Frame_Bytes(nLow, source) + Convert_Single_To_Frame_Bytes(nHigh, source) +
                       Convert_Date_To_Frame_Bytes(the_clock().now());
    // The int seed makes the sum run in int, and char() keeps its low byte: a total of 305 is sent
    // as 49. A signed char shifts the total only by multiples of 256, so that byte is the same.
    block.append(char(std::accumulate(block.begin(), block.end(), int(addend))));
    return send_set(SET_CALIBRATION, block);
}

DeviceStatus VT45xMk3Tag::Command_Set_Factory(TAG_DEVICE_TYPE nDevice, bool HS, int password)
{
    if (!Check_Mk3_Factory_Password(password))
        return fail(BAD_FACTORY_PASSWORD_ACTIVEX, "the factory access code is not today's");
    if (int(nDevice) < 0 || int(nDevice) > highest_byte)
        raise_overflow("command Set Factory");
    return send_set(SET_FACTORY_DATA, Convert_Date_To_Frame_Bytes(the_clock().now()) + char(nDevice) + char(HS));
}

DeviceStatus VT45xMk3Tag::Command_Factory_Reset(const QString& password)
{
    const QString source = "Factory Reset";
    if (password.isEmpty() || password != built_in_key(keys_section, "FACTORY_RESET_CODE"))
        throw Failure(-1, source, "Incorrect Password");
    const QByteArray guard = firmware_bytes("RESET_GUARD", guard_length, source);
    const DeviceStatus sent = send(FACTORY_RESET, guard + Convert_Date_To_Frame_Bytes(the_clock().now()));
    return settle(sent ? judge(ACK, std::nullopt) : sent);
}

DeviceStatus VT45xMk3Tag::Command_Force_Reading(float& DegC)
{
    // Stays 0 when the reading fails, so only the status tells this from a true 0 degrees.
    DegC = 0;
    const DeviceStatus sent = send(START_MANUAL_TEMPERATURE_READING);
    DeviceStatus status = settle(sent ? judge(TAG_DATA, single_length) : sent);
    if (status)
        DegC = Convert_Reply_Bytes_To_Single(0, reply());
    return status;
}

DeviceStatus VT45xMk3Tag::Command_TestComms(std::uint8_t TestLength, TEST_COMMS_DATA nType)
{
    // At position 255 INCREMENTAL would need 256, which no byte holds; at 254 it reaches 255. The
    // limit applies to every pattern type.
    if (TestLength == highest_byte)
        raise_overflow("Command TestComms");
    QByteArray pattern;
    QByteArray counting; // The tag answers 1, 2, 3 ... whatever it was sent.
    for (int position = 1; position <= TestLength; ++position) {
        pattern.append(pattern_byte(nType, position));
        counting.append(char(position));
    }
    DeviceStatus status = send(TEST_COMMS, pattern);
    // Compared only after a successful send, so an earlier failure keeps its own code. A length of
    // 0 expects an empty reply.
    if (status && reply() != counting)
        status = fail(
            UNEXPECTED_REPLY,
            QString("the test pattern of %1 bytes came back as %2 other bytes").arg(TestLength).arg(reply().size()));
    return settle(status);
}

} // namespace zento::mk3
