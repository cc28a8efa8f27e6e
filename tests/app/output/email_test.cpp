/*
 * Checks the text of the mail body built from a logger's data, the window that mails a picture,
 * and the capture of a window as an image. The body tests fill a logger or load a sample tag and
 * look for pieces of text in what Build_Email_Body returns. The sending tests set up a fake mail
 * program and queue the user's steps and the expected messages first, because email_picture sets
 * the whole exchange going in one call.
 */
#include "app/core/settings.h"
#include "app/loggers/ibutton_logger.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/vt9000_logger.h"
#include "app/output/email_body.h"
#include "app/output/windows/email_window.h"
#include "app/output/windows/graph_export.h"
#include "platform/folders.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/paper.h"
#include "tests/support/sandbox.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace zento::test {
namespace {

class Email : public SandboxTest {
protected:
    static void mail_a_picture()
    {
        // The unusual size lets a test recognise this picture again in the attached file.
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::white);
        email_picture(picture);
    }

    static void send_to(frmEmail& window, const QString& address)
    {
        window.txtEmail_Address->setText(address);
        window.cmdSend->click();
    }

    NoLoggersInMemory nothing_loaded;
    FakeShell shell;
    ScriptedMessages messages;
};

TEST_F(Email, ALegacyTagsIntervalIsWrittenInItsOwnUnit)
{
    // The tag type chooses the unit: 7200 seconds stay 120 minutes for one type, while 5400
    // seconds are cut to one whole hour for another.
    const std::tuple<int, int, const char*> cases[] = {
        {TYPE_VT450_MK1, 600, "10 mins"}, {TYPE_VT450_MK2, 7200, "120 mins"}, {TYPE_VT410, 30, "30 Sec(s)"},
        {TYPE_VT410I, 60, "1 min"},       {TYPE_VT451_V1, 5400, "1 Hour"},    {TYPE_VT411_V10, 86400, "1 Day"},
    };
    for (const auto& [type, seconds, text] : cases) {
        load_sample_tag(type);
        shown_download().legacy_tag().Current_Tag_Info.sample_rate = add_seconds(0, seconds);
        // A trailing null must not reach the mail: the manifest check below wants the line end
        // straight after the text.
        shown_download().legacy_tag().Current_Tag_Info.user_manifest_text += QChar::Null;
        const QString body = Build_Email_Body(shown_download().legacy_tag().Current_Tag_Info);
        EXPECT_TRUE(body.contains(QString("Sample Rate: %1\r\n").arg(text))) << body.toStdString();
        EXPECT_TRUE(body.contains("\r\nVaccines, batch 17\r\n")) << type;
    }
    load_sample_tag(TYPE_VT450_MK1, 1948);
    EXPECT_TRUE(Build_Email_Body(shown_download().legacy_tag().Current_Tag_Info).contains("1948  (FULL)"));
}

TEST_F(Email, ADailyRateIsTwentyFourHours)
{
    iButton_Class logger;
    // A rate of 1 is a whole day here, and must be written as 24:00:00 instead of wrapping round
    // to 00:00:00.
    logger.Log_Params.Sample_Rate = 1;
    logger.Log_Params.Issued_Time_Stamp = sample_issue_time;
    const QString body = Build_Email_Body(logger, true);
    for (const char* text : {"(hh:mm:ss) :24:00:00", "Checksum failed on this file.", "Monday 01/01/2024  @  08:00:00"})
        EXPECT_TRUE(body.contains(text)) << text;
}

TEST_F(Email, DatesTakeTheOneFormOfTheLanguage)
{
    iButton_Class logger;
    logger.Log_Params.Sample_Rate = 1;
    logger.Log_Params.Issued_Time_Stamp = sample_issue_time;
    for (const auto& [locale, text] :
         {std::pair("de_DE", "Montag 01.01.2024  @  08:00:00"), {"fr_FR", "lundi 01/01/2024  @  08:00:00"}}) {
        // The default locale alone decides the form: dots and a capital letter for German, slashes
        // and a small letter for French.
        QLocale::setDefault(QLocale(locale));
        const QString body = Build_Email_Body(logger, true);
        EXPECT_TRUE(body.contains(text)) << body.toStdString();
    }
}

TEST_F(Email, AVt9000StatesItsStoredIntervalAndTheFirstReadingThatItHolds)
{
    VT9000_Class logger;
    logger.Log_Params.Sample_Rate = 60;
    logger.Log_Params.StoreMultiplier = 5;
    logger.Log_Params.Issued_Time_Stamp = sample_issue_time;
    logger.Log_Params.Start_Time_Stamp = sample_issue_time;
    // A log of 100 readings, which has wrapped round after a week.
    logger.Log_Params.Readings = 100;
    // One reading is stored every 60 x 5 = 300 seconds, so the first of 100 lies 99 x 5 minutes,
    // or 8 hours 15 minutes, before the last: 23:45 on the evening before. The start time, a week
    // earlier, must not be given for it.
    logger.Log_Params.Last_reading_Time_Stamp = sample_issue_time + 7;
    const QString body = Build_Email_Body(logger, false);
    for (const char* text : {"(hh:mm:ss) :00:05:00", "First Reading: Sunday 07/01/2024  @  23:45:00",
                             "Last Reading: Monday 08/01/2024  @  08:00:00"})
        EXPECT_TRUE(body.contains(text)) << body.toStdString();
}

TEST_F(Email, BadEntriesAreRefusedAndTheAttachmentOutlivesTheWindow)
{
    const FakeMailProgram program(sandbox.path("bin"));
    shell.dialogs.expect<frmEmail>([&](frmEmail& window) {
        messages.expect("You must enter an email address");
        send_to(window, "  ");
        messages.expect("Unknown Recipient.");
        // An address that begins with dashes could be read as an option on the mail program's
        // command line, so it must be refused before the program is started.
        send_to(window, "--attach@example.com");
        EXPECT_TRUE(program.arguments().isEmpty());

        messages.expect("Message Sent");
        messages.expect("Close email window?", Answer::Yes);
        send_to(window, "qa@example.com");
        EXPECT_FALSE(window.is_loaded());
    });
    mail_a_picture();

    EXPECT_EQ(program.link_field("subject"), "Zento Graph");
    EXPECT_EQ(program.arguments().count("--attach"), 1);
    // This is read after the window has closed, so the attached file must still exist by then.
    EXPECT_EQ(QImage(program.option("--attach")).size(), QSize(30, 20));
    EXPECT_FALSE(QFile::exists(program_folder() + "/Res/email.bmp"));
}

TEST_F(Email, WithoutAMailProgramTheUserIsTold)
{
    {
        const FakeMailProgram no_launcher(sandbox.path("empty"), std::nullopt);
        messages.expect("Unable to locate email client");
        mail_a_picture();
    }
    // Here the launcher exists, so the window opens and the trouble shows only on sending.
    // Answering No keeps the window loaded.
    const FakeMailProgram launcher_finds_none(sandbox.path("bin"), 3);
    shell.dialogs.expect<frmEmail>([&](frmEmail& window) {
        messages.expect("Unable to locate email client");
        messages.expect("Message not sent!");
        messages.expect("Close email window?", Answer::No);
        send_to(window, "qa@example.com");
        EXPECT_TRUE(window.is_loaded());
    });
    mail_a_picture();
}

TEST(WindowCapture, WithoutAWindowTakesTheWholeScreen)
{
    QWidget window;
    window.setFixedSize(120, 80);
    window.show();
    EXPECT_EQ(Capture_Window(&window).size(), QSize(120, 80));
    const QImage screen = Capture_Window(nullptr);
    // QScreen gives its size in device-independent pixels, but the image counts physical ones: at
    // a ratio of 2, a screen of 800 x 600 gives 1600 x 1200.
    EXPECT_EQ(screen.size(),
              QGuiApplication::primaryScreen()->size() * QGuiApplication::primaryScreen()->devicePixelRatio());
}

} // namespace
} // namespace zento::test
