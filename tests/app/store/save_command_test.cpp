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
    Current_Tag_Info.tag_security = high_security; // left over from an earlier tag
    int saves = 0;
    const QObject graph;
    QObject::connect(&shown_download(), &ShownDownload::stored, &graph, [&] { ++saves; });

    set_file_fault_hook([](FileOperation operation, const QString& path) {
        return operation == FileOperation::Rename && path.endsWith(".SDB") ? EROFS : 0;
    });
    messages.expect("Error when saving, unable to copy temp to original");
    messages.expect("Error adding data to new file!");
    EXPECT_FALSE(Save_Tag_File_Command(shown_download()));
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
    Current_Tag_Info.tag_security = high_security;
    messages.expect("high security", Answer::No);
    messages.expect("Operation Cancelled.");
    EXPECT_FALSE(Save_Tag_File_Command(shown_download()));
    EXPECT_THAT(files_in(""), testing::IsEmpty());

    messages.expect("high security", Answer::Yes);
    messages.expect("Data Saved");
    EXPECT_TRUE(Save_Tag_File_Command(shown_download()));
    EXPECT_THAT(files_in(""), testing::ElementsAre("VT451T-HS_V2_310004.SDB"));
}

} // namespace
} // namespace zento::test
