/*
 * Runs decoded logs through analyse_log and checks the flags, dates and values it gives each
 * reading, then the texts made from readings and tag settings. Most cases change one TAG_INFO
 * between two analyses, so that the difference comes from that setting. Reading values are whole
 * thousandths of the unit.
 */
#include "app/core/settings.h"
#include "app/loggers/shown_download.h"
#include "app/tag_report/report_texts.h"
#include "app/tag_report/tag_analysis.h"
#include "tests/support/sandbox.h"

namespace zento::test {
namespace {

using testing::ElementsAre;
using Analysis = SandboxTest;

template <typename Field>
std::vector<Field> each(const TagAnalysis& analysis, Field TAG_READING::*field)
{
    std::vector<Field> fields;
    for (const TAG_READING& reading : analysis.readings)
        fields.push_back(reading.*field);
    return fields;
}

TEST_F(Analysis, AnAlarmTriggersOnceItsRunOutlastsTheDelay)
{
    TAG_INFO tag{
        .alarm_max_temperature = 8.1F, .alarm_min_temperature = 2.1F, .alarm_max_time = 2, .alarm_min_time = 1};
    // Values on a limit, 8.1 and 2.1, raise no flag. Two 9s stay at 4, because a run of two does
    // not outlast a delay of 2; in the run of four, the third and fourth get 12. The missing
    // reading gets no flag but does not end the low run, so the 1 after it gets 3, while the 5
    // does end it.
    const DecodedLog log{8.1, 9, 9, 5, 9, 9, 9, 9, 2.1, 1, std::nullopt, 1, 5, 1, 1};

    const TagAnalysis analysis = analyse_log(tag, log, ReadingUnits::Celsius);
    EXPECT_THAT(each(analysis, &TAG_READING::alarm_flags), ElementsAre(0, 4, 4, 0, 4, 4, 12, 12, 0, 1, 0, 3, 0, 1, 3));
    EXPECT_EQ(analysis.readings[10].value, invalid_reading);
    EXPECT_EQ(std::pair(analysis.high.events, analysis.high.readings), std::pair(1, 2));
    EXPECT_EQ(std::pair(analysis.low.events, analysis.low.readings), std::pair(2, 2));

    // A delay of zero switches the alarm off instead of triggering it at once.
    tag.alarm_max_time = tag.alarm_min_time = 0;
    EXPECT_THAT(each(analyse_log(tag, log, ReadingUnits::Celsius), &TAG_READING::alarm_flags), testing::Each(0));
}

TEST_F(Analysis, ALogIsDatedFromItsStartOrAfterARolloverFromItsEnd)
{
    // The start of 100 plus a delay of one day gives 101, and the first reading comes one interval
    // later, at 101.25. After a rollover the last reading lies on the end, 200, and the others are
    // counted back from it.
    TAG_INFO tag{
        .sample_rate = 0.25, .start_datetime = 100, .end_datetime = 200, .delay_start_period = seconds_per_day};
    EXPECT_THAT(each(analyse_log(tag, {1, 2}, ReadingUnits::Celsius), &TAG_READING::date), ElementsAre(101.25, 101.5));
    tag.rollover_occured = true;
    EXPECT_THAT(each(analyse_log(tag, {1, 2}, ReadingUnits::Celsius), &TAG_READING::date), ElementsAre(199.75, 200));
}

TEST_F(Analysis, AProcessTagAlarmsAlikeInBothUnits)
{
    // Engineering values are zero plus span times the current: 12 * 0.625 - 2.5 = 5, stored as
    // 5000. The limit of 8.5 is held against this value in both units, or the 12 would alarm in
    // electrical units.
    TAG_INFO tag{.alarm_max_temperature = 8.5, .alarm_max_time = 1, .eng_zero = -2.5, .eng_span = 0.625};
    const TagAnalysis engineering = analyse_log(tag, {4, 12, 20}, ReadingUnits::Engineering);
    const TagAnalysis electrical = analyse_log(tag, {4, 12, 20}, ReadingUnits::Electrical);
    EXPECT_THAT(each(engineering, &TAG_READING::value), ElementsAre(0, 5000, 10000));
    EXPECT_THAT(each(electrical, &TAG_READING::value), ElementsAre(4000, 12000, 20000));
    for (const TagAnalysis& analysis : {engineering, electrical})
        EXPECT_THAT(each(analysis, &TAG_READING::alarm_flags), ElementsAre(0, 0, 4));

    // 20 * 1e6 is 2e7, or 2e10 in thousandths, more than 32 bits hold; value_scale carries the
    // rest.
    tag.eng_zero = 0;
    tag.eng_span = 1e6;
    const TagAnalysis large = analyse_log(tag, {20}, ReadingUnits::Engineering);
    EXPECT_EQ(large.readings[0].value / 1000.0 * large.value_scale, 2e7);
}

TEST_F(Analysis, StatisticsLeaveInvalidReadingsOut)
{
    shown_download().legacy.temperature_readings = true;
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    Software_Settings.graph_show_range = Software_Settings.graph_show_ae = false;
    QStringList texts;
    for (const LabelledText& line : statistics_lines({}, std::vector<TAG_READING>{{5000}, {invalid_reading}, {5000}}))
        texts << line.text;
    // 5000 is 5 °C, or 41 °F. An invalid reading taken into any of the four lines would move it
    // off that value.
    EXPECT_EQ(texts, QStringList(4, "+41.00 °F"));
    EXPECT_TRUE(statistics_lines({}, std::vector<TAG_READING>{{invalid_reading}}).empty());
}

TEST_F(Analysis, ThePrintedIntervalIsRoundedToItsUnit)
{
    const std::tuple<int, int, const char*> cases[] = {
        {TYPE_VT451_V2, 30, "30 Sec(s)"}, {TYPE_VT410, 150, "2 mins"},        {TYPE_VT410_V01, 86400, "24 Hours"},
        {TYPE_VT411I, 172800, "2 Days"},  {TYPE_VT450_MK1, 7200, "120 mins"},
    };
    for (const auto& [type, seconds, text] : cases)
        EXPECT_EQ(mission_lines({.logger_type = type, .sample_rate = add_seconds(0, seconds)})[2].text, text);
}

} // namespace
} // namespace zento::test
