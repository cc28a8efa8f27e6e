#pragma once

#include "app/core/texts.h"
#include "controls/colour_picker/palette_settings.h"

namespace zento {

/// The string-table captions of a colour picker's buttons, for resource_text().
namespace palette_caption {

enum Id {
    system_colours = 1623,
    default_colour = 1624,
    normal_colours = 1625,
    more_colours = 1626,
};

} // namespace palette_caption

/// Puts a colour picker's buttons in the language in force.
inline void load_palette_captions(colour_picker::PaletteSettings& picker)
{
    picker.SystemColorsCaption = resource_text(palette_caption::system_colours);
    picker.DefaultCaption = resource_text(palette_caption::default_colour);
    picker.NormalColorsCaption = resource_text(palette_caption::normal_colours);
    picker.MoreColorsCaption = resource_text(palette_caption::more_colours);
}

} // namespace zento
