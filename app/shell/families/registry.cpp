/*
 * Owns the single object of each logger family and gives the list of them to the commands.
 */
#include "app/shell/families/families.h"

#include "app/mk3/mk3_family.h"
#include "app/mk3/windows/mk3_read_command.h"
#include "app/older_tag/older_tag_family.h"
#include "app/older_tag/windows/older_tag_commands.h"
#include "app/onewire/onewire_family.h"
#include "app/onewire/windows/onewire_commands.h"
#include "app/vt9000/vt9000_family.h"

namespace zento {

const LoggerFamilies& logger_families()
{
    // The list holds pointers to these objects. Statics of a function are destroyed in reverse
    // order, so the list, declared last, goes before the families it points to.
    static const Vt9000Family vt9000;
    static const Mk3Family mk3;
    static const OneWireFamily onewire;
    static const OlderTagFamily older_tag;
    static const LoggerFamilies families({&vt9000, &mk3, &onewire, &older_tag});
    return families;
}

void install_family_commands()
{
    install_logger_families(logger_families());
    install_mk3_tag_commands();
    install_older_tag_commands();
    install_onewire_commands();
}

} // namespace zento
