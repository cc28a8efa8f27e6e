#pragma once

/// The string-table texts that windows of several folders show alike, for resource_text().
namespace zento::common_text {

enum Id {
    // The buttons of boxes and dialogs
    ok = 1800,
    cancel = 162,
    close = 1560,
    /// Reads as `cancel` does; the issue summary and the store's progress have always shown this one.
    cancel_operation = 285,

    // Words of a value or a title
    disabled = 609,
    not_set = 212,
    not_applicable = 353,
    operation_cancelled = 183,
    for_company = 1580,
};

} // namespace zento::common_text
