#include "app/core/locale_info.h"
#include "app/core/machine.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "platform/folders.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/sandbox.h"

#include <QDir>

namespace zento::test {
namespace {

/// As install_language_files(), without the cost of syncing five files for every test.
void copy_language_files()
{
    const QDir installed(program_folder() + "/Lang");
    installed.mkpath(".");
    for (const QFileInfo& shipped : QDir(installed_data_folder() + "/lang").entryInfoList(QDir::Files))
        QFile::copy(shipped.filePath(), installed.filePath(shipped.fileName()));
}

void furnish_sandbox()
{
    copy_language_files();
    remember_user_locale();
    reset_settings();
    Machine_Info = {};
    Software_Settings.logger_file_folder = default_logger_file_folder();
}

/// Makes a missing text, and a box in a test that has no script, a failure.
class CoreEnvironment : public testing::Environment {
public:
    CoreEnvironment() { Sandbox::furnish = furnish_sandbox; }

    void SetUp() override
    {
        set_missing_text_handler([](const QString& name) { ADD_FAILURE() << "Missing text " << name.toStdString(); });
        empty_script_.emplace();
    }

    void TearDown() override { empty_script_.reset(); }

private:
    std::optional<ScriptedMessages> empty_script_;
};

const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new CoreEnvironment);

} // namespace
} // namespace zento::test
