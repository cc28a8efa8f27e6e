#pragma once

#include "app/issuing/mission.h"
#include "app/loggers/logger.h"
#include "app/store/stored_readings.h"
#include "platform/device_status.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zento {

class IssueProgress;

/// What the tag issue window needs of a family whose loggers it issues. The window is shared by the older serial tags
/// and the 1-Wire loggers, and names neither: each family implements this in its own folder, and the program's
/// start-up installs them. A family's implementation is window code, so it may speak.
class TagIssueFamily {
public:
    virtual ~TagIssueFamily() = default;

    /// What a read for the window found.
    struct Found {
        LoggerOnReader logger;
        /// What a download would bring, and the logger as a file would hold it, to tell readings that no file holds.
        HeldReadings held;
        std::unique_ptr<Logger> file_logger;
        /// A logger of another family answered and has been handed to its own window; this one closes.
        bool handed_on = false;
    };

    /// Whether the family reads the loggers on a reader of `reader_type`.
    virtual bool owns_reader(int reader_type) const = 0;
    /// Whether `logger_type` is one of the family's.
    virtual bool owns(int logger_type) const = 0;

    /// Forgets what an earlier read for the window found, as the window loads.
    virtual void forget_read() const {}
    /// Reads the logger on the reader for the window, under the read window; the status says why not. No box opens
    /// while the logger waits: what went wrong on the way has been told once the reading was over.
    virtual CommandResult<Found> read() const = 0;
    /// Tells the user that a read for the window failed, in the family's way.
    virtual void tell_failed_read(const DeviceStatus& status) const = 0;
    /// The key under which the logger's pass-code is kept; none where the family has no pass-code.
    virtual std::optional<QString> passcode_key() const = 0;
    /// Downloads the logger without a graph, so that its readings can be saved before an issue clears them.
    virtual bool download_for_save() const = 0;
    /// Programs and starts `mission` on `logger`, the logger that read() found, and on no other; tells how it ended.
    virtual void issue(const LoggerOnReader& logger, const Mission& mission, IssueProgress& progress) const = 0;

    /// What the window offers for a logger of the family besides what every tag has.
    struct Offers {
        bool calibration = false;     ///< A tab of the user's calibration, behind the software password.
        bool humidity = false;        ///< A humidity tab, and a humidity calibration.
        bool wrap_when_full = false;  ///< The choice to wrap round when the log is full.
        bool high_resolution = false; ///< The choice of the finer resolution.
    };
    virtual Offers offers(int /*logger_type*/) const { return {}; }
    /// How many readings `mission` leaves room for, where the family fixes that by the mission's choices; none where
    /// the user chooses the log size.
    virtual std::optional<int> log_size(const Mission& /*mission*/) const { return std::nullopt; }
    /// Turns a typed set-point into the level that the logger holds; empty where it holds what was typed.
    virtual std::function<float(const QString&)> set_point_rounding() const { return {}; }
};

/// The families installed, in the order in which they were.
void install_tag_issue_family(const TagIssueFamily& family);
/// The family that reads the loggers on a reader of `reader_type`, or of `logger_type`; null for none.
const TagIssueFamily* tag_issue_family_of_reader(int reader_type);
const TagIssueFamily* tag_issue_family_of(int logger_type);

} // namespace zento
