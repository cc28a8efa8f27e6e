#include "app/loggers/logger_family.h"
#include "app/mk3/mk3_rules.h"
#include "app/older_tag/older_tag_rules.h"
#include "app/onewire/onewire_family.h"
#include "app/onewire/windows/onewire_commands.h"

namespace {

// As the program's start-up does, before any test runs: the issue window reaches the 1-Wire loggers through them,
// and the older tags' and the Mk3 tags' rates and limits through their rules.
const bool installed = [] {
    static const zento::OneWireFamily onewire;
    static const zento::LoggerFamilies families({&onewire});
    static const zento::OlderTagRules older_tags;
    static const zento::Mk3Rules mk3;
    zento::install_logger_families(families);
    zento::install_onewire_commands();
    zento::install_model_rules(older_tags, /*for_unknown_types=*/true);
    zento::install_model_rules(mk3);
    return true;
}();

} // namespace
