#include "controls/onewire/user_calibration.h"

#include "controls/onewire/blank_page.h"
#include "platform/bytes.h"
#include "platform/crc.h"

#include <algorithm>
#include <cmath>

namespace zento::onewire {
namespace {

constexpr QByteArrayView marker("ZENTOCAL");
constexpr int crc_offset = page_size - 2;

constexpr float BUTTON_CAL::*stored_fields[] = {&BUTTON_CAL::Temperature_Offset, &BUTTON_CAL::Temperature_Gain,
                                                &BUTTON_CAL::Humidity_Offset, &BUTTON_CAL::Humidity_Gain};

constexpr float largest_temperature_offset = 5;
constexpr float largest_humidity_offset = 10;
constexpr float smallest_gain = 0.1F;
constexpr float largest_gain = 2;

float limited_offset(float offset, float limit)
{
    return std::isnan(offset) ? 0 : std::clamp(offset, -limit, limit);
}

float sound_gain(float gain)
{
    return gain >= smallest_gain && gain <= largest_gain ? gain : 1;
}

} // namespace

QByteArray encode_calibration(const BUTTON_CAL& calibration)
{
    QByteArray page = marker.toByteArray();
    for (const auto field : stored_fields)
        page += value_bytes(calibration.*field, ByteOrder::LowFirst);
    page = page.leftJustified(crc_offset, '\0');
    return page + u16_le(crc16(page));
}

CalibrationPage decode_calibration(const QByteArray& page, BUTTON_CAL& calibration)
{
    calibration = {};
    if (!page.startsWith(marker))
        return is_blank(page) ? CalibrationPage::Blank : CalibrationPage::Foreign;
    if (crc16(page.first(crc_offset)) != read_u16_le(page, crc_offset))
        return CalibrationPage::Damaged;

    qsizetype offset = marker.size();
    for (const auto field : stored_fields) {
        calibration.*field = read_value<float>(page, offset, ByteOrder::LowFirst);
        offset += sizeof(float);
    }
    calibration = within_limits(calibration);
    calibration.Checksum_Good = true;
    return CalibrationPage::Valid;
}

BUTTON_CAL within_limits(BUTTON_CAL calibration)
{
    calibration.Temperature_Offset = limited_offset(calibration.Temperature_Offset, largest_temperature_offset);
    calibration.Humidity_Offset = limited_offset(calibration.Humidity_Offset, largest_humidity_offset);
    calibration.Temperature_Gain = sound_gain(calibration.Temperature_Gain);
    calibration.Humidity_Gain = sound_gain(calibration.Humidity_Gain);
    return calibration;
}

} // namespace zento::onewire
