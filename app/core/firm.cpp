/*
 * Reads the contact details from the main INI file, trimmed, with a missing key giving an empty
 * text.
 */
#include "app/core/firm.h"

#include "app/core/ini_values.h"
#include "platform/ini.h"

namespace zento {

FirmContact firm_contact()
{
    const IniFile ini = IniFile::load(Main_Ini_File());
    const auto value = [&ini](const char* key) { return ini.value("FIRM", key).value_or(QString()).trimmed(); };
    // Filled by position, so the order must follow the members of FirmContact.
    return {value("WEB_ADDRESS"), value("EMAIL"), value("TELEPHONE"), value("RETURN_ADDRESS")};
}

QString firm_web_link(const QString& web_address)
{
    return web_address.contains("://") ? web_address : "https://" + web_address;
}

} // namespace zento
