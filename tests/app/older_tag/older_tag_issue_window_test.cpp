/*
 * Drives the issue window by its controls, from reading a simulated tag to the closing box, and
 * checks both what reaches the tag and what the user is told. Boxes and dialogs are scripted
 * before the click that opens them, because the whole issue runs inside that click. When a read
 * fails for good or an issue succeeds, the window has to unload itself.
 */
#include "app/issuing/windows/issue_window.h"

#include "app/core/settings.h"
#include "app/issuing/windows/owner_manifest_window.h"
#include "app/issuing/windows/summary_window.h"
#include "platform/failure.h"
#include "platform/failure_numbers.h"
#include "tests/app/issuing/issue_window_fixture.h"
#include "tests/app/older_tag/fake_tag.h"

#include <QPushButton>

namespace zento::test {
namespace {

TEST_F(IssueTagWindow, ReadsEditsAndIssuesAProcessTag)
{
    FakeTag tag(TYPE_VT411I);
    Software_Settings.reader_type = TYPE_VT411;
    // Set to catch a conversion: as a temperature, 77 °F would be stored as 25, but a process
    // value has to reach the tag as 77.
    Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
    window = load_form<frmIssue_Tag>();
    window->cmdUpdate_Data_Click();
    ASSERT_TRUE(window->isVisible());
    click("cmdClear_High");

    // The first click is refused for want of units, and the window stays open for them to be
    // filled in.
    messages.expect("You must set engineering units");
    click("cmdIssue_Tag");
    type("txtEng_Units", "bar");
    type("txtHigh_Alarm_Point", "77");

    shell.dialogs.expect<frmIssue_Summary>([](auto& dialog) { part<QPushButton>(dialog, "cmdOk").click(); });
    messages.expect("owner manifest", Answer::Yes);
    shell.dialogs.expect<frmOwner_Manifest>([](auto& dialog) {
        part<QLineEdit>(dialog, "txtOwner_Manifest").setText(" Acme ");
        part<QPushButton>(dialog, "cmdContinue").click();
    });
    // The quotes show that the blanks typed around the name are gone before the user confirms it.
    messages.expect("\"Acme\"", Answer::Yes);
    messages.expect("Logger Issued and Logging.");
    click("cmdIssue_Tag");

    EXPECT_TRUE(tag.logging);
    EXPECT_EQ(tag.owner.trimmed(), "Acme");
    // The scale ends have their high byte first, c1c80000 being -25 and 40c80000 being 6.25,
    // whereas the floats of the configuration block below are stored low byte first.
    EXPECT_EQ(tag.engineering.left(11), QByteArray::fromHex("c1c8000040c80000") + "bar");
    EXPECT_EQ(tag.config.mid(12, 8).toHex(), "00009a4200007ac4") << "77 and -1000, which are no temperatures";
    EXPECT_TRUE(loaded_forms().isEmpty());
    EXPECT_EQ(shell.menu_states.filter("frmIssue_Tag").back(), "frmIssue_Tag closing");
}

TEST_F(IssueTagWindow, TheShippedLinkSaysThatOlderTagsAreNotSupported)
{
    // No simulated tag is created here, so the program's own link gives the answer.
    Software_Settings.reader_type = TYPE_VT411;
    messages.expect("not supported");
    load_form<frmIssue_Tag>()->cmdUpdate_Data_Click();
    EXPECT_TRUE(loaded_forms().isEmpty());
}

TEST_F(IssueTagWindow, AShortConfigurationBlockIsToldOnThePanelAndInABox)
{
    FakeTag tag(TYPE_VT411I);
    tag.config.chop(1);
    Software_Settings.reader_type = TYPE_VT411;
    messages.expect("Error reading manifest from Tag.");
    load_form<frmIssue_Tag>()->cmdUpdate_Data_Click();
    EXPECT_EQ(messages.panels, QStringList{"Error reading manifest from Tag."});
    EXPECT_TRUE(loaded_forms().isEmpty());
}

TEST_F(IssueTagWindow, AFailureWhileTheTagWaitsIsToldOnceTheExchangeIsOver)
{
    // The link fails once, at the `nth` time that `code` goes out; each command counts the boxes shown since then.
    FakeTag tag(TYPE_VT411I);
    // Issued with the pass-code of the settings, so that no first-issue questions come in between.
    tag.set_issued(Software_Settings.tag_passcode);
    Software_Settings.reader_type = TYPE_VT411;
    std::vector<std::size_t> boxes_before_commands;
    const auto fail_at = [&](char code, int nth) {
        boxes_before_commands.clear();
        tag.commands.clear();
        // `shown` is fixed when the failure is set up, so each entry is the number of boxes since
        // then. Zeros throughout mean that no box held up the exchange while the tag was waiting.
        tag.interfere = [&, code, nth, shown = messages.shown.size()](char sent) -> std::optional<TagReply> {
            boxes_before_commands.push_back(messages.shown.size() - shown);
            if (sent == code && tag.commands.count(code) == nth)
                throw Failure(overflow, "Serial", "Line noise");
            return std::nullopt;
        };
    };

    fail_at('m', 1); // the configuration block, which the read asks for again
    messages.expect("Line noise (6)");
    window = load_form<frmIssue_Tag>();
    window->cmdUpdate_Data_Click();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(tag.commands.count('m'), 2);
    EXPECT_THAT(boxes_before_commands, testing::Each(0));

    // Issued before, the tag is asked twice whether it is; the issue passes over a second answer that does not come.
    click("cmdClear_High");
    type("txtEng_Units", "bar");
    fail_at('h', 2);
    shell.dialogs.expect<frmIssue_Summary>([](auto& dialog) { part<QPushButton>(dialog, "cmdOk").click(); });
    // Both boxes come after the last command, as the zeros below prove.
    messages.expect("Logger Issued and Logging.");
    messages.expect("Line noise (6)");
    click("cmdIssue_Tag");
    EXPECT_TRUE(tag.logging);
    EXPECT_EQ(tag.commands.count('h'), 2);
    EXPECT_THAT(boxes_before_commands, testing::Each(0));
}

} // namespace
} // namespace zento::test
