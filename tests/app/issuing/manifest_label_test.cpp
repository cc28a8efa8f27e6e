/*
 * Prints a manifest label into a PDF through the test printer and checks its title and text, then
 * cancels a second print and expects the message that reports it. The label takes no arguments:
 * its input is global state, the current tag information and the readings flags of the shown
 * download, so both are filled before the print.
 */
#include "app/issuing/manifest_label.h"

#include "app/core/settings.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/paper.h"
#include "tests/support/sandbox.h"

#include <QFile>

namespace zento::test {
namespace {

using ManifestLabel = SandboxTest;

TEST_F(ManifestLabel, PrintsTheSetPointsUnroundedAndOnlyThreeLines)
{
    Current_Tag_Info = {};
    Current_Tag_Info.logger_type = TYPE_VT451_V2;
    Current_Tag_Info.start_datetime = clock.now();
    Current_Tag_Info.alarm_max_temperature = 2.5;
    Current_Tag_Info.alarm_max_time = 1;
    Current_Tag_Info.owner_manifest_text = QString(64, QChar(0xFF));
    // The text is read in blocks of 64 characters: the first is blank, Salmon fills the second up
    // to 192 with its padding, and "private" starts there, in a fourth block that the label must
    // leave out.
    Current_Tag_Info.user_manifest_text = QString(64, ' ') + QString("Salmon").leftJustified(128) + "private";
    shown_download().legacy.temperature_readings = true;

    FilePrinter printer(sandbox.path("label.pdf"));
    Print_Manifest_Label();

    EXPECT_EQ(printer.title, "VT451T Manifest Label");
    const QString text = printer.pages().value(0).simplified();
    for (const char* part : {"+2.5°C", "15/06/2026 - 10:00:00 ", "Owner Manifest: Not Set", "Manifest 2: Salmon"})
        EXPECT_TRUE(text.contains(part)) << part << " in " << text.toStdString();
    EXPECT_FALSE(text.contains("private"));
    EXPECT_TRUE(QFile::exists(sandbox.path("Orvik/Zento/Res/manifest.emf")));

    ScriptedMessages messages;
    printer.cancel = true;
    messages.expect("Print cancelled by user.");
    Print_Manifest_Label();
}

} // namespace
} // namespace zento::test
