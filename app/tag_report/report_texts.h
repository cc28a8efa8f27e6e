#pragma once

#include "app/loggers/legacy_tag.h"

#include <QStringList>

#include <span>
#include <vector>

/// What the report's windows and its prints say alike about the tag on show.
namespace zento {

struct LabelledText {
    QString label;
    QString text;
};

/// A text of the language file's section for this report.
QString report_text(const char* key);

/// The branded model; for a high-security tag also whether its data validated.
QString model_designation(const TAG_INFO& tag);

/// The checksums that failed; empty when the data is sound.
QString checksum_faults(const TAG_INFO& tag);

/// Serial and tag number, interval, number of readings and time of issue.
std::vector<LabelledText> mission_lines(const TAG_INFO& tag);
/// The set-points, whether they triggered, and when the calibration is due.
std::vector<LabelledText> alarm_lines(const TAG_INFO& tag);
/// The owner's manifest, then the two or three lines of the user's.
std::vector<LabelledText> manifest_lines(const TAG_INFO& tag);
/// The statistics that the settings ask for, over the valid readings.
std::vector<LabelledText> statistics_lines(const TAG_INFO& tag, std::span<const TAG_READING> readings);

/// The heading of the table's value column.
QString value_heading(const TAG_INFO& tag);

/// A value in the unit shown, with that unit.
QString quantity_text(const TAG_INFO& tag, double shown);
/// The same for a distance between two values, which has no sign of its own.
QString distance_text(const TAG_INFO& tag, double shown);

} // namespace zento
