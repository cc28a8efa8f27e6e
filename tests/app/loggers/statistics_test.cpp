/*
 * Checks the figures worked out from a series of readings: mean, mean kinetic temperature (mkt),
 * lethality, time above a limit and the reading at a given date. Lethality is tested along two
 * paths, the sum over a range of readings and the running sum with an entry for each reading,
 * which must agree. Both work on pairs of neighbouring readings, with the mean of the two as
 * temperature and the time between their dates as duration.
 */
#include "app/loggers/statistics.h"

#include <gtest/gtest.h>

namespace zento {
namespace {

std::vector<DayNumber> dates_every(int seconds, std::size_t count)
{
    std::vector<DayNumber> dates;
    // Each date is worked out from the first one and not from the one before, so rounding errors
    // do not add up.
    while (dates.size() < count)
        dates.push_back(add_seconds(46000, double(dates.size()) * seconds));
    return dates;
}

TEST(Statistics, TenMinutesAtTheReferenceAreAnF0OfTenInEitherScale)
{
    // 249.998°F is 121.11°C. Eleven readings a minute apart make ten pairs, hence ten minutes. The
    // mkt is in Celsius either way, while the mean stays in the scale of the readings.
    for (const auto& [value, fahrenheit] : {std::pair{121.11F, false}, {249.998F, true}}) {
        const std::vector<float> values(11, value);
        const std::vector<DayNumber> dates = dates_every(60, values.size());

        const auto statistics = Calculate_Channel_Statistics(0, 10, {values, fahrenheit, 1}, true, {});
        EXPECT_FLOAT_EQ(*statistics->mkt, 121.11F);
        EXPECT_FLOAT_EQ(statistics->mean, value);
        EXPECT_NEAR(lethality_of_pairs(dates, values, fahrenheit, 0, 10, {}).minutes, 10, 1e-3);
        EXPECT_NEAR(accumulated_lethality(dates, values, fahrenheit, {}).back().minutes, 10, 1e-3);
    }
}

TEST(Statistics, TheSumAgreesWithACycleWorkedOutApart)
{
    struct Case {
        Lethality lethality;
        std::vector<float> values;
        double minutes; // Half a minute for each pair: the sum of 0.5 * 10^((mean - reference) / z).
    };
    // The members are the reference, z and the lowest mean that counts. In the second case the
    // means 58.5, 64 and 62 add 0.61, 3.73 and 1.93, half of which is 3.134; 47.5 and 44 lie below
    // 50 and add nothing. In the first case the pair of 118 and 70 counts, because its mean of 94
    // decides and not the colder reading.
    const Case cases[] = {
        {{}, {80, 95, 115, 121, 123, 118, 70}, 1.30574},
        {{60, 7, 50}, {40, 55, 62, 66, 58, 30}, 3.13442},
        {{80, 10, 70}, {60, 85, 93, 93, 40}, 14.03687},
        {{100.3F, 10, 100.3F}, {100.3F, 100.3F, 100.3F}, 1}, // Exactly at a limit that no float holds.
    };
    for (const auto& [lethality, values, minutes] : cases) {
        const int last = int(values.size()) - 1;
        const std::vector<DayNumber> dates = dates_every(30, values.size());
        EXPECT_NEAR(lethality_of_pairs(dates, values, false, 0, last, lethality).minutes, minutes, 1e-4);
        EXPECT_NEAR(accumulated_lethality(dates, values, false, lethality).back().minutes, minutes, 1e-4);
    }
}

TEST(Statistics, AGapInTheLogCountsForAsLongAsItLasted)
{
    // A minute apart, but ten minutes between the third reading and the fourth.
    const std::vector<float> values(4, 121.11F);
    const std::vector<DayNumber> dates{46000, add_seconds(46000, 60), add_seconds(46000, 120), add_seconds(46000, 720)};
    EXPECT_NEAR(lethality_of_pairs(dates, values, false, 0, 3, {}).minutes, 12, 1e-3);
    // With both indexes equal, the pair that ends at that reading is taken, here the gap of ten
    // minutes.
    EXPECT_NEAR(lethality_of_pairs(dates, values, false, 3, 3, {}).minutes, 10, 1e-3);
    EXPECT_NEAR(accumulated_lethality(dates, values, false, {})[3].minutes, 12, 1e-3);
}

TEST(Statistics, MktWeighsWarmReadingsMore)
{
    // 10000 / -ln((e^(-10000/293.15) + e^(-10000/303.15)) / 2) - 273.15
    const std::vector<float> values{20, 30};
    // The indexes may come in reverse and beyond the end: 5 to 0 covers both readings.
    const auto statistics = Calculate_Channel_Statistics(5, 0, {values, false, 1}, true, {});
    EXPECT_FLOAT_EQ(*statistics->mkt, 26.26F);
    EXPECT_FLOAT_EQ(statistics->mean, 25);
    EXPECT_FALSE(Calculate_Channel_Statistics(0, 1, {values, false, 1}, false, {})->mkt);
    // Without any readings there is no result at all, rather than one full of zeros.
    EXPECT_FALSE(Calculate_Channel_Statistics(0, 0, {}, true, {}));
}

TEST(Statistics, ASumStopsAtItsLimitAndSaysSo)
{
    // The steps are two minutes long. The two readings at 111.11 lie one z of 10 below the
    // reference and give 2 * 0.1 = 0.2 minutes; 20 and 111.11 have a mean of 65.6, too low to
    // count. The 9000 makes a power far beyond what a double holds, so the sum has to stop at its
    // limit.
    const std::vector<float> values{20, 20, 111.11F, 111.11F, 9000};
    const std::vector<DayNumber> dates = dates_every(120, values.size());
    EXPECT_NEAR(lethality_of_pairs(dates, values, false, 3, 3, {}).minutes, 0.2, 1e-6);
    EXPECT_EQ(lethality_of_pairs(dates, values, false, 1, 2, {}).minutes, 0);

    const LethalitySum all = lethality_of_pairs(dates, values, false, 0, 4, {});
    EXPECT_EQ(all.minutes, most_lethality_minutes);
    EXPECT_TRUE(all.limited);
    EXPECT_FALSE(lethality_of_pairs(dates, values, false, 0, 3, {}).limited);
    const std::vector<LethalitySum> running = accumulated_lethality(dates, values, false, {});
    // The flag is set from the reading that passes the limit on, not for the whole series.
    EXPECT_FALSE(running[3].limited);
    EXPECT_TRUE(running[4].limited);
}

TEST(Statistics, TimeAboveCountsPairsByTheirMean)
{
    const std::vector<float> values{130, 138, 136, 131, 120};
    // Each pair stands for half a minute. The means are 134, 137, 133.5 and 125.5, and a mean
    // equal to the limit counts, so two pairs make 60 seconds.
    EXPECT_EQ(seconds_above(0, 4, {values, false, 0.5}, 134), 60);
}

TEST(Statistics, ADateOnAReadingFindsThatReadingInAnyYear)
{
    for (const DayNumber start : {36000.25, 47500.7}) {
        std::vector<DayNumber> dates;
        std::vector<float> values;
        for (int i = 0; i < 500; ++i) {
            dates.push_back(add_seconds(start, i * 7));
            values.push_back(float(i * i));
        }
        // This date grows by repeated addition, while the stored ones were each worked out from
        // the start. The two drift apart by tiny amounts, and a lookup still has to hit the same
        // reading instead of the one before it.
        DayNumber stepped = start;
        for (int i = 0; i < 500; ++i, stepped += 7.0 / seconds_per_day) {
            ASSERT_EQ(Get_Reading_Index_From_Date(dates, stepped).index, i);
            ASSERT_EQ(last_reading_by(dates, stepped), i);
            ASSERT_EQ(Trace_Value_At_Date(dates, values, stepped), values[i]);
        }
        // 17.5 seconds lie halfway between the readings at 14 and 21 seconds, with the values 4
        // and 9. Dates outside the series, below, give the first or last value and are not
        // extrapolated.
        EXPECT_NEAR(*Trace_Value_At_Date(dates, values, add_seconds(start, 17.5)), 6.5, 1e-4);
        EXPECT_EQ(Trace_Value_At_Date(dates, values, start - 1), values.front());
        EXPECT_EQ(Trace_Value_At_Date(dates, values, start + 1), values.back());
    }
}

} // namespace
} // namespace zento
