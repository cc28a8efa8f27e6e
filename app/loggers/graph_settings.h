#pragma once

#include "platform/dates.h"

#include <QString>
#include <cstdint>
#include <span>

namespace zento {

/// The axis kinds of `GraphScale`. Channels of one kind share a Y axis.
enum GraphScaleKind : int {
    scale_temperature = 0,
    scale_humidity = 1,
    scale_volts = 2,
    scale_millivolts = 3,
    scale_milliamps = 4,
    scale_ohms = 5,
    scale_slidewire = 6,
    scale_counts = 7,
    scale_first_custom_unit = 8, ///< 8 to 11: one for each distinct engineering-unit text
    scale_other_custom_units = 12,
    scale_absolute_humidity = 14,
};

/// The level of a horizontal line that was never set, or was deleted.
inline constexpr float no_line = -99999.0F;
/// Both coordinates of a comment that has not been placed yet.
inline constexpr int unplaced = -1;
inline constexpr int comments_per_channel = 2;
inline constexpr int lines_per_axis = 2;

/// How one channel of a logger is drawn.
struct Graph_Information {
    QString Descriptor;
    QString Custom_Units;
    int InputType = 0;  ///< an `All_Input_Types` code
    int lin = 0;        ///< an `All_Input_Linearisation` code
    int GraphScale = 0; ///< a `GraphScaleKind`
    int YaxisIndex = 0; ///< counts from 1; 0 is no axis
    int SubSet = 0;     ///< the chart subset that carries the trace, from 0
    bool ShowOnGraph = false;
    bool HIDE = false; ///< the trace is not drawn, although its subset holds the data
    bool AlarmsEnabled = false;
    float AlarmHi = 0;
    float AlarmLo = 0;
    bool AlarmOccured = false;
    float MaxRecordedValue = 0; ///< in the unit shown
    float MinRecordedValue = 0;

    QString Comment1;
    DayNumber Comment1PositionX = unplaced;
    float Comment1PositionY_DegC = unplaced;
    int Comment1index = 0;
    bool Comment1showPosition = false;
    QString Comment1LegendPositionXY_DegC;

    QString Comment2;
    DayNumber Comment2PositionX = unplaced;
    float Comment2PositionY_DegC = unplaced;
    int Comment2index = 0;
    bool Comment2showPosition = false;
    QString Comment2LegendPositionXY_DegC;

    bool operator==(const Graph_Information&) const = default;
};

/// Lines A and B of one Y axis. Levels on a temperature axis are in degrees Celsius; colours are 0x00BBGGRR.
struct Horizontal_Lines {
    int YaxisIndex = 0;
    int GraphScale = 0;

    float Horizontal_Line_A_Value = no_line;
    QString Horizontal_Line_A_Comment;
    std::int32_t Horizontal_Line_A_Color = 0;
    int Horizontal_Line_A_Index = 0;
    bool Horizontal_Line_A_Show_On_Graph = false;
    bool Horizontal_Line_A_Show_Values_In_Comment = false;

    float Horizontal_Line_B_Value = no_line;
    QString Horizontal_Line_B_Comment;
    std::int32_t Horizontal_Line_B_Color = 0;
    int Horizontal_Line_B_Index = 0;
    bool Horizontal_Line_B_Show_On_Graph = false;
    bool Horizontal_Line_B_Show_Values_In_Comment = false;

    bool operator==(const Horizontal_Lines&) const = default;
};

/// The members of one comment slot, so that one routine serves both: `channel.*slot.text`.
struct CommentSlot {
    QString Graph_Information::*text;
    DayNumber Graph_Information::*x;
    float Graph_Information::*y;
    int Graph_Information::*index;
    bool Graph_Information::*show_position;
    QString Graph_Information::*label_position;
};

inline constexpr CommentSlot comment_slots[comments_per_channel] = {
    {&Graph_Information::Comment1, &Graph_Information::Comment1PositionX, &Graph_Information::Comment1PositionY_DegC,
     &Graph_Information::Comment1index, &Graph_Information::Comment1showPosition,
     &Graph_Information::Comment1LegendPositionXY_DegC},
    {&Graph_Information::Comment2, &Graph_Information::Comment2PositionX, &Graph_Information::Comment2PositionY_DegC,
     &Graph_Information::Comment2index, &Graph_Information::Comment2showPosition,
     &Graph_Information::Comment2LegendPositionXY_DegC},
};

/// The members of line A or line B: `lines.*slot.value`.
struct LineSlot {
    char letter;
    float Horizontal_Lines::*value;
    QString Horizontal_Lines::*comment;
    std::int32_t Horizontal_Lines::*colour;
    int Horizontal_Lines::*index;
    bool Horizontal_Lines::*shown;
    bool Horizontal_Lines::*show_value;
};

inline constexpr LineSlot line_slots[lines_per_axis] = {
    {'A', &Horizontal_Lines::Horizontal_Line_A_Value, &Horizontal_Lines::Horizontal_Line_A_Comment,
     &Horizontal_Lines::Horizontal_Line_A_Color, &Horizontal_Lines::Horizontal_Line_A_Index,
     &Horizontal_Lines::Horizontal_Line_A_Show_On_Graph, &Horizontal_Lines::Horizontal_Line_A_Show_Values_In_Comment},
    {'B', &Horizontal_Lines::Horizontal_Line_B_Value, &Horizontal_Lines::Horizontal_Line_B_Comment,
     &Horizontal_Lines::Horizontal_Line_B_Color, &Horizontal_Lines::Horizontal_Line_B_Index,
     &Horizontal_Lines::Horizontal_Line_B_Show_On_Graph, &Horizontal_Lines::Horizontal_Line_B_Show_Values_In_Comment},
};

/// The axis that a channel of this scale belongs on, given the channels placed before it.
int Get_Yaxis_Index_For_Graph_Scale(std::span<const Graph_Information> graph_info, int graph_scale);

/// The scale, 8 to 12, of a channel in these engineering units, given the channels placed before it.
int Get_Custom_Units_Graph_Scale(std::span<const Graph_Information> graph_info, const QString& unit_text);

} // namespace zento
