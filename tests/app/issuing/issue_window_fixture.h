/*
 * Opens the issue form on a made-up logger and drives it by widget name, with keys and clicks as a
 * user would. Tests call open() first, act through type(), enter() and click(), and then read
 * labels or the mission. Expected dialogs and messages are queued on shell and messages before the
 * action that raises them.
 */
#pragma once

#include "app/core/settings.h"
#include "app/issuing/windows/issue_window.h"
#include "app/issuing/windows/summary_window.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/sandbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

/// The tag issue window on the workspace, and the user's hands on it.
namespace zento::test {

// The index chooses among widgets that share a name, such as the two buttons of an option pair.
// The name must exist, since at() does not accept an index outside the list.
template <class Widget>
Widget& part(QWidget& window, const char* name, int index = 0)
{
    return *window.findChildren<Widget*>(name).at(index);
}

class IssueTagWindow : public SandboxTest {
protected:
    // Unloads the earlier form first, so a test can open several types in turn. prepare runs after
    // the defaults and can override them.
    void open(int type, const std::function<void(LoggerOnReader&)>& prepare = {})
    {
        unload_form<frmIssue_Tag>();
        window = load_form<frmIssue_Tag>();
        LoggerOnReader logger;
        logger.mission.logger_type = type;
        logger.mission.sample_seconds = 120;
        logger.model = Get_Model_Name(type);
        logger.calibration.Checksum_Good = true;
        if (prepare)
            prepare(logger);
        window->fill(logger);
        shell.workspace().activateWindow();
        QApplication::processEvents();
    }

    QLineEdit& box(const char* name) { return part<QLineEdit>(*window, name); }
    QString label(const char* name) { return part<QLabel>(*window, name).text(); }
    void click(const char* name, int index = 0)
    {
        // The user presses Issue once the caption timer has taken the last edit in.
        if (QByteArrayView(name) == "cmdIssue_Tag")
            window->tick_captions();
        part<QAbstractButton>(*window, name, index).click();
    }

    // Leaves the focus in the box, so the edit is not yet finished; enter() adds the Tab that
    // finishes it.
    void type(const char* name, const QString& text)
    {
        reveal(box(name));
        QTest::keyClicks(&box(name), text);
    }

    void enter(const char* name, const QString& text)
    {
        type(name, text);
        QTest::keyClick(&box(name), Qt::Key_Tab);
        QApplication::processEvents();
    }

    /// What pressing Issue checks first.
    bool commit() { return window->settle_fields(); }

    /// Presses Issue and declines the summary, whose text this returns.
    QString summary()
    {
        QString text;
        // The callback only reads the text and accepts nothing, which declines the summary.
        shell.dialogs.expect<frmIssue_Summary>([&](auto& dialog) { text = part<QLabel>(dialog, "summary").text(); });
        click("cmdIssue_Tag");
        return text;
    }

    FakeShell shell;
    ScriptedMessages messages;
    // Null until open() has run.
    frmIssue_Tag* window = nullptr;
};

} // namespace zento::test
