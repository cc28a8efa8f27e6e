#pragma once

#include <QColor>

#include <cstdint>
#include <span>

namespace zento::colour_picker {

/// An RGB value 0x00BBGGRR, or the system colour n as 0x800000nn.
using Colour = std::uint32_t;

inline constexpr Colour white = 0xFFFFFF;
inline constexpr Colour first_system_colour = 0x80000000;
inline constexpr int system_colour_count = 25;
inline constexpr int recent_colour_slots = 8;

/// A system colour is looked up in the program's palette.
QColor to_qcolor(Colour colour);
Colour from_qcolor(const QColor& colour);

/// Six rows of eight.
std::span<const Colour> basic_colours();

/// The colours last picked in the colour dialog, by any picker. The ninth takes the place of the first.
std::span<const Colour> recent_colours();
void add_recent_colour(Colour colour);

} // namespace zento::colour_picker
