/*
 * Gives the shown download a tag with awkward values, prints its label to a PDF and checks the
 * text, then cancels a second print.
 */
#include "app/older_tag/windows/manifest_label_print.h"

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
    TAG_INFO& tag = shown_download().legacy_tag().Current_Tag_Info = {};
    tag.logger_type = TYPE_VT451_V2;
    tag.start_datetime = clock.now();
    tag.alarm_max_temperature = 2.5;
    tag.alarm_max_time = 1;
    // An owner text of nothing but 0xFF characters has to print as Not Set.
    tag.owner_manifest_text = QString(64, QChar(0xFF));
    tag.user_manifest_text = QString(64, ' ') + QString("Salmon").leftJustified(128) + "private";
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
