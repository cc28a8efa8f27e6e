#pragma once

/// The string-table texts that windows of several folders show alike, for resource_text().
namespace zento::common_text {

enum Id {
    cancel = 285,
    close = 1560,
    disabled = 609,
};

} // namespace zento::common_text
