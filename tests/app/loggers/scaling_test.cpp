/*
 * Checks the way from a logger's inputs to its graph: converting electrical values to engineering
 * units and back, giving channels their scales and axes, placing the configured lines, and naming
 * the channels in alarm. The graph tests set up the inputs first and then call build_graph_info,
 * whose list of channels the later steps work on.
 */
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/alarm_warning.h"
#include "app/loggers/channel_scaling.h"
#include "app/loggers/horizontal_lines.h"
#include "app/loggers/vt9000_logger.h"
#include "platform/input_types.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/printing.h"

#include <gmock/gmock.h>

namespace zento::test {
namespace {

using namespace inputs;
using testing::ElementsAre;

// Collects one member of every channel, in channel order, so that a whole column can be compared
// at once.
std::vector<int> each(const Logger& logger, int Graph_Information::*member)
{
    std::vector<int> values;
    for (const Graph_Information& channel : logger.Graph_Info)
        values.push_back(channel.*member);
    return values;
}

TEST(ChannelScaling, EveryLawConvertsAndComesBack)
{
    // Each law bends the fraction of the input range. 12 mA is (12 - 4) / 16 = 0.5, so 50 when
    // linear and 70.71 as a square root; a quarter of the range gives 0.25^1.5 = 0.125 and
    // 0.25^2.5 = 0.03125. A linear input goes on below its range: 3 mA is -6.25.
    const struct {
        int input_type, lin;
        float electrical, engineering;
    } cases[] = {
        {CURRENT_4_20mA, LINEAR, 12, 50},        {CURRENT_4_20mA, LINEAR, 3, -6.25F},
        {CURRENT_4_20mA, SQRT, 12, 70.7107F},    {VOLTAGE_0_10V, ROOT_3_2, 2.5F, 12.5F},
        {VOLTAGE_0_1V, ROOT_5_2, 0.25F, 3.125F}, {FREQUENCY, LINEAR, 13107, 20},
    };
    for (const auto& [input_type, lin, electrical, engineering] : cases) {
        const EngineeringScale scale{input_type, lin, 0, 100};
        EXPECT_NEAR(Scale_Electrical_To_Engineering(scale, electrical), engineering, 1e-3) << input_type << ' ' << lin;
        EXPECT_NEAR(Scale_Engineering_To_Electrical(scale, engineering), electrical, 1e-2) << input_type << ' ' << lin;
    }
    // Below 4 mA the fraction is negative and has no square root, so the low end of the scale is
    // given.
    EXPECT_EQ(Scale_Electrical_To_Engineering({CURRENT_4_20mA, SQRT, 10, 100}, 3), 10);
    // A scale without a span would divide by zero; the low end of the electrical range comes back
    // instead.
    EXPECT_EQ(Scale_Engineering_To_Electrical({CURRENT_4_20mA, LINEAR, 7, 7}, 7), 4);
}

TEST(GraphScales, ChannelsShareScalesAndAxesByQuantityAndUnitText)
{
    VT9000_Class logger;
    for (const int index : {0, 2, 3})
        logger.Temp_Hum_Input[index].Channel_Enabled = true;
    const char* units[] = {"A", "B", "A", "C"};
    for (int index = 0; index < 4; ++index) {
        logger.Universal_Input[index] = {.Channel_Enabled = true,
                                         .ipType = CURRENT_4_20mA,
                                         .Scaling_Enabled = true,
                                         .Scaled_Units = units[index],
                                         .Custom_Icon = Default};
    }
    logger.Frequency = {.Channel_Enabled = true, .Scaling_Enabled = true, .Scaled_Units = "D"};
    build_graph_info(logger);

    // Unit texts are numbered from 8 in the order in which they first appear: A, B, A, C, D give
    // 8, 9, 8, 10, 11. A text not met yet, such as E below, gets the next number, 12.
    EXPECT_THAT(each(logger, &Graph_Information::GraphScale), ElementsAre(0, 1, 0, 1, 8, 9, 8, 10, 11));
    // The second input is switched off: it keeps its place and scale in the list but has axis 0,
    // while the axes in use count from 1.
    EXPECT_THAT(each(logger, &Graph_Information::YaxisIndex), ElementsAre(1, 0, 1, 2, 3, 4, 3, 5, 6));
    EXPECT_EQ(Get_Custom_Units_Graph_Scale(logger.Graph_Info, "E"), 12);
}

TEST(GraphScales, ConfiguredLinesGoOnTheTemperatureAxisOnly)
{
    const SampleDownload download = sample_download(19);
    // The first line is on and is rounded to two decimals, 8.126 to 8.13. The second is off, so
    // its value 2 must not appear.
    const auto axes = default_horizontal_lines(*download.logger, {255, {{{true, 8.126F, " "}, {false, 2, "Low"}}}});

    ASSERT_EQ(axes.size(), 3U);
    EXPECT_EQ(axes[0].Horizontal_Line_A_Value, 8.13F);
    EXPECT_TRUE(axes[0].Horizontal_Line_A_Show_On_Graph && axes[0].Horizontal_Line_A_Show_Values_In_Comment);
    EXPECT_EQ(axes[0].Horizontal_Line_B_Value, no_line);
    EXPECT_EQ(axes[2].GraphScale, scale_absolute_humidity);
    EXPECT_EQ(axes[2].Horizontal_Line_A_Value, no_line);
    EXPECT_EQ(axes[2].Horizontal_Line_B_Index, 7);
}

TEST(AlarmWarning, NamesTheShownChannelsWhoseArmedAlarmOccurred)
{
    const SampleDownload download = sample_download(18);
    auto& logger = *download.logger->as<VT9000_Class>();
    // All eight low bits report an alarm, which leaves it to the armed and logged state of each
    // channel whether it is named.
    logger.Log_Params.Alarm_Flags = 0xFF;
    logger.Temp_Hum_Input[2].Alarm_Enabled = true; // not logged
    logger.Universal_Input[1].Alarm_Enabled = true;
    build_graph_info(logger);

    EXPECT_THAT(alarmed_channels(logger), ElementsAre("CH1  (Air)", "CH6"));

    // In the language in force, and a name that is only the stored default is no name.
    logger.Graph_Info[0].Descriptor = "CH1";
    Software_Settings.language_offset = DUTCH;
    EXPECT_THAT(alarmed_channels(logger), ElementsAre("K1", "K6"));
    // The settings outlive this test, so the language has to be set back for those that follow.
    Software_Settings.language_offset = ENGLISH;
}

} // namespace
} // namespace zento::test
