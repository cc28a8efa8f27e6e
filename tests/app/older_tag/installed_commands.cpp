#include "app/loggers/logger_family.h"
#include "app/older_tag/older_tag_family.h"
#include "app/older_tag/windows/older_tag_commands.h"

namespace {

// As the program's start-up does, before any test runs.
const bool installed = [] {
    static const zento::OlderTagFamily older_tags;
    static const zento::LoggerFamilies families({&older_tags});
    zento::install_logger_families(families);
    zento::install_older_tag_commands();
    return true;
}();

} // namespace
