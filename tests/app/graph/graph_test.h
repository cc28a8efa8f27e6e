/*
 * Gives graph tests a window opened on sample loggers, with helpers that turn reading numbers and
 * axis values into pixels and send mouse events there. Messages and menus are answered by the two
 * scripted members, which a test fills before the action that needs them.
 */
#pragma once

#include "app/core/settings.h"
#include "app/graph/windows/channel_tree.h"
#include "app/graph/windows/graph_window.h"
#include "platform/chart.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/sandbox.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

namespace zento::test {

/// A graph window in a stand-in main window. Add a logger, change what the test needs, then call show().
class GraphTest : public SandboxTest {
protected:
    // Channels count from 1, and the readings are those of the first logger even when a test adds
    // more.
    static std::vector<float>& values(int channel) { return Device_Readings.front().channel_values.at(channel - 1); }
    // Reading 0 lies one interval after the issue time. Fractions fall between readings.
    static DayNumber date_of_reading(double index)
    {
        return add_seconds(sample_issue_time, (index + 1) * sample_interval_seconds);
    }

    /// A one-channel temperature logger with these readings.
    static Logger& add_temperatures(const std::vector<float>& readings)
    {
        Logger& logger = add_sample_logger(TYPE_VT61T, int(readings.size()));
        values(1) = readings;
        return logger;
    }

    // A failed ASSERT returns from here only, leaving the window null.
    void show()
    {
        ASSERT_TRUE(show_multi_trace_graph());
        window = find_form<frmNewGraph>();
        QCoreApplication::processEvents();
    }

    Chart& chart() const { return window->chart(); }
    const ChartScene& scene() const { return chart().scene(); }
    QString cell(int subset, int column) const { return window->channel_tree().channel_row(subset).text(column); }
    QString caption(GraphCommand command) const { return window->bar().action(command).toolTip(); }
    void press(GraphCommand command) const { window->bar().action(command).trigger(); }

    // The value is in the unit the axis shows. A place without a pixel throws in value().
    QPoint at(double reading, double value, int axis = 0) const
    {
        return chart().pixel_of(axis, date_of_reading(reading), value).value();
    }

    // Sent directly to the chart, so the real pointer plays no part.
    void move_to(QPoint point) const
    {
        QMouseEvent move(QEvent::MouseMove, point, chart().mapToGlobal(point), Qt::NoButton, {}, {});
        QCoreApplication::sendEvent(&chart(), &move);
    }

    void drag(QPoint from, QPoint to) const
    {
        QTest::mousePress(&chart(), Qt::LeftButton, {}, from);
        move_to(to);
        QTest::mouseRelease(&chart(), Qt::LeftButton, {}, to);
    }

    NoLoggersInMemory no_loggers;
    ScriptedMessages messages;
    FakeShell shell;
    frmNewGraph* window = nullptr;
};

} // namespace zento::test
