#pragma once

#include "app/loggers/logger.h"

#include <QString>

#include <span>
#include <vector>

// What the graph window says about a logger and its channels.

namespace zento {

struct HeaderRow {
    QString key; ///< TYPE, SERIAL, READINGS, DATEOFCAL, USER_MANIFEST (or ...1 and ...2) and SAMPLE_RATE
    QString text;
};

std::vector<HeaderRow> header_rows(const Logger& logger, int reading_count);

/// The input and its linearisation, behind the engineering range when the channel (from 1) is scaled.
QString input_type_text(const Logger& logger, int channel);
/// Empty for a channel that is not scaled.
QString Get_Input_Range_Text(const Logger& logger, int channel);

/// Says so when only the logger's own flag reports the alarm, and none of the channel's readings goes beyond a limit.
QString alarm_state_text(const Logger& logger, const Graph_Information& channel, std::span<const float> readings);
/// What a title ends with when the readings on show failed their checksum.
QString checksum_remark();
QString graph_title_text(const Logger& logger, const QString& serial_no);
/// Empty unless the logger is a VT9000 with a location.
QString location_text(const Logger& logger);
QString manifest_text(const Logger& logger);
QString reader_log_text(const Logger& logger);

QString true_or_false(bool value);
/// "True" or "False" for people to read, in the language in force.
QString yes_or_no(bool value);

} // namespace zento
