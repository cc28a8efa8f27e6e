/*
 * Drives a Chart widget without showing it and judges it by its pixels, its scene and its signals.
 * Tests place readings on a date axis counted in days, ask pixel_of where a date and value fall,
 * then look for red there or use that point as the end of a mouse drag. The widget tests share a
 * fixture with one chart that already has axis 0. Two further tests call paint_traces and
 * time_ticks directly, without a widget.
 */
#include "platform/chart.h"
#include "platform/chart_time_ticks.h"
#include "platform/chart_traces.h"

#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace zento {
namespace {

// Dates are day numbers with the time of day as the fraction, so one hour is 1/24. The tick test
// below places 1 January 2026 at 46023.
constexpr double start = 46000;

// Reading i lies i hours after start: three values give dates at 0, 1/24 and 2/24 of a day, so the
// data ends at start + 2.0 / 24.
ChartTrace hourly_trace(int axis, std::vector<float> values, QColor colour = Qt::red)
{
    std::vector<double> dates;
    for (std::size_t i = 0; i < values.size(); ++i)
        dates.push_back(start + double(i) / 24);
    return {"trace", axis, std::make_shared<std::vector<double>>(std::move(dates)),
            std::make_shared<std::vector<float>>(std::move(values)), colour};
}

// Looks at the 5 by 5 pixels round the point, as rounding and antialiasing can move or thin a
// line. White, grey and black have equal red and green and never count; a pale red still does if
// red leads green by more than 60.
bool red_near(const QImage& image, QPoint point)
{
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) {
            const QColor colour = image.pixelColor(point + QPoint(x, y));
            if (colour.red() > colour.green() + 60)
                return true;
        }
    }
    return false;
}

class ChartTest : public testing::Test {
protected:
    ChartTest()
    {
        chart.resize(1000, 560);
        chart.add_axis({"first"});
    }

    // Sends a press and a release with no move between them, so the chart has to take the whole
    // drag from its two ends.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&chart, Qt::LeftButton, {}, from);
        QTest::mouseRelease(&chart, Qt::LeftButton, {}, to);
    }

    Chart chart;
};

// With 50,000 readings on a chart 1000 pixels wide, about 50 or more share a column. Drawing just
// one of them per column could lose the single 9 among the fives.
TEST_F(ChartTest, OnePeakAmongManyReadingsShowsOnScreenInPicturesAndOnPaper)
{
    std::vector<float> values(50'000, 5);
    values[31'234] = 9;
    chart.add_trace(hourly_trace(0, values));
    // Aims at 8.9, just below the peak, where the line up to 9 must pass.
    const QPoint peak = *chart.pixel_of(0, start + 31'234.0 / 24, 8.9);

    // Twice the widget's 1000 by 560 in both directions, so a point of the widget is found on the
    // paper at twice its coordinates.
    QImage paper(2000, 1120, QImage::Format_RGB32);
    paper.setDotsPerMeterX(10'000);
    paper.setDotsPerMeterY(10'000);
    QPainter painter(&paper);
    chart.draw(painter, paper.rect());
    painter.end();

    EXPECT_TRUE(red_near(chart.grab().toImage(), peak));
    EXPECT_TRUE(red_near(chart.picture({2000, 1120}), peak * 2));
    EXPECT_TRUE(red_near(paper, peak * 2));
}

TEST_F(ChartTest, NoLineIsDrawnAcrossAMissingReading)
{
    chart.add_trace(hourly_trace(0, {5, 5, NAN, 5, 5}));
    const QImage image = chart.grab().toImage();
    EXPECT_TRUE(red_near(image, *chart.pixel_of(0, start + 0.5 / 24, 5)));
    // Reading 2 is missing. A line joining readings 1 and 3 would pass through the value 5 at this
    // date.
    EXPECT_FALSE(red_near(image, *chart.pixel_of(0, start + 2.0 / 24, 5)));
}

TEST_F(ChartTest, ARubberBandZoomsIntoTheBandsThatItCovers)
{
    chart.add_axis({"second"});
    chart.add_trace(hourly_trace(0, {0, 10, 0}));
    chart.add_trace(hourly_trace(1, {100, 200, 100}));
    // Dragged within the second band alone, from 180 down to 120, so the first axis must vanish
    // from the scene. The ends are whole pixels, which is why the checks below allow a small
    // difference.
    drag(*chart.pixel_of(1, start + 0.02, 180), *chart.pixel_of(1, start + 0.06, 120));

    ASSERT_TRUE(chart.is_zoomed());
    EXPECT_EQ(chart.scene().shown_axes(), std::vector{1});
    EXPECT_NEAR(chart.scene().shown_dates().low, start + 0.02, 1e-3);
    EXPECT_NEAR(chart.scene().shown_values(1).high, 180, 1);

    chart.undo_zoom();
    // A drag of two pixels by one counts as a click. The earlier zoom has to be undone first, or
    // is_zoomed would still be true because of it.
    drag({300, 100}, {302, 101});
    EXPECT_FALSE(chart.is_zoomed());
}

TEST_F(ChartTest, EvenALowBandHasTwoLabelsToReadItsScaleFrom)
{
    chart.resize(1000, 80);
    chart.add_trace(hourly_trace(0, {1, 2}));
    // The ranges are a wide one, a fractional one, a tiny negative one and a narrow one far from
    // zero. For 14 to 130 the size is 116, so the division must exceed about 38.7.
    for (const ChartRange range : {ChartRange{14, 130}, {2.5, 7.5}, {-0.0013, -0.0002}, {999.1, 1000.9}}) {
        chart.set_axis_range(0, range);
        EXPECT_GT(chart.divisions(0).values, range.size() / 3) << range.low;
    }
}

TEST_F(ChartTest, ACursorCannotBeDraggedOffTheData)
{
    chart.add_trace(hourly_trace(0, {0, 10, 0}));
    chart.set_cursors({{start + 0.02, "T1", Qt::black}});
    double dropped = 0;
    QObject::connect(&chart, &Chart::cursor_moved, [&](int, double date) { dropped = date; });
    // The release is far to the right of the 1000 pixel chart, so the date must stop at the last
    // reading, 2/24 after start. A signal that never came would leave dropped at 0 and fail as
    // well.
    drag(*chart.pixel_of(0, start + 0.02, 5), {5000, 100});
    EXPECT_DOUBLE_EQ(dropped, start + 2.0 / 24);
    // A drag that begins on a cursor moves it and must not also act as a rubber band.
    EXPECT_FALSE(chart.is_zoomed());
}

// An image is drawn on by a painter for each band at once, any other device by one painter.
TEST(ChartTraces, BandsDrawnAtOnceComeOutAsOnePainterDrawsThem)
{
    ChartScene scene;
    scene.look.markers = true;
    scene.look.monochrome = true;
    ChartGeometry geometry{.canvas = {0, 0, 300, 200}, .plot = {}, .dates = {start, start + 9}, .bands = {}};
    for (int axis = 0; axis < 3; ++axis) {
        // The bands start at 10, 72 and 134 and are 52 high, which leaves 10 pixels between them
        // and ends the last at 186 of 200.
        geometry.bands.push_back({axis, QRectF(30, 10 + 62 * axis, 260, 52), {-12, 12}, {}});
        geometry.plot |= geometry.bands.back().rect;
    }
    const auto trace = [](int axis, int readings, int period, QColor colour) {
        std::vector<double> dates;
        std::vector<float> values;
        for (int i = 0; i < readings; ++i) {
            dates.push_back(start + 9.0 * i / readings);
            // One wave takes about period readings. Its height of 16 exceeds the band's 12, so
            // lines run over the edge, and every 97th reading from the sixth on is a gap.
            values.push_back(i % 97 == 5 ? NAN : float(16 * std::sin(i * 6.3 / period)));
        }
        return ChartTrace{"trace", axis, std::make_shared<std::vector<double>>(std::move(dates)),
                          std::make_shared<std::vector<float>>(std::move(values)), colour};
    };
    // Many readings to a pixel and few; lines that cross and leave their band; a band of its own and one shared.
    scene.traces = {trace(0, 20'000, 700, Qt::red), trace(1, 40, 30, Qt::blue), trace(0, 5'000, 90, Qt::green),
                    trace(2, 3'000, 400, Qt::magenta), trace(1, 900, 50, Qt::darkCyan)};

    QImage at_once(300, 200, QImage::Format_ARGB32_Premultiplied);
    QPixmap one_painter(at_once.size());
    at_once.fill(Qt::transparent);
    one_painter.fill(Qt::transparent);
    for (QPaintDevice* device : std::initializer_list<QPaintDevice*>{&at_once, &one_painter}) {
        QPainter painter(device);
        painter.setRenderHint(QPainter::Antialiasing);
        paint_traces(painter, scene, geometry, 1);
    }
    // Images of different formats compare as unequal, so the pixmap's picture is converted first.
    EXPECT_EQ(at_once, one_painter.toImage().convertToFormat(at_once.format()));
    QImage blank(at_once.size(), at_once.format());
    blank.fill(Qt::transparent);
    // Two empty pictures would be equal too, so this shows that something was drawn.
    EXPECT_NE(at_once, blank);
}

TEST(TimeTicks, SuitTheSpan)
{
    const auto labels = [](double days) {
        QStringList texts;
        for (const TimeTick& tick :
             time_ticks({start, start + days}, 3, [](double date) { return QString::number(date); }))
            texts << tick.label;
        return texts;
    };
    EXPECT_EQ(labels(20.0 / 86400), (QStringList{"00:00:00\n46000", "00:00:10", "00:00:20"}));
    EXPECT_EQ(labels(1), (QStringList{"00:00\n46000", "12:00", "00:00\n46001"}));
    // The span ends at 46002.9, just short of a fourth midnight. In the two shorter spans above,
    // the date stands under the first time and again where a new day begins.
    EXPECT_EQ(labels(2.9), (QStringList{"46000", "46001", "46002"}));
    EXPECT_EQ(labels(200), (QStringList{"46023", "46113"})); // 1 January and 1 April 2026
}

} // namespace
} // namespace zento
