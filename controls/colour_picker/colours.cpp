#include "controls/colour_picker/colours.h"

#include "platform/colours.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>

namespace zento::colour_picker {
namespace {

constexpr std::array<Colour, 48> basic{
    0xFFFFFF, 0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF, //
    0xE0E0E0, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF, //
    0xC0C0C0, 0x0000FF, 0x0080FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, //
    0x808080, 0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC00000, 0xC000C0, //
    0x404040, 0x000080, 0x004080, 0x008080, 0x008000, 0x808000, 0x800000, 0x800080, //
    0x000000, 0x000040, 0x404080, 0x004040, 0x004000, 0x404000, 0x400000, 0x400040};

constexpr std::array<QPalette::ColorRole, system_colour_count> system_roles{
    QPalette::Midlight,        // scroll bar
    QPalette::Dark,            // desktop
    QPalette::Highlight,       // active title bar
    QPalette::Mid,             // inactive title bar
    QPalette::Window,          // menu bar
    QPalette::Base,            // window
    QPalette::Shadow,          // window frame
    QPalette::WindowText,      // menu text
    QPalette::Text,            // window text
    QPalette::HighlightedText, // title text
    QPalette::Mid,             // active border
    QPalette::Midlight,        // inactive border
    QPalette::Dark,            // workspace
    QPalette::Highlight,       // selection
    QPalette::HighlightedText, // selected text
    QPalette::Button,          // button face
    QPalette::Dark,            // button shadow
    QPalette::PlaceholderText, // grey text
    QPalette::ButtonText,      // button text
    QPalette::WindowText,      // inactive title text
    QPalette::Light,           // 3-D highlight
    QPalette::Shadow,          // 3-D dark shadow
    QPalette::Midlight,        // 3-D light
    QPalette::ToolTipText,     // tool-tip text
    QPalette::ToolTipBase};    // tool-tip background

std::array<Colour, recent_colour_slots> recent;
std::size_t recent_added = 0;

} // namespace

QColor to_qcolor(Colour colour)
{
    if (colour >= first_system_colour && colour - first_system_colour < system_roles.size())
        return QColor(QGuiApplication::palette().color(system_roles[colour - first_system_colour]).rgb());
    return from_stored_colour(std::int32_t(colour));
}

Colour from_qcolor(const QColor& colour)
{
    return Colour(to_stored_colour(colour));
}

std::span<const Colour> basic_colours()
{
    return basic;
}

std::span<const Colour> recent_colours()
{
    return std::span(recent).first(std::min(recent_added, recent.size()));
}

void add_recent_colour(Colour colour)
{
    recent[recent_added++ % recent.size()] = colour;
}

} // namespace zento::colour_picker
