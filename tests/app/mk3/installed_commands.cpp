#include "app/loggers/logger_family.h"
#include "app/mk3/mk3_family.h"
#include "app/mk3/windows/mk3_read_command.h"
#include "app/older_tag/older_tag_family.h"

namespace {

// As the program's start-up does, before any test runs: the Mk3 tags are looked for first on the inductive reader.
const bool installed = [] {
    static const zento::Mk3Family mk3;
    static const zento::OlderTagFamily older_tags;
    static const zento::LoggerFamilies families({&mk3, &older_tags});
    zento::install_logger_families(families);
    zento::install_mk3_tag_commands();
    return true;
}();

} // namespace
