/*
 * Opens the configuration window from the explorer's menu and gives tests short ways to find, read
 * and operate its fields. A test calls configure first, because the other helpers look inside the
 * window it stores. Fields are found by object name, in the window itself or in one channel's row.
 */
#pragma once

#include "app/core/settings.h"
#include "app/vt9000/windows/config/config_window.h"
#include "controls/channel_setup/ctl_channel_setup.h"
#include "controls/channel_setup/entry_box.h"
#include "tests/app/vt9000/explorer_test.h"
#include "tests/support/core/modal_script.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <QTimer>

namespace zento::test {

/// The configuration window of the first logger in the explorer.
class ConfigureTest : public ExplorerTest {
protected:
    /// Null when the command opened no window.
    frmNew_Config* configure()
    {
        open_explorer();
        right_click(0, MenuItem::mnuVT9000_Config);
        return window = find_form<frmNew_Config>();
    }

    channel_setup::ctlChannelSetup& channel(int number)
    {
        // Channels count from 1 and the rows' names from 0: channel 5 is ctlChannelSetup4.
        return field<channel_setup::ctlChannelSetup>("ctlChannelSetup" + QString::number(number - 1));
    }

    /// A field of the window, or of a channel's row.
    template <class Field = QWidget>
    Field& field(const QString& name, int channel_number = 0)
    {
        // Channel 0 stands for the window. The row itself is looked up that way, which ends the
        // recursion between field and channel.
        const QWidget& parent = channel_number ? static_cast<QWidget&>(channel(channel_number)) : *window;
        auto* found = parent.findChild<Field*>(name);
        // A wrong name stops the test with that name instead of a null access.
        if (!found)
            throw std::logic_error("No field " + name.toStdString());
        return *found;
    }

    QComboBox& list(const char* name, int channel_number = 0) { return field<QComboBox>(name, channel_number); }
    QString text(const char* name, int channel_number = 0)
    {
        return field(name, channel_number).property("text").toString();
    }
    void click(const char* name, int channel_number = 0) { field<QAbstractButton>(name, channel_number).click(); }

    void enter(const char* name, const QString& entry, int channel_number = 0)
    {
        auto& box = field<channel_setup::EntryBox>(name, channel_number);
        box.clear();
        QTest::keyClicks(&box, entry);
        // No focus moves in the test, so the signal that makes the window check the entry is sent
        // by hand.
        emit box.left();
    }

    // Runs the periodic update at once instead of waiting for it. The signal is private to QTimer
    // and cannot be emitted directly, so it is invoked by name.
    void tick() { QMetaObject::invokeMethod(&field<QTimer>("tmrUpdate"), "timeout"); }

    /// Presses Issue and confirms, letting go of readings that no file holds; `script` expects what follows.
    void issue(const std::function<void()>& script)
    {
        // Which question comes first depends on the state of the logger and its readings, so all
        // of them are given before the click.
        messages.expect_one_of({{"erases all its readings", Answer::Yes},
                                {"Issue the logger all the same?", Answer::Yes},
                                {"in no logger file yet", Answer::No}});
        script();
        click("cmdIssue");
    }

    void issue(const QString& outcome = "Logger issued")
    {
        issue([&] { messages.expect(outcome); });
    }

    void leave()
    {
        // Must come before close, which asks the question before it returns.
        messages.expect("without issuing", Answer::Yes);
        window->close();
    }

    ModalScript dialogs;
    frmNew_Config* window = nullptr;
};

} // namespace zento::test
