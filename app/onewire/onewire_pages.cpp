/*
 * Converts between a logger's 32-byte pages and the texts and dates kept in them, reading a blank
 * page as no value.
 */
#include "app/onewire/onewire_pages.h"

#include "controls/onewire/blank_page.h"
#include "controls/onewire/types.h"
#include "platform/bytes.h"
#include "platform/encodings.h"

namespace zento {

QString SRAM_Bytes_To_Text(const QByteArray& page)
{
    return onewire::is_blank(page.trimmed()) ? QString() : from_windows_1252(page).replace(u'\0', u' ').trimmed();
}

QByteArray text_to_sram_page(const QString& text)
{
    return to_windows_1252(text).right(onewire::page_size).rightJustified(onewire::page_size, ' ');
}

DayNumber SRAM_Bytes_To_Date(const QByteArray& page)
{
    if (onewire::is_blank(page))
        return 0;
    // The first four bytes, high byte first, count seconds from epoch_1899: 86400 is one day
    // later.
    return add_seconds(epoch_1899, read_value<std::uint32_t>(page, 0, ByteOrder::HighFirst));
}

} // namespace zento
