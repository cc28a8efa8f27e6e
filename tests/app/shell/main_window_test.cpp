#include "tests/support/shell/main_window_test.h"
#include "app/core/device_busy.h"
#include "app/core/ini_values.h"
#include "app/core/security.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/shown_download.h"
#include "app/shell/windows/look.h"
#include "app/shell/windows/resources_window.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/paper.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <array>

namespace zento::test {
namespace {

using enum MenuItem;
using MainWindow = MainWindowTest;

/// Announces itself to the menus as the real window of that name does.
class NamedWindow : public ChildForm {
public:
    // `false` tells the menus that the window has opened. The base class is built first, since the
    // menus ignore a window that is not loaded.
    explicit NamedWindow(const QString& name) : ChildForm(name) { shell().Set_Main_Menu_State(name, false); }

private:
    // `true` tells the menus that the window is closing, so that they can give back the commands
    // it had withdrawn.
    void on_unload() override { shell().Set_Main_Menu_State(name(), true); }
};

TEST_F(MainWindow, OffersTheCommandsOfTheConfiguredReader)
{
    configure("ONEWIRE", "ADAPTER", "6");
    configure("ONEWIRE", "PORT", "0");
    // For TYPE_VT9000 the read and issue commands give way to the network button; for the other
    // readers it is the other way round. The window is started anew for each, because the type
    // comes from the settings.
    for (const int reader : {11, 12, 13, 18, 19, 22, 23}) {
        SCOPED_TRACE(reader);
        configure("MAIN_CONFIG", "LOGGER_TYPE", QString::number(reader));
        ASSERT_TRUE(start());
        for (const MenuItem item : {ButtonRead, ButtonIssue, mnuRead_Tag, mnuIssue_Tag})
            EXPECT_EQ(is_available(item), reader != TYPE_VT9000);
        EXPECT_EQ(is_available(ButtonNetwork), reader == TYPE_VT9000);
        EXPECT_EQ(window->status(StatusPanel::Reader), reader == TYPE_VT9000 ? "VT9000 USB" : "VT6x USB");
    }
}

TEST_F(MainWindow, MenusFollowTheOpenWindows)
{
    ASSERT_TRUE(start());
    // No such form exists yet, so this announcement must change nothing.
    window->Set_Main_Menu_State("frmConfig", false);
    EXPECT_TRUE(is_available(ButtonOpen)) << "that window is not loaded";

    NamedWindow report("frmGraphRpt");
    EXPECT_TRUE(is_available(ButtonSave) && is_available(mnuChangeLogDescriptor) && is_available(mnuPrint_Graph));
    // The configuration window opens over the report and withdraws its commands, although the
    // report stays loaded.
    NamedWindow configuration("frmConfig");
    EXPECT_FALSE(is_available(ButtonSave) || is_available(mnuPrint_Graph) || is_available(mnuConfig));

    // The data now counts as saved. Closing the configuration window therefore gives back printing
    // and closing, but not saving.
    shown_download().data_in_file = true;
    configuration.unload();
    EXPECT_TRUE(is_available(mnuPrint_Graph) && is_available(mnuClose_Tag_Graph));
    EXPECT_FALSE(is_available(ButtonSave) || is_available(ButtonOpen));

    // This window opens and closes within one statement. Its closing takes the report with it, and
    // the menus return to having nothing open.
    NamedWindow("frmIssue_Tag").unload();
    EXPECT_FALSE(report.is_loaded());
    EXPECT_TRUE(is_available(mnuOpen_Tag_File));

    // A graph hides the toolbar, and closing it through the menu must bring the toolbar back.
    NamedWindow graph("frmNewGraph");
    EXPECT_FALSE(window->toolbar().isVisible());
    choose(mnuClose_Tag_Graph);
    EXPECT_FALSE(graph.is_loaded());
    EXPECT_TRUE(window->toolbar().isVisible());
}

TEST_F(MainWindow, AnOpenGraphKeepsItsCommandsWhenAToolWindowCloses)
{
    ASSERT_TRUE(start());
    NamedWindow graph("frmNewGraph");
    for (const char* tool : {"frmConfig", "frmOpen_tag_file", "frmUSB_MAP"}) {
        SCOPED_TRACE(tool);
        // The tool window announces that it opens and then that it closes, all in this line. The
        // second announcement must bring back the graph's commands, not those of an empty main
        // window.
        NamedWindow(tool).unload();
        for (const MenuItem item : {mnuOpen_Tag_File, mnuRead_Tag, mnuIssue_Tag})
            EXPECT_FALSE(is_available(item));
        for (const MenuItem item : {mnuSave_Graph_File, mnuClose_Tag_Graph, mnuEmail_Graph, mnuPaste_To_Clipboard})
            EXPECT_TRUE(is_available(item));
    }
}

TEST_F(MainWindow, TakesNoCommandWhileADeviceIsBusy)
{
    ASSERT_TRUE(start());
    {
        // While this object lives the command is dropped. The same command works straight after
        // the block, so nothing was left switched off.
        const DeviceBusy busy;
        choose(mnuAbout);
        EXPECT_FALSE(Is_Form_Loaded("frmSplash"));
    }
    choose(mnuAbout);
    EXPECT_TRUE(Is_Form_Loaded("frmSplash"));
}

TEST_F(MainWindow, RefusesCommandsWithoutAPortOrThePassword)
{
    configure("MAIN_CONFIG", "LOGGER_TYPE", "19");
    ASSERT_TRUE(start());
    // At this level both issuing and configuring ask for the password first.
    ASSERT_TRUE(Save_Security_Level(SECURITY_CONFIGURATION_AND_ISSUE));
    for (const MenuItem item : {mnuIssue_Tag, mnuConfig}) {
        // No handler is given, so no password is entered and the command is cancelled.
        dialogs.expect<DialogForm>();
        messages.expect("Operation Cancelled.");
        choose(item);
    }

    // Set directly, without a new start, so the window now meets a reader type that has no port.
    // The commands are run by name instead of through the menu, and no password dialog is queued
    // for Issue, so the missing port must be noticed first.
    Software_Settings.reader_type = TYPE_VT450_MK3;
    for (const MainCommand command : {MainCommand::Read, MainCommand::Issue}) {
        messages.expect("Port not set");
        window->Run_Main_Command(command);
    }
    EXPECT_TRUE(loaded_forms().isEmpty());
}

TEST_F(MainWindow, HelpItemsOpenFilesThatExist)
{
    ASSERT_TRUE(start());
    int opened = 0;
    QUrl last;
    // The replacement opener counts and remembers each address. It reports success for web pages
    // and for files that exist, so a help item pointing to a missing file counts as failed.
    const UrlOpener before = set_url_opener([&](const QUrl& url) {
        ++opened;
        last = url;
        return url.scheme() == "https" || QFileInfo::exists(url.toLocalFile());
    });
    const auto restore = qScopeGuard([&] { set_url_opener(before); });

    for (const MenuItem item : {mnuHelp_Contents, mnuRelease_History, mnuLog_File, mnuLoggerFileFolder})
        choose(item);
    EXPECT_EQ(opened, 4);

    // The guide is in the language in force.
    for (const Language& language : languages) {
        Software_Settings.language_offset = language.offset;
        choose(mnuHelp_Contents);
        EXPECT_EQ(last.fileName(), "Zento" + QString(language.code).toUpper() + ".html");
        EXPECT_TRUE(QFileInfo::exists(last.toLocalFile()));
    }
    // The text checked below is English, so the language has to be set back after the loop.
    Software_Settings.language_offset = ENGLISH;

    // As delivered there is no web page, and the item says so.
    QAction& web_page = window->action(mnuWeb_Page);
    // The menu never opens on a screen here, so the signal that refreshes the web page item is
    // sent by hand, and again after the address changes.
    emit window->action(mnuHelp_Top_Level).menu()->aboutToShow();
    EXPECT_FALSE(web_page.isEnabled());
    EXPECT_TRUE(web_page.text().endsWith("(no address set)")) << web_page.text().toStdString();

    ASSERT_TRUE(Write_Ini_String(Main_Ini_File(), "FIRM", "WEB_ADDRESS", "www.example.org"));
    emit window->action(mnuHelp_Top_Level).menu()->aboutToShow();
    EXPECT_TRUE(web_page.isEnabled());
    choose(mnuWeb_Page);
    EXPECT_EQ(last, QUrl("https://www.example.org"));
}

TEST_F(MainWindow, TheLockOutLeavesOnlyAbout)
{
    ASSERT_TRUE(start());
    // About is switched off beforehand, so the lock-out has to switch it on and cannot pass by
    // leaving it alone.
    window->action(mnuAbout).setEnabled(false);
    window->Lock_Out_Everything_FDA();
    for (const MenuItem item : {mnuOpen_Tag_File, mnu_Export_File, mnuEmail_Graph, mnuPaste_To_Clipboard, mnuRead_Tag,
                                mnuIssue_Tag, mnuConfig, ButtonOpen, ButtonSave, ButtonRead, ButtonIssue, ButtonNetwork,
                                ButtonPrint, ButtonUnZoom, ButtonConfiguration})
        EXPECT_FALSE(window->action(item).isEnabled()) << int(item);
    EXPECT_TRUE(window->action(mnuAbout).isEnabled());
    EXPECT_TRUE(window->action(ButtonClose).isEnabled());
    EXPECT_EQ(frmVT450::Get_Local_Program_Folder(), program_folder());
}

TEST_F(MainWindow, HiddenHelpItemsOpenWhatTheInstallerSet)
{
    ASSERT_TRUE(start());
    QUrl last;
    const UrlOpener before = set_url_opener([&](const QUrl& url) {
        last = url;
        return true;
    });
    const auto restore = qScopeGuard([&] { set_url_opener(before); });
    // These items are hidden from the user, so their actions are triggered directly.
    const auto run = [this](MenuItem item) { window->action(item).trigger(); };

    const MenuItem tutor[] = {mnuFlashquickstart, mnuFlashissue, mnuFlashgraphing, mnuHelpGraphAnnotations};
    for (const MenuItem item : {mnuOnlineHelp, mnuWebUpdates, mnuFlashMain})
        EXPECT_FALSE(window->action(item).isVisible());
    // Comparing the sizes makes a tutorial item added to the menu but not to this list show up as
    // a failure.
    EXPECT_EQ(window->action(mnuFlashMain).menu()->actions().size(), std::ssize(tutor));

    messages.expect("Online Help: no address set");
    run(mnuOnlineHelp);
    for (const MenuItem item : tutor) {
        messages.expect(": no address set");
        run(item);
    }

    ASSERT_TRUE(Write_Ini_String(Main_Ini_File(), "HELP", "UPDATES", "https://example.org/zento"));
    run(mnuWebUpdates);
    EXPECT_EQ(last, QUrl("https://example.org/zento"));

    // The file does not exist yet. The opener here says yes to everything, so the refusal must
    // come from the program's own check of the path. Once the file is written, the same item opens
    // it.
    ASSERT_TRUE(Write_Ini_String(Main_Ini_File(), "HELP", "TUTOR_ISSUE", sandbox.path("issue.html")));
    messages.expect("This could not be opened:");
    run(mnuFlashissue);
    write_file(sandbox.path("issue.html"), "<p>Issue</p>");
    run(mnuFlashissue);
    EXPECT_EQ(last, QUrl::fromLocalFile(sandbox.path("issue.html")));
}

/// A desktop whose only programs are the ones that a test writes, with `viewer` as the program for plain text.
class FakeDesktop {
public:
    // The initialisers save the old environment before the body changes it, and the destructor
    // relies on those saved values.
    FakeDesktop(const Sandbox& sandbox, const QString& viewer)
        : programs_(sandbox.path("bin"), std::nullopt), folder_(sandbox.path("bin")),
          applications_(sandbox.path("share/applications")), data_home_(qgetenv("XDG_DATA_HOME")),
          data_dirs_(qgetenv("XDG_DATA_DIRS")), browser_(qgetenv("BROWSER"))
    {
        // Otherwise a browser named in the tester's own environment could be picked as a program
        // to open files with.
        qunsetenv("BROWSER");
        make_folder(applications_);
        qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.path("share")));
        // This folder is not created here, so no desktop entries installed on the machine are
        // found through it.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(sandbox.path("nothing")));
        // In a query such as `xdg-mime query default text/plain` the third argument is the type.
        // Only plain text gets the viewer's name as its answer; any other type gets none, and the
        // script still ends with 0.
        add_program("xdg-mime", "[ \"$3\" = text/plain ] && echo '" + viewer + "'\nexit 0");
    }
    ~FakeDesktop()
    {
        qputenv("BROWSER", browser_);
        qputenv("XDG_DATA_HOME", data_home_);
        qputenv("XDG_DATA_DIRS", data_dirs_);
    }
    Q_DISABLE_COPY_MOVE(FakeDesktop)

    /// A program that records its arguments, one a line.
    QString add_program(const QString& name, const QString& script = "printf '%s\\n' \"$@\" > \"$0.arguments\"")
    {
        // By default the script writes its arguments beside itself, in a file named after the
        // program with ".arguments" added, which is where `arguments_of` looks.
        QString path = folder_ + '/' + name;
        write_file(path, ("#!/bin/sh\n" + script + '\n').toUtf8());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    void add_entry(const QString& name, const QString& command)
    {
        write_file(applications_ + '/' + name, ("[Desktop Entry]\nName=Viewer\nExec=" + command + '\n').toUtf8());
    }

    /// What a program was run with, once it has run.
    QStringList arguments_of(const QString& name) const
    {
        const QString record = folder_ + '/' + name + ".arguments";
        // The program runs on its own, so its record may come later. The shell creates the file
        // before `printf` fills it, which is why the size is checked too. If nothing arrives in
        // time, the list is empty.
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(record) && QFileInfo(record).size() > 0; }))
            return {};
        // The last line ends in a newline too, and the empty part after it must not count as an
        // argument.
        return QString::fromUtf8(read_file(record)).split('\n', Qt::SkipEmptyParts);
    }

private:
    FakeMailProgram programs_;
    QString folder_;
    QString applications_;
    QByteArray data_home_;
    QByteArray data_dirs_;
    QByteArray browser_;
};

TEST_F(MainWindow, WithoutAViewerTheHelpItemsSaySo)
{
    ASSERT_TRUE(start());
    // With an empty viewer name, the query for plain text finds no program, so every item below
    // has to end in a message.
    const FakeDesktop desktop(sandbox, {});

    for (const MenuItem item : {mnuHelp_Contents, mnuLoggerFileFolder}) {
        messages.expect("No program is installed that can show this");
        choose(item);
    }
    messages.expect("NOTEPAD is unavailable at this time.");
    choose(mnuRelease_History);
    messages.expect("NOTEPAD is unavailable at this time.\n\nFileName = " + program_folder() + "/Zento_LOG.TXT");
    choose(mnuLog_File);
    // The last message shown is the one for the log file, which names the whole path and carries
    // no icon.
    EXPECT_EQ(messages.shown.back().icon, Icon::None);

    // This handler and the message after it are both queued before the command is chosen. The
    // command opens the dialog, whose button then sets off the message.
    dialogs.expect<frmResources>([](frmResources& dialog) {
        dialog.findChild<QAbstractButton*>("cmdOpenIniConfigFile")->click();
        EXPECT_TRUE(dialog.is_loaded()) << "it stays, as nothing was opened";
    });
    messages.expect("NOTEPAD is unavailable at this time.");
    choose(mnuResources);
}

TEST_F(MainWindow, TextFilesOpenInTheDesktopsTextViewer)
{
    ASSERT_TRUE(start());
    // The name given here matches the file org.example/viewer.desktop, with the first dash read as
    // a folder separator.
    FakeDesktop desktop(sandbox, "org.example-viewer.desktop");
    const QString viewer = desktop.add_program("viewer");
    // A dash in the entry's name may stand for a folder.
    make_folder(sandbox.path("share/applications/org.example"));
    // In an Exec line %F stands for the files to open, %i for the icon, which this entry does not
    // have, and %% for a single percent sign. So the viewer gets --read, the log's path, --icon
    // and %1.
    desktop.add_entry("org.example/viewer.desktop", viewer + " --read %F --icon %i \"%%1\"");

    choose(mnuLog_File);
    EXPECT_EQ(desktop.arguments_of("viewer"),
              (QStringList{"--read", program_folder() + "/Zento_LOG.TXT", "--icon", "%1"}));

    // Without a file to take, the viewer could show nothing.
    desktop.add_entry("org.example/viewer.desktop", viewer + " --new-window");
    messages.expect("NOTEPAD is unavailable at this time.");
    choose(mnuRelease_History);
}

TEST(ToolkitTexts, AreTheSystemsOwnForTheLanguageChosen)
{
    // Portuguese is Portugal's: "Gravar" and "Ficheiro", where Brazil's catalogue says "Salvar" and "Arquivo".
    const std::pair<LanguageOffset, std::array<const char*, 3>> cases[] = {
        {ENGLISH, {"&Save", "File &name:", "My Computer"}},
        {DUTCH, {"Op&slaan", "Bestands&naam:", "Mijn computer"}},
        {FRENCH, {"&Enregistrer", "&Nom de fichier :", "Poste de travail"}},
        {GERMAN, {"S&peichern", "Datei&name:", "Mein Computer"}},
        {PORTUGUESE, {"&Gravar", "&Nome do Ficheiro:", "O Meu Computador"}}};
    // The toolkit's texts are shared by the whole process, so the guard puts back the setting and
    // then reloads the texts from it, in that order.
    const auto restore = qScopeGuard([] {
        Software_Settings.language_offset = ENGLISH;
        translate_toolkit_texts();
    });
    for (const auto& [language, words] : cases) {
        Software_Settings.language_offset = language;
        // The texts follow the language setting, so it has to be set before this call.
        translate_toolkit_texts();
        // A text is looked up by its class and its exact English source, ampersand included. For
        // German, "&Save" must give "S&peichern", with the shortcut on another letter.
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Save"), words[0]) << language;
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), words[1]) << language;
        EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "My Computer"), words[2]) << language;
    }
}

} // namespace
} // namespace zento::test
