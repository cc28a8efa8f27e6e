#pragma once

#include "app/issuing/family.h"
#include "platform/dates.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

/// The blocks in which the older serial tags keep their settings. A decoder is given a block of the right size.
namespace zento {

struct TAG_INFO;

inline constexpr int short_config_size = 81; ///< VT450 Mk1 and Mk2
inline constexpr int long_config_size = 480; ///< VT451, VT41x and VT43x
inline constexpr int number_block_size = 4;
inline constexpr int owner_manifest_size = 64;
inline constexpr int engineering_block_size = 32;
inline constexpr int factory_data_size = 12;

/// A VT450 Mk1 or Mk2, the tags with the 81-byte block.
bool is_older_vt450(int type);

struct TagAlarm {
    float set_point = 0; ///< in the tag's unit
    int delay = 0;       ///< in sample periods; 0 is off
};

/// What a configuration block holds. The 81-byte block has room for the first five members only.
struct TagConfiguration {
    int sample_seconds = 0;
    DayNumber issued = 0;
    TagAlarm high;
    TagAlarm low;
    QStringList manifest;
    double delay_days = 0;
    std::int32_t tag_number = 0;
    int log_size = 0;
    int led_period = 0;   ///< in units of 40 ms
    int bleep_period = 0; ///< in units of 0.24 s
};

/// Raises a Failure for a set-point that the block cannot hold.
QByteArray encode_short_config(const TagConfiguration& configuration);
QByteArray encode_long_config(const TagConfiguration& configuration);
void decode_short_config(const QByteArray& block, TAG_INFO& tag);
void decode_long_config(const QByteArray& block, TAG_INFO& tag);

/// A pass-code or a customer tag number.
QByteArray number_block(std::int32_t number);

QByteArray encode_owner_manifest(const QString& text);
QString decode_owner_manifest(const QByteArray& block);

QByteArray encode_engineering_block(const TAG_INFO& tag);
/// An end of the scale that is no finite number takes the value that the older tags have always given it: 100 when its
/// sign bit is set, and otherwise 0, which is an overflow to report. The result is the number of such overflows.
[[nodiscard]] int decode_engineering_block(const QByteArray& block, TAG_INFO& tag);

/// Takes the flags of a VT450 Mk1 from its factory data.
void Decode_Mk1_Factory_Data(const QByteArray& block, TAG_INFO& tag);
/// The mode of a VT450 Mk1, which is part of its flags.
int tag_mode(const TAG_INFO& tag);

/// The user's manifest of either block as its lines, without their padding.
QStringList user_manifest_lines(const TAG_INFO& tag);

/// Whether a text is empty or was read from memory that has never been written.
bool is_unwritten(const QString& text);

} // namespace zento
