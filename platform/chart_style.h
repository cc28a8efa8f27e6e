/*
 * Holds the colours and the font that drawing code shares, so that charts look alike. The look of
 * the scene sets the text size and whether a colour gives way to black.
 */
#pragma once

#include "platform/chart_scene.h"

#include <QColor>
#include <QFont>

#include <algorithm>
#include <array>

namespace zento::chart_style {

constexpr QColor ink(0x2b, 0x3a, 0x4a);
constexpr QColor quiet_ink(0x55, 0x62, 0x70);
constexpr QColor axis_line(0x9a, 0xa6, 0xb2);
constexpr QColor grid_line(0xe4, 0xe9, 0xee);
constexpr QColor accent(0x1f, 0x6f, 0xb2);

/// Sized in pixels, so that it scales with the drawing on any device.
inline QFont font(const ChartLook& look, int larger_by = 0, QFont::Weight weight = QFont::Normal)
{
    constexpr std::array<int, ChartLook::font_steps> pixels{9, 10, 12};
    QFont font("Liberation Sans");
    // A step out of range is held to the nearest valid one: step 5 with larger_by 2 gives 12 + 2 =
    // 14 pixels.
    font.setPixelSize(pixels[std::clamp(look.font_step, 0, ChartLook::font_steps - 1)] + larger_by);
    font.setWeight(weight);
    return font;
}

inline QColor shade(const ChartLook& look, const QColor& colour)
{
    return look.monochrome ? QColor(Qt::black) : colour;
}

} // namespace zento::chart_style
