/*
 * Carries the switches and captions that shape a palette window; each has a default, so a caller
 * sets only what differs.
 */
#pragma once

#include "controls/colour_picker/colours.h"

#include <QString>

namespace zento::colour_picker {

/// What a palette offers besides its 48 colours.
struct PaletteSettings {
    // The colour that the default cell shows and returns.
    Colour DefaultColor = white;
    bool ShowDefault = true;
    bool ShowCustomColors = true;
    bool ShowMoreColors = true;
    bool ShowSysColorButton = true;
    QString DefaultCaption = "Default";
    QString MoreColorsCaption = "More Colors...";
    QString NormalColorsCaption = "Normal";
    QString SystemColorsCaption = "System";
};

} // namespace zento::colour_picker
