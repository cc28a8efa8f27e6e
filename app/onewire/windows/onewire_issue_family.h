/*
 * Declares how the tag issue window handles 1-Wire loggers: which types belong here, what can be
 * offered for them, and how they are read and issued. The class has no fields and its methods are
 * const, so one shared object can serve all calls.
 */
#pragma once

#include "app/issuing/windows/tag_issue_family.h"

namespace zento {

/// The 1-Wire loggers in the tag issue window.
class OneWireIssueFamily final : public TagIssueFamily {
public:
    bool owns_reader(int reader_type) const override;
    bool owns(int logger_type) const override;
    CommandResult<Found> read() const override;
    void tell_failed_read(const DeviceStatus& status) const override;
    std::optional<QString> passcode_key() const override;
    bool download_for_save() const override;
    void issue(const LoggerOnReader& logger, const Mission& mission, IssueProgress& progress) const override;
    Offers offers(int logger_type) const override;
    std::optional<int> log_size(const Mission& mission) const override;
    std::function<float(const QString&)> set_point_rounding() const override;
};

} // namespace zento
