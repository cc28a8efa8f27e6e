#pragma once

#include "platform/dates.h"

#include <QByteArray>
#include <QString>

/// The texts and dates in a 1-Wire logger's 32-byte pages.
namespace zento {

/// Without the blanks around it. A page that was never written is empty.
QString SRAM_Bytes_To_Text(const QByteArray& page);

/// Right-aligned; of a longer text the end remains.
QByteArray text_to_sram_page(const QString& text);

/// A page that was never written is date 0.
DayNumber SRAM_Bytes_To_Date(const QByteArray& page);

} // namespace zento
