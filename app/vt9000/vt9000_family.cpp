#include "app/vt9000/vt9000_family.h"
#include "app/vt9000/exchange_problems.h"
#include "app/vt9000/vt9000_mission_plan.h"
#include "app/vt9000/windows/hosted_control.h"
#include "app/vt9000/windows/read_logger.h"

#include <exception>

namespace zento {
namespace {

/// A failure in the words of the report that the exchange gathered, or else in those of its own status.
DeviceStatus outcome_of(const DeviceStatus& status, const ExchangeReport& report)
{
    if (status)
        return DeviceStatus::success();
    return status.worded(report.empty() ? vt9000_problem(status).text : report.summary());
}

} // namespace

QString Vt9000Family::problem_text(int code) const
{
    return vt9000_problem(DeviceStatus::fault(code)).text;
}

DeviceStatus Vt9000Family::identify(const QString& serial) const
{
    ExchangeReport report;
    return outcome_of(Read_VT9000_Logger(serial, Vt9000ReadMode::Configuration, report), report);
}

DeviceStatus Vt9000Family::read(const QString& serial) const
{
    ExchangeReport report;
    return outcome_of(Read_VT9000_Logger(serial, Vt9000ReadMode::Download, report), report);
}

DeviceStatus Vt9000Family::issue(const MissionPlan& plan) const
{
    const auto* mission = dynamic_cast<const Vt9000MissionPlan*>(&plan);
    if (!mission || !mission->questions)
        return DeviceStatus::failure(problem_text(vt9000::VT9000_INVALID_PARAMETER));
    const Vt9000IssueOutcome issued =
        Issue_VT9000_Logger(mission->issue, ctlVT90001(), *mission->questions, mission->progress);
    if (issued.failure)
        std::rethrow_exception(issued.failure);
    return outcome_of(issued.status, {});
}

} // namespace zento
