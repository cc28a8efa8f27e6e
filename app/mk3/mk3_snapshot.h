#pragma once

#include "app/core/logger_types.h"
#include "controls/mk3_tag/records.h"
#include "platform/failure.h"

#include <functional>
#include <vector>

namespace zento {

namespace mk3 {
class VT45xMk3Tag;
}

/// The tag refused a command, did not answer it, or is not a Mk3 tag. The description is in the user's words; the
/// reason is the control's own account of a failed command, for the log.
class Mk3ReadFailure : public Failure {
public:
    Mk3ReadFailure(int code, const QString& text, QString reason = {})
        : Failure(code, "VT45x Mk3", text), reason_(std::move(reason))
    {
    }

    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

struct Mk3Identity {
    QString text;
    LOGGER_TYPE_CODE logger_type = TYPE_UNKNOWN;
};

struct Mk3Download {
    std::vector<int> readings; ///< Scaled integers.
    DayNumber issued = 0;
    DayNumber first_reading = 0;
    double interval_days = 0;
    std::vector<mk3::ReaderLOG> reader_log;
    bool reader_log_updated = true; ///< The tag took this download's entry in its reader log.
};

/// All that a Mk3 tag has said about itself in one read.
struct Mk3Snapshot {
    Mk3Identity identity;
    QString firmware;
    mk3::TAG_FACTORY factory;
    mk3::TAG_RUNTIME_DATA runtime;
    mk3::TAG_SYSTEM system;
    mk3::TAG_CALIBRATION calibration;
    mk3::TAG_CONFIG config;
    mk3::TAG_START start;
    QString owner_manifest;
    QString user_manifest;
    DayNumber first_use = epoch_2005;
    Mk3Download download;   ///< Without readings unless the log was downloaded.
    DayNumber next_due = 0; ///< When a logging tag takes its next reading.
};

// These need the control's port open, and raise a Mk3ReadFailure at the first command that fails.

Mk3Identity identify_mk3_tag(mk3::VT45xMk3Tag& control);

/// Everything but the log. `progress` is told the percentage done.
Mk3Snapshot read_mk3_snapshot(mk3::VT45xMk3Tag& control, const std::function<void(int)>& progress);

/// Adds the log and the reader log, if the tag is logging and has taken a reading. The tag notes `reader_name`.
void download_mk3_log(mk3::VT45xMk3Tag& control, QString reader_name, Mk3Snapshot& tag);

} // namespace zento
