/*
 * Checks the rules that a mission has to meet before it is issued: sample rates, alarm delays, log
 * duration, the user's calibration and the numbers and dates typed in. The first tests call plain
 * functions with tables of input and expected output. The last one goes through the questions put
 * to the user, where each answer and each message is scripted before the call that brings it up.
 */
#include "app/core/logger_types.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/sample_rates.h"
#include "app/issuing/user_calibration.h"
#include "app/issuing/windows/mission_questions.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/sandbox.h"

namespace zento::test {
namespace {

using MissionRules = SandboxTest;

TEST_F(MissionRules, EachFamilyHasItsSampleRates)
{
    struct Case {
        int type;
        RateConditions conditions;
        int count, first, second;
        const char* last;
    };
    // One type can have several lists: type 12 starts at 30 seconds by default and at 2 once
    // limit_fast_rates is off, and wrap_when_full lifts type 13 from 1 to 60 seconds. The name "
    // rm8800-4 " shows that case and outer blanks do not matter.
    const Case cases[] = {
        {2, {}, 255, 60, 120, "255 mins"},
        {4, {}, 90, 30, 60, "7 Days"},
        {5, {"RM8800-3"}, 85, 30, 60, "Disabled"},
        {5, {" rm8800-4 "}, 97, 10, 14, "Disabled"},
        {8, {}, 98, 2, 6, "24 Hours"},
        {14, {}, 99, 2, 6, "Disabled"},
        {11, {}, 255, 60, 120, "255 mins"},
        {12, {}, 89, 30, 35, "24 Hours"},
        {12, {.limit_fast_rates = false}, 95, 2, 5, "24 Hours"},
        {13, {.limit_fast_rates = false}, 96, 1, 2, "24 Hours"},
        {13, {.wrap_when_full = true, .limit_fast_rates = false}, 83, 60, 120, "24 Hours"},
        {20, {}, 256, 60, 120, "Disabled"},
        {21, {}, 84, 30, 60, "Disabled"},
    };
    for (const Case& c : cases) {
        const std::vector<Choice> rates = sample_rates(c.type, c.conditions);
        EXPECT_EQ(std::tuple(std::ssize(rates), rates[0].value, rates[1].value, rates.back().text),
                  std::tuple(c.count, c.first, c.second, c.last))
            << c.type;
    }
}

TEST_F(MissionRules, AlarmDelaysStayBelowADay)
{
    // The longest delay is below a day but between 1 and 255 samples: 3600 seconds allow 23, since
    // 24 would be a whole day, and 60 seconds stop at 255. The list has one entry more than there
    // are delays.
    for (const auto& [seconds, delays] : {std::pair(60, 255), {3600, 23}, {86400, 1}, {604800, 1}, {0, 1}})
        EXPECT_EQ(alarm_delay_texts(seconds).size(), delays + 1) << seconds;
}

TEST_F(MissionRules, DurationTakesTheFittingUnit)
{
    // Rate times count gives the seconds: 120 * 2048 = 245760, or 2.84 days. 7200 seconds still
    // read as 120 minutes, and 16384 days are held to 10 years.
    EXPECT_EQ(log_duration_text(TYPE_VT61T, 120, 2048), "2.84 Days");
    EXPECT_EQ(log_duration_text(TYPE_VT450_MK2, 600, 1948), "13.5 Days");
    EXPECT_EQ(log_duration_text(TYPE_VT430_V1, 2, 3600), "120 Minutes");
    EXPECT_EQ(log_duration_text(TYPE_VT451_V2, 86400, 16384), "10 Years");
    EXPECT_EQ(log_duration_text(TYPE_VT410, 0, 2048), "0 Minutes");
}

TEST_F(MissionRules, TwoPointsGiveACalibrationOrARefusal)
{
    using enum CalibrationChannel;
    // The gain is the reference span over the logger's, 50 / 49 = 1.020408; the offset is 0 - 0.5
    // * 1.020408, rounded to two decimals.
    const auto result = std::get<GainAndOffset>(two_point_calibration(Temperature, {0, 50}, {0.5F, 49.5F}));
    EXPECT_EQ(std::pair(result.gain, result.offset), std::pair(1.020408F, -0.51F));

    // The order of the checks shows: a reference span of 1 against 50 would give a gain of 0.02,
    // yet the span is named. The last two rows have good spans and fail by a gain of 1.25 and an
    // offset of -6.
    const std::tuple<CalibrationChannel, Range, Range, const char*> refused[] = {
        {Temperature, {29, 30}, {0, 50}, "REF_SPAN_TO_SMALL"}, {Temperature, {30, 0}, {0, 50}, "REF_SPAN_ERROR"},
        {Temperature, {0, 50}, {0, 141}, "DEV_OUT_OF_RANGE"},  {Humidity, {0, 50}, {70, 80}, "REV_SPAN_TO_SMALL_RH"},
        {Temperature, {0, 100}, {0, 80}, "GAIN_OUT_OF_RANGE"}, {Temperature, {0, 50}, {6, 56}, "OFFSET_OUT_OF_RANGE"}};
    for (const auto& [channel, reference, logger, key] : refused)
        EXPECT_STREQ(std::get<CalibrationRefusal>(two_point_calibration(channel, reference, logger)), key);
}

TEST_F(MissionRules, ACalibrationIsWrittenWhenChangedOrDamaged)
{
    const UserCalibration good{1.1F, 0.5F, 1, 0, true};
    EXPECT_FALSE(calibration_to_write(good, good, true));
    EXPECT_EQ(calibration_to_write(good, {1.1F, 0.256F}, false)->Temperature_Offset, 0.26F);

    // The members left at their defaults mark this one as damaged, so it is written although
    // nothing was changed, with a gain of 1 instead of the stored 1.1.
    const UserCalibration damaged{1.1F, 0.5F};
    EXPECT_EQ(calibration_to_write(damaged, damaged, false)->Temperature_Gain, 1);
}

TEST_F(MissionRules, TypedNumbersAndStartsAreChecked)
{
    ScriptedMessages messages;
    for (const char* answer : {"-5", "1.5", "1e99"}) {
        messages.expect_input("Tag number", answer);
        messages.expect("Invalid Tag number!");
        EXPECT_FALSE(ask_tag_number(1));
    }
    // Ten digits are cut to nine, and the shortened number counts only once the user agrees to it.
    messages.expect_input("Tag number", "1234567890");
    messages.expect("\"123456789\"", Answer::Yes);
    EXPECT_EQ(ask_tag_number(1), 123456789);

    // Unlike the tag number, the log size is asked for again after each refusal, so one call uses
    // up all three answers. A cancelled input counts as not numeric; 8193 is one too many and 100
    // just enough.
    messages.expect_input("100 to 8192)", std::nullopt);
    messages.expect("not a numeric value");
    messages.expect_input("100 to 8192)", "8193");
    messages.expect("out of range");
    messages.expect_input("100 to 8192)", "100");
    EXPECT_EQ(ask_log_size(8192), 100);

    // The clock stands at 10:00:00 on 15/06/2026: eight minutes ahead is too soon and more than a
    // year too late, while nine minutes, below, will do.
    for (const char* answer : {"15/06/2026 10:08:00", "16/06/2027 00:00:00", "soon"}) {
        messages.expect_input("delay start", answer);
        messages.expect("Invalid Date or Time");
        EXPECT_FALSE(ask_delayed_start(clock.now(), TYPE_VT451_MK3));
    }
    messages.expect_input("delay start", "15/06/2026 10:09:00");
    EXPECT_TRUE(ask_delayed_start(clock.now(), TYPE_VT451_MK3));
}

} // namespace
} // namespace zento::test
