#pragma once

#include "app/issuing/mission.h"

namespace zento {

/// Such as "5 Mar 2026" and "2:05:00 PM", the form of the issue window and the label.
QString mission_date_text(DayNumber date);
QString mission_time_text(DayNumber date);

/// The name of one of a logger's resolutions.
QString resolution_text(int logger_type, bool high_resolution);

/// What the mission of an older tag or a 1-Wire logger will do, in plain language.
QString Build_Issue_Summary(const Mission& mission, const QString& model, const QString& sample_rate_text);

/// The same for a VT45x Mk3 tag.
QString build_mk3_issue_summary(const Mission& mission);

} // namespace zento
