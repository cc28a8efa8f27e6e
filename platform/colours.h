#pragma once

#include <QColor>

#include <cstdint>

namespace zento {

/// Settings and tag files hold a colour as 0x00BBGGRR.
inline QColor from_stored_colour(std::int32_t stored)
{
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

inline std::int32_t to_stored_colour(const QColor& colour)
{
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

} // namespace zento
