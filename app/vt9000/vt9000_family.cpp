#include "app/vt9000/vt9000_family.h"

#include "app/vt9000/exchange_problems.h"
#include "app/vt9000/vt9000_driver.h"
#include "app/vt9000/vt9000_mission_plan.h"
#include "app/vt9000/vt9000_reading.h"
#include "platform/failure.h"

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

/// What cut an exchange short, as the text that a box would show of it.
DeviceStatus status_of(const std::exception& failure)
{
    if (const auto* raised = dynamic_cast<const Failure*>(&failure))
        return DeviceStatus::failure(raised->text(), raised->number());
    return DeviceStatus::failure(QString::fromUtf8(failure.what()), vt9000::FT_OTHER_ERROR);
}

DeviceStatus status_of(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& raised) {
        return status_of(raised);
    }
}

ReadOutcome read_logger(vt9000::ctlVT9000& control, const QString& serial, Vt9000ReadMode mode, const ReadWatch& watch)
{
    ExchangeReport report;
    try {
        CommandResult<FamilyDownload> read = read_vt9000_logger_silently(control, serial, mode, watch, report);
        if (!read)
            return ReadOutcome::failed(outcome_of(read.status, report));
        return ReadOutcome::read(std::move(*read));
    } catch (const std::exception& failure) {
        return ReadOutcome::failed(status_of(failure));
    }
}

} // namespace

QString Vt9000Family::problem_text(int code) const
{
    return vt9000_problem(DeviceStatus::fault(code)).text;
}

bool Vt9000Family::owns_reader(int /*reader_type*/) const
{
    // Its loggers lie on a USB network and are picked by serial number in the explorer, which reads them itself.
    return false;
}

DeviceStatus Vt9000Family::identify(const QString& serial) const
{
    return read_logger(ctlVT90001(), serial, Vt9000ReadMode::Configuration, {}).status;
}

ReadOutcome Vt9000Family::read(const QString& serial, const ReadWatch& watch) const
{
    return read_logger(ctlVT90001(), serial, Vt9000ReadMode::Download, watch);
}

DeviceStatus Vt9000Family::issue(const MissionPlan& plan) const
{
    const auto* mission = dynamic_cast<const Vt9000MissionPlan*>(&plan);
    if (!mission || !mission->questions)
        return DeviceStatus::failure(problem_text(vt9000::VT9000_INVALID_PARAMETER));
    const Vt9000IssueOutcome issued =
        Issue_VT9000_Logger(mission->issue, ctlVT90001(), *mission->questions, mission->progress);
    if (issued.failure)
        return status_of(issued.failure);
    return outcome_of(issued.status, {});
}

} // namespace zento
