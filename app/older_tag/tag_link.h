#pragma once

#include "platform/dates.h"
#include "platform/device_status.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

namespace zento {

/// What a tag of the older families says about itself.
struct TagIdentity {
    int logger_type = 0;
    QString serial_no;
    QString software_version;
    QString thermistor_name;
    DayNumber date_of_manufacture = 0;
    DayNumber date_of_calibration = 0;
    std::int32_t tag_security = 0;
    std::int32_t customer_tag_number = 0;
};

/// How a tag answered a command: the codes of the statuses that a link returns, and so of the older tags' problems.
namespace tag_reply {
enum Code : int { Done, PasscodeRefused, OutOfSequence, Refused, Silence, Unsupported };
}

/// What a tag answered: its reply, or the status whose code (one of `tag_reply`) says why it gave none.
using TagReply = CommandResult<QByteArray>;

struct ThermistorReading {
    float celsius = 0;
    int raw_count = 0;
};

/// The way to a VT450 Mk1 or Mk2, VT451, VT41x or VT43x tag: its frames on the wire and what only its maker knows.
/// The program ships no link that speaks to them; the one in force answers every command with `tag_reply::Unsupported`.
class TagLink {
public:
    virtual ~TagLink() = default;

    virtual TagReply exchange(std::uint8_t code, const QByteArray& block, std::chrono::milliseconds time_out) = 0;

    /// Of the tag that is on the reader now.
    virtual std::optional<TagIdentity> identity() = 0;

    /// The linearisation table of sensor 1, 2 or 4.
    virtual std::optional<QByteArray> thermistor_table(int sensor) const = 0;
    virtual std::optional<ThermistorReading> thermistor_reading(const QByteArray& reply) const = 0;

    /// The type of the tag that was last identified on the link, whose command codes go out until another is, or none
    /// is. The link keeps it rather than its callers because the codes are the wire's: every command of a read or an
    /// issue goes to that one tag, which the issue checks is still on the reader before it writes.
    int tag_type() const { return tag_type_; }
    void set_tag_type(int type) { tag_type_ = type; }

private:
    int tag_type_ = 0;
};

TagLink& tag_link();

/// Puts `link` in force (null: the shipped one) and returns the one that it replaces.
TagLink* set_tag_link(TagLink* link);

} // namespace zento
