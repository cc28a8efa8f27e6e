#pragma once

#include "app/core/texts.h"
#include "controls/colour_picker/palette_settings.h"

namespace zento {

/// Puts a colour picker's buttons in the language in force.
inline void load_palette_captions(colour_picker::PaletteSettings& picker)
{
    picker.SystemColorsCaption = resource_text(1623);
    picker.DefaultCaption = resource_text(1624);
    picker.NormalColorsCaption = resource_text(1625);
    picker.MoreColorsCaption = resource_text(1626);
}

} // namespace zento
