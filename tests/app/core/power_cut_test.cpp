/*
 * Saves the configuration again and again, cutting the power at another point each time, and
 * checks that the folder then holds either the old files or the new ones whole. Both states are
 * recorded first, from a save that runs through.
 */
#include "app/core/ini_values.h"
#include "app/core/settings.h"
#include "platform/folders.h"
#include "tests/support/power/power_cut.h"
#include "tests/support/sandbox.h"

#include <QRegularExpression>

namespace zento::test {
namespace {

using PowerCuts = SandboxTest;

/// The pass-code is stored encrypted afresh at each save.
FolderState comparable(FolderState files)
{
    // Only the value is blanked, up to the end of its line, so that a lost or damaged PASSCODE
    // line still shows as a difference. The files come in by value, which leaves the caller's copy
    // as it was.
    static const QRegularExpression passcode("PASSCODE=[^\r\n]*");
    for (auto& [name, contents] : files)
        contents = QString::fromUtf8(contents).replace(passcode, "PASSCODE=").toUtf8();
    return files;
}

TEST_F(PowerCuts, TheConfigurationIsTheOldOneOrTheNewWholeWhereverThePowerGoes)
{
    const QString folder = QFileInfo(Main_Ini_File()).path();
    ASSERT_TRUE(Init_Config());
    const FolderState before = files_below(folder);
    const auto save = [] {
        Software_Settings.company_name = "Northern Cold Stores";
        Software_Settings.graph_scale_max = 140;
        return Save_Config();
    };
    ASSERT_TRUE(save());
    const FolderState after = files_below(folder);

    const auto prepare = [&] { put_files(folder, before); };
    const auto check = [&](bool done) {
        expect_old_or_new(comparable(files_below(folder)), comparable(before), comparable(after), done);
    };
    const int tried = try_every_cut(folder, prepare, save, check);
    RecordProperty("cut_points", tried);
    // Guards against a run that passes because hardly any step of the save was cut.
    EXPECT_GT(tried, 3);
}

} // namespace
} // namespace zento::test
