/*
 * Runs the save command on the shown download and checks the flags, signal, menu actions and
 * folder that result. Expected messages and answers are queued on `messages` before the call that
 * raises them. The tests then look at what was kept: in memory after a failed save, on disk after
 * a refused or confirmed one, and by reopening the file after a legacy save.
 */
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/store/windows/save_command.h"
#include "tests/app/store/store_test.h"
#include "tests/support/core/fake_shell.h"

#include <cerrno>

namespace zento::test {
namespace {

class SaveCommand : public StoreTest {
protected:
    FakeShell shell;
};

TEST_F(SaveCommand, AGraphCountsAsStoredOnlyAfterASaveThatWorked)
{
    add_sample_logger(TYPE_VT61T);
    shown_download().legacy_tag().Current_Tag_Info.tag_security = high_security; // left over from an earlier tag
    int saves = 0;
    const QObject graph;
    QObject::connect(&shown_download(), &ShownDownload::stored, &graph, [&] { ++saves; });

    // The hook returns an errno value to make an operation fail, or 0 to let it run. Only the
    // rename onto a `.SDB` path fails here, so the save gets as far as putting its result in
    // place.
    set_file_fault_hook([](FileOperation operation, const QString& path) {
        return operation == FileOperation::Rename && path.endsWith(".SDB") ? EROFS : 0;
    });
    messages.expect("Error when saving, unable to copy temp to original");
    messages.expect("Error adding data to new file!");
    EXPECT_FALSE(Save_Tag_File_Command(shown_download()));
    // A failed save must leave the graph unsaved in every respect, with the save button still
    // enabled for another try.
    EXPECT_FALSE(shown_download().data_in_file || shown_download().data_saved || saves > 0);
    EXPECT_EQ(shown_download().opened_file_path, "");
    EXPECT_TRUE(shell.action(MenuItem::ButtonSave).isEnabled());

    set_file_fault_hook({});
    messages.expect("Data Saved");
    EXPECT_TRUE(Save_Tag_File_Command(shown_download()));
    EXPECT_TRUE(shown_download().data_in_file && shown_download().annotations_allowed && saves == 1);
    EXPECT_FALSE(shell.action(MenuItem::ButtonOpen).isEnabled());
}

TEST_F(SaveCommand, AHighSecurityTagIsSavedOnlyWhenConfirmed)
{
    load_sample_tag(TYPE_VT451_V2);
    shown_download().legacy_tag().Current_Tag_Info.tag_security = high_security;
    messages.expect("high security", Answer::No);
    messages.expect("Operation Cancelled.");
    EXPECT_FALSE(Save_Tag_File_Command(shown_download()));
    EXPECT_THAT(files_in(""), testing::IsEmpty());

    // The question comes again, as the earlier No was not remembered.
    messages.expect("high security", Answer::Yes);
    messages.expect("Data Saved");
    EXPECT_TRUE(Save_Tag_File_Command(shown_download()));
    EXPECT_THAT(files_in(""), testing::ElementsAre("VT451T-HS_V2_310004.SDB"));
}

TEST_F(SaveCommand, ALegacyDownloadIsOfferedADescriptorOnce)
{
    load_sample_tag(6);
    Software_Settings.company_name = "Acme ";
    shown_download().ask_log_descriptor = true;
    messages.expect("log descriptor", Answer::Yes);
    messages.expect_input("Enter log", "Freezer");
    messages.expect("Data Saved");
    ASSERT_TRUE(Save_Tag_File_Command(shown_download()));
    // No descriptor question is queued for the second save, although the test does not clear
    // `ask_log_descriptor` itself.
    messages.expect("Data Saved");
    ASSERT_TRUE(Save_Tag_File_Command(shown_download()));

    const QString path = folder + '/' + legacy_file_name(shown_download().legacy_tag().Current_Tag_Info).toUpper();
    // Blanks the tag in memory, so that the title checked below can only come from the file.
    shown_download().legacy_tag().Current_Tag_Info = {};
    ASSERT_TRUE(Open_Tag_File(path, 1));
    EXPECT_EQ(shown_download().legacy_tag().Current_Tag_Info.graph_title, "Freezer");
    // The preset loses the trailing blank of the company name "Acme ".
    EXPECT_EQ(messages.text_requests.at(0).preset, "KPX-0 for Acme");
}

} // namespace
} // namespace zento::test
