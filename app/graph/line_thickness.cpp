/*
 * Keeps a graph's line thickness as a place in a fixed table, from which the line type, pixel
 * width and icon name are all read, and stores the choice in the main INI file as a line type.
 */
#include "app/graph/line_thickness.h"

#include "app/core/ini_values.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>

namespace zento {
namespace {

struct LineType {
    int code;
    double pixels;
};

// Sorted by width and not by code, because step() walks through it place by place.
constexpr std::array<LineType, 6> line_types{{{11, 0.8}, {0, 1.3}, {9, 1.9}, {5, 2.6}, {10, 3.4}, {6, 4.4}}};
constexpr std::size_t usual_place = 1;
constexpr char key[] = "LINE_THICKNESS";

} // namespace

LineThickness::LineThickness(QString section) : section_(std::move(section))
{
    const auto stored = stored_number(Read_Ini_String(Main_Ini_File(), section_, key));
    if (!stored)
        Write_Ini_String(Main_Ini_File(), section_, key, "0");
    // A number missing from the table, such as 7, selects the usual 1.3 pixels and stays in the
    // INI file until step() overwrites it.
    const auto found = std::ranges::find(line_types, round_to_int(stored.value_or(0)), &LineType::code);
    place_ = found == line_types.end() ? usual_place : found - line_types.begin();
}

int LineThickness::line_type() const
{
    return line_types[place_].code;
}

double LineThickness::pixels() const
{
    return line_types[place_].pixels;
}

QString LineThickness::icon() const
{
    return QString("line_width_%1").arg(place_ + 1);
}

void LineThickness::step()
{
    place_ = (place_ + 1) % line_types.size();
    Write_Ini_String(Main_Ini_File(), section_, key, QString::number(line_type()));
}

} // namespace zento
