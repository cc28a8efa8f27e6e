/*
 * Opens the configuration window from the main menu of a started program, works its controls by
 * name and checks what reaches the ini file, Software_Settings and the main window. Some edits act
 * in memory at once; OK writes to the file, and cmdExit_Form puts the earlier state back, while
 * security changes are stored without OK. Expected messages and dialogs have to be queued before
 * the click that raises them. The last test turns to the resources window.
 */
#include "app/core/ini_values.h"
#include "app/core/log.h"
#include "app/core/security.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/folder_list.h"
#include "app/core/windows/password_window.h"
#include "app/output/windows/archive_window.h"
#include "app/reading/reader_port.h"
#include "app/shell/windows/config/config_window.h"
#include "app/shell/windows/config/graph_options_tree.h"
#include "app/shell/windows/resources_window.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "sim/mk3_reader.h"
#include "tests/support/shell/main_window_test.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <cerrno>

namespace zento::test {
namespace {

class ConfigWindow : public MainWindowTest {
protected:
    // The program is started on the first call only, so a test can come back to the window after
    // OK. ASSERT_TRUE returns from open() alone: after a failure here the calling test runs on.
    void open()
    {
        if (!window) {
            ASSERT_TRUE(start());
        }
        choose(MenuItem::mnuConfig);
        ASSERT_TRUE(is_open());
    }

    static bool is_open() { return Is_Form_Loaded("frmConfig"); }

    // The window must be loaded and hold such a child, as both pointers are followed directly.
    // With the default empty name findChild() takes any child of the class, which suits classes
    // the window has one of.
    template <class Widget>
    static Widget& find(const QString& name = {})
    {
        return *find_form<frmConfig>()->findChild<Widget*>(name);
    }

    static QAbstractButton& button(const QString& name) { return find<QAbstractButton>(name); }
    static QComboBox& list(const QString& name) { return find<QComboBox>(name); }
    static void click(const QString& name) { button(name).click(); }

    // Reads the file and not Software_Settings, so a value that changed in memory alone does not
    // pass for a stored one.
    static QString stored(const QString& section, const QString& key)
    {
        return Read_Ini_String(Main_Ini_File(), section, key);
    }

    static GraphOptionsTree& tree() { return static_cast<GraphOptionsTree&>(find<QTreeWidget>("TreeView1")); }
    static QString node_text(const QString& key) { return tree().node(key)->text(0); }

    // Space acts on the current item, so the order matters: bring up the page at index 3, make the
    // node current, then press the key.
    static void press_node(const QString& key)
    {
        find<QTabWidget>("SSTab1").setCurrentIndex(3);
        tree().setCurrentItem(tree().node(key));
        QTest::keyClick(&tree(), Qt::Key_Space);
    }

    /// False when the node cannot be edited.
    static bool edit_node(const QString& key, const QString& text)
    {
        // Pressing an editable node leaves a QLineEdit as its index widget. Without one the
        // function returns before it types anything.
        press_node(key);
        auto* editor = qobject_cast<QLineEdit*>(tree().indexWidget(tree().currentIndex()));
        if (!editor)
            return false;
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The second round handles events posted while the first one ran, so that the caller reads
        // the node after the edit has settled.
        for (int round = 0; round < 2; ++round)
            QCoreApplication::processEvents();
        return true;
    }

    /// Answers the next password question rightly, or cancels it.
    void expect_password(bool given)
    {
        // The answer is queued here and runs when the dialog opens, after this function has
        // returned, hence given is captured by value. The same password is typed in both cases, so
        // a refusal comes from cmdCancel and not from a wrong entry.
        dialogs.expect<frmSoftware_Password>([given](frmSoftware_Password& dialog) {
            dialog.findChild<QLineEdit*>("txtPassword")->setText("secret");
            dialog.findChild<QAbstractButton*>(given ? "cmdNExt" : "cmdCancel")->click();
        });
    }

    static void fill_the_disk()
    {
        // Writes fail with ENOSPC wherever the file lies, while other operations get 0 and go on,
        // so a test can still read the ini file to see that it is unchanged. Setting an empty hook
        // ends the fault.
        set_file_fault_hook(
            [](FileOperation operation, const QString&) { return operation == FileOperation::Write ? ENOSPC : 0; });
    }
};

TEST_F(ConfigWindow, OkStoresEveryPage)
{
    // Configured before open() starts the program. The interval 7 has to come up as Disabled, the
    // period 4 as 120 Months, and the correction 61 has to be written back as 0.
    configure("MAIN_CONFIG", "CAL_INTERVAL", "7");
    configure("CONFIG", "DEFAULT_FILE_PERIOD", "4");
    configure("VT60_CONFIG", "VT60_CORRECTION", "61");
    make_folder(sandbox.path("my files"));
    open();
    EXPECT_EQ(list("cmb_Cal_Interval").currentText(), "Disabled");
    EXPECT_EQ(list("cboDefaultFilePeriod").currentText(), "120 Months");

    find<FolderList>().set_path(sandbox.path("my files"));
    list("cmb_Cal_Interval").setCurrentText("30 Months");
    list("cmbSerial_Port").setCurrentText("USB 12");
    find<QLineEdit>("txtCompany_Name").setText("Acme");
    press_node("OBcalcPU");
    click("optLang2");
    click("cmdOK_Form");

    EXPECT_FALSE(is_open());
    EXPECT_EQ(window->windowTitle(), "Zento für Acme");
    EXPECT_EQ(stored("MAIN_CONFIG", "LOGGER_FILE_PATH"), sandbox.path("my files"));
    EXPECT_EQ(stored("MAIN_CONFIG", "CAL_INTERVAL"), "30");
    EXPECT_EQ(stored("MAIN_CONFIG", "GRAPH_SCALE_MAX"), "150");
    EXPECT_EQ(stored("ONEWIRE", "PORT"), "12");
    EXPECT_EQ(stored("VT60_CONFIG", "VT60_CORRECTION"), "0");
    EXPECT_EQ(stored("GRAPH_CALCULATIONS", "CALCULATION_TYPE"), "1");
    EXPECT_EQ(stored("GRAPH_CALCULATIONS", "Z_LOGSLOPE"), "7");

    open();
    EXPECT_EQ(list("cmbSerial_Port").currentText(), "USB 12");
}

TEST_F(ConfigWindow, ClosingDropsEveryEdit)
{
    open();
    expect_password(true);
    // The lifted limit reaches Software_Settings at once, without OK, so closing has to put it
    // back.
    click("chkVT60LimitedButtonRates");
    EXPECT_FALSE(Software_Settings.limit_fast_rates);
    // Taken after the limit was lifted, so the comparison at the end shows that neither the edits
    // below nor the closing wrote to the file.
    const QByteArray before = read_file(Main_Ini_File());

    click("optLogger_Type3");
    press_node("OBtempdegF");
    click("optLang1");
    // A language click renames the main menu before OK, so closing has to turn it back to English.
    EXPECT_EQ(window->action(MenuItem::mnuFile_Top_Level).text(), "&Fichier");
    click("cmdExit_Form");

    EXPECT_EQ(window->action(MenuItem::mnuFile_Top_Level).text(), "&File");
    EXPECT_TRUE(Software_Settings.limit_fast_rates);
    EXPECT_FALSE(Software_Settings.fahrenheit());
    EXPECT_EQ(Software_Settings.reader_type, TYPE_VT61T);
    EXPECT_EQ(read_file(Main_Ini_File()), before);
    EXPECT_TRUE(is_available(MenuItem::mnuConfig));
}

TEST_F(ConfigWindow, StaysOpenWhenItCannotStore)
{
    open();
    const QByteArray before = read_file(Main_Ini_File());
    // This edit is pending through each failed OK below. Software_Settings must still say 12
    // months at the end, so no attempt may apply a part of the pages and then fail.
    list("cmb_Cal_Interval").setCurrentIndex(0);

    find<FolderList>().set_path(sandbox.path("gone"));
    messages.expect("You do not have write access");
    click("cmdOK_Form");

    // Every start empties this one.
    find<FolderList>().set_path(program_folder() + "/TEMP");
    messages.expect("This path is not allowed.");
    click("cmdOK_Form");

    click("cmdSet_Default_Logger_Location");
    QLineEdit& company = find<QLineEdit>("txtCompany_Name");
    company.clear();
    company.setFocus();
    QTest::keyClicks(&company, "Acme, Inc");
    EXPECT_EQ(company.text(), "Acme Inc") << "a comma is refused where it is typed, and the typing goes on";
    QTest::keyClick(&company, Qt::Key_Tab);
    QCoreApplication::processEvents(); // leaving the box says nothing

    // setText() puts the comma in without key presses, past the check made while typing, so OK has
    // to test the name again.
    company.setText("Acme, Inc"); // as a name stored earlier may be
    messages.expect("Invalid characters in Company name");
    click("cmdOK_Form");

    find<QLineEdit>("txtCompany_Name").setText("Acme");
    fill_the_disk();
    messages.expect("could not be saved");
    click("cmdOK_Form");

    EXPECT_TRUE(is_open());
    EXPECT_EQ(Software_Settings.cal_interval_months, 12);
    EXPECT_EQ(read_file(Main_Ini_File()), before);
}

TEST_F(ConfigWindow, TheFilePageRefusesTheReservedFolderAndOpensTheArchive)
{
    make_folder(program_folder() + "/HS");
    open();
    auto& folders = find<QTreeView>("Dir1");
    const QModelIndex chosen = folders.currentIndex();
    // match() looks among the siblings of the index it starts from and wraps round, so HS is
    // sought beside the folder shown at opening, not inside it. The wait runs the event loop until
    // the model lists HS, because front() needs a result that is not empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !folders.model()->match(chosen, Qt::DisplayRole, "HS").isEmpty(); }));
    messages.expect("This path is not allowed.");
    folders.setCurrentIndex(folders.model()->match(chosen, Qt::DisplayRole, "HS").front());
    QCoreApplication::processEvents();
    EXPECT_EQ(find<FolderList>().path(), default_logger_file_folder());

    // The body runs while the archive dialog is up: the configuration window must be hidden then,
    // and visible again when the click returns.
    dialogs.expect<frmBasicArchive>([](auto&) { EXPECT_FALSE(find_form<frmConfig>()->isVisible()); });
    click("cmdArchive");
    EXPECT_TRUE(find_form<frmConfig>()->isVisible());
}

TEST_F(ConfigWindow, AFolderThatHasGoneIsToldInTheLanguageInForce)
{
    // Started by hand, so that open() finds a window and skips start(): the two settings changed
    // below then meet the opening window as they are.
    ASSERT_TRUE(start());
    Software_Settings.language_offset = GERMAN;
    Software_Settings.logger_file_folder = sandbox.path("gone");
    messages.expect("\n\nPfad auf den Standardordner zurückgesetzt, " + default_logger_file_folder() + "\n\n");
    open();
    EXPECT_EQ(find<FolderList>().path(), default_logger_file_folder());
}

TEST_F(ConfigWindow, OnlyThePasswordLiftsTheRateLimit)
{
    configure("MAIN_CONFIG", "SERIAL_PORT", "3");
    open();
    expect_password(false);
    QTest::keyClick(&button("chkVT60LimitedButtonRates"), Qt::Key_Space);
    EXPECT_TRUE(button("chkVT60LimitedButtonRates").isChecked());

    click("optLogger_Type3");
    click("cmdOK_Form");
    EXPECT_EQ(stored("VT60_CONFIG", "VT6x_LIMIT_FAST_RATES"), "1");
    EXPECT_EQ(stored("MAIN_CONFIG", "LOGGER_TYPE"), "18");
    // Port 3 was configured above, but with this logger type OK stores 0.
    EXPECT_EQ(stored("MAIN_CONFIG", "SERIAL_PORT"), "0");
    EXPECT_TRUE(is_available(MenuItem::ButtonNetwork));
}

TEST_F(ConfigWindow, ATagReaderNeedsAPortThatOpens)
{
    // A pseudo-terminal of its own: the serial library locks a device by its name, so a shared one such as
    // /dev/ptmx fails whenever another test holds it.
    sim::Mk3Reader reader;
    // Ties port number 7 to the simulated reader's device. It is written before open() so that the
    // list can offer the port with 7 as its data.
    Write_Ini_String(config_folder() + "/ports.ini", "COM", "7", reader.port());
    open();
    EXPECT_FALSE(button("chkHeavy_Trace").isEnabled());
    click("optLogger_Type1");
    EXPECT_TRUE(button("chkHeavy_Trace").isEnabled());
    list("cmbSerial_Port").setCurrentText("Not Set");
    messages.expect("Serial Port Not Selected.");
    click("cmdOK_Form");

    open();
    list("cmbSerial_Port").setCurrentIndex(list("cmbSerial_Port").findData(7));
    click("cmdOK_Form");
    EXPECT_EQ(stored("MAIN_CONFIG", "SERIAL_PORT"), "7");
    EXPECT_TRUE(Is_Reader_Port_Open());
    EXPECT_TRUE(is_available(MenuItem::mnuRead_Tag));

    open();
    click("optLogger_Type2");
    click("cmdOK_Form");
    EXPECT_FALSE(Is_Reader_Port_Open());
}

TEST_F(ConfigWindow, OkKeepsEveryReaderTypeThatTheUserLeftAlone)
{
    sim::Mk3Reader reader; // Any pseudo-terminal serves: nothing is sent.
    Write_Ini_String(config_folder() + "/ports.ini", "COM", "7", reader.port());
    const struct {
        const char* stored;
        const char* button;
        const char* interface;
    } cases[] = {
        {"21", "optLogger_Type0", "VT450R Inductive Reader"}, // a Mk3 tag, and a family click that changes nothing
        {"12", "optLogger_Type2", "DS9490R - USB"},
        {"7", "optLogger_Type1", "KPX-COM Interface"},
    };
    for (const auto& [stored_type, button_name, interface] : cases) {
        SCOPED_TRACE(stored_type);
        configure("MAIN_CONFIG", "LOGGER_TYPE", stored_type);
        configure("MAIN_CONFIG", "SERIAL_PORT", "7");
        configure("ONEWIRE", "PORT", "7");
        // open() starts the program in the first round alone, so from the second round on the new
        // ini values have to be loaded by hand.
        Load_Config();
        open();
        EXPECT_TRUE(button(button_name).isChecked());
        EXPECT_EQ(list("cmbReaderType").currentText(), interface);
        // A click on the family already checked must not replace the exact type. The first case
        // has to keep 21, although the same button stores 1 when it is reached from another
        // family, as the next test shows.
        click(button_name);
        click("cmdOK_Form");
        EXPECT_EQ(stored("MAIN_CONFIG", "LOGGER_TYPE"), stored_type);
    }
}

TEST_F(ConfigWindow, TheMk3ReaderIsChosenWithItsPort)
{
    sim::Mk3Reader reader; // Any pseudo-terminal serves: nothing is sent.
    Write_Ini_String(config_folder() + "/ports.ini", "COM", "7", reader.port());
    open();
    click("optLogger_Type3");
    click("optLogger_Type0");
    EXPECT_EQ(button("optLogger_Type0").text(), "VT45x Mk3");
    EXPECT_EQ(list("cmbReaderType").currentText(), "VT450R Inductive Reader");
    list("cmbSerial_Port").setCurrentIndex(list("cmbSerial_Port").findData(7));
    click("cmdOK_Form");

    EXPECT_EQ(stored("MAIN_CONFIG", "LOGGER_TYPE"), "1");
    EXPECT_EQ(stored("MAIN_CONFIG", "SERIAL_PORT"), "7");
    EXPECT_TRUE(Is_Reader_Port_Open());
    EXPECT_TRUE(is_available(MenuItem::mnuRead_Tag));

    open();
    EXPECT_TRUE(button("optLogger_Type0").isChecked());
    EXPECT_EQ(list("cmbSerial_Port").currentData().toInt(), 7);

    // Readings are never compensated for an enclosure, so its frame stays out of sight with "None" chosen.
    EXPECT_TRUE(find<QWidget>("fraVT60enclosures").isHidden());
    EXPECT_TRUE(button("optVT60enclosure").isChecked());
    messages.expect("does not correct them for a protective enclosure");
    click("cmdVT60enclosureHelp");
}

TEST_F(ConfigWindow, TemperaturesShowInTheChosenUnitAndAreStoredInCelsius)
{
    open();
    press_node("OBtempdegF");
    // 134 °C is shown as 134 * 9 / 5 + 32 = 273.2 °F, and must come back as 134 in DEGC after OK.
    EXPECT_EQ(node_text("TXtat_temperature"), "273.2");
    EXPECT_EQ(node_text("tat_temptitle"), "Required Temperature (°F)");

    EXPECT_FALSE(edit_node("TXRefTemp", "212"));
    // The reference temperature can be edited once this node is pressed. The typed 212 °F is then
    // stored as (212 - 32) * 5 / 9 = 100 °C.
    press_node("OBcalcCustom");
    EXPECT_TRUE(edit_node("TXRefTemp", "212"));
    click("cmdOK_Form");

    EXPECT_EQ(stored("GRAPH_CALCULATIONS", "REFERENCE_DEGC"), "100");
    EXPECT_EQ(stored("GRAPH_CALCULATIONS2", "DEGC"), "134");
    EXPECT_EQ(stored("HORZ_LINE_CONFIG", "HOR_LINE_A_VALUE"), "8");
    EXPECT_EQ(stored("MAIN_CONFIG", "GRAPH_SCALE_MAX"), "66");
}

TEST_F(ConfigWindow, TheTreeKeepsOnlyValidEdits)
{
    open();
    EXPECT_FALSE(edit_node("HOrzLine_LineA_Value", "5"));
    press_node("HOrzLine_enableA");
    press_node("OBcalcCustom");

    // The rows run in order and build on each other, so a refused entry can fall back on what an
    // earlier row left: 0.4 leaves the 2 that 2.5 became, and an empty value leaves the 1.12 made
    // from 1.125. A comment of 34 characters is cut to 32. A row without a warning has a null
    // pointer there, and no message is queued for it.
    const struct {
        const char *key, *typed, *kept, *warning;
    } cases[] = {
        {"TXmkt_energy", "125", "125"},
        {"TXmkt_energy", "130", "125", "Value limited from 42 to 125"},
        {"TXmkt_energy", "x", "125", "must be a numeric value."},
        {"TXtat_time", "2.5", "2"},
        {"TXtat_time", "0.4", "2", "Out of Range"},
        {"TXzSlope", "0.04", "10", "Out of Range"},
        {"HOrzLine_LineA_Value", "1.125", "1.12"},
        {"HOrzLine_LineA_Value", "", "1.12", "Must be a numeric value"},
        {"HOrzLine_LineB_Comment", "1234567890123456789012345678901234", "12345678901234567890123456789012"},
        {"HOrzLine_LineB_Comment", "  Door ", "Door"},
        {"TXCalcUnits", "C", "C "},
    };
    for (const auto& test : cases) {
        if (test.warning)
            messages.expect(test.warning);
        ASSERT_TRUE(edit_node(test.key, test.typed)) << test.key;
        EXPECT_EQ(node_text(test.key), test.kept) << test.key;
    }
}

TEST_F(ConfigWindow, APasscodeIsTypedTwiceAndNeverShown)
{
    open();
    // Queues the questions of one attempt in the order they come. An empty second means that the
    // repeat is not asked for, as when the first entry is refused.
    const auto enter = [this](const QString& first, const QString& second) {
        messages.expect("Do you wish to continue?", Answer::Yes);
        messages.expect_input("Enter the required Pass-Code.", first);
        if (!second.isEmpty())
            messages.expect_input("again", second);
    };
    // The minus sign makes this attempt fail. The third fails because its two entries differ, and
    // must leave the code from the second in place.
    enter("-24681357", {});
    messages.expect("Only digits");
    enter("24681357", "24681357");
    enter("111", "112");
    messages.expect("Pass-Code not changed.");
    for (int attempt = 0; attempt < 3; ++attempt)
        click("lblPassCode");
    click("cmdOK_Form");

    EXPECT_EQ(Software_Settings.tag_passcode, 24681357);
    EXPECT_FALSE((read_file(Main_Ini_File()) + read_file(log_file_path())).contains("24681357"));
    for (const TextRequest& request : messages.text_requests)
        EXPECT_TRUE(request.masked && !request.prompt.contains("591726384"));
}

TEST_F(ConfigWindow, SecurityChangesNeedThePasswordAndAreStoredAtOnce)
{
    open();
    EXPECT_FALSE(button("optPassword_Level0").isEnabled());
    expect_password(true);
    messages.expect("Password now required");
    click("cmdEnable_Security");

    expect_password(false);
    messages.expect("No changes made.");
    click("optPassword_Level0");
    EXPECT_TRUE(button("optPassword_Level1").isChecked());

    fill_the_disk();
    expect_password(true);
    messages.expect("could not be saved");
    click("cmdDisable_Security");
    // Still enabled, because a failed write must leave security switched on.
    EXPECT_TRUE(button("cmdDisable_Security").isEnabled());
    set_file_fault_hook({});

    click("cmdExit_Form");
    EXPECT_EQ(Get_Security_Level(), SECURITY_CONFIGURATION_AND_ISSUE);
    // With security on, the menu itself asks for the password. choose() is called directly because
    // open() would fail the test when the window does not appear.
    expect_password(false);
    messages.expect("Operation Cancelled.");
    choose(MenuItem::mnuConfig);
    EXPECT_FALSE(is_open());
}

using ResourcesWindow = MainWindowTest;

TEST_F(ResourcesWindow, DescribesThisInstallationAndOpensItsSettings)
{
    ASSERT_TRUE(start());
    QUrl opened;
    // Catches the address in place of the desktop. The lambda refers to the local variable opened,
    // so the previous opener must be put back before the test ends.
    const UrlOpener previous = set_url_opener([&opened](const QUrl& url) {
        opened = url;
        return true;
    });
    dialogs.expect<frmResources>([](frmResources& dialog) {
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            texts.append(label->text());
        EXPECT_THAT(texts, testing::IsSupersetOf({"United Kingdom", "Char46 [ .]", "4.0.4"}));
        EXPECT_FALSE(texts.contains("N/A"));
        dialog.findChild<QAbstractButton*>("cmdOpenIniConfigFile")->click();
        EXPECT_FALSE(dialog.is_loaded());
    });
    choose(MenuItem::mnuResources);
    set_url_opener(previous);
    EXPECT_EQ(opened.toLocalFile(), Main_Ini_File());
}

} // namespace
} // namespace zento::test
