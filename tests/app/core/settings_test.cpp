/*
 * Drives the settings code through a real INI file: a test plants text with put() or write_file(),
 * loads it, then checks both the fields of the global Software_Settings and the text left in the
 * file. Saving is checked the other way round, from field to stored text. The settings object, the
 * default QLocale and the file fault hook are shared by the whole process, so a test sets what it
 * depends on before it loads or saves. Some later tests leave the settings object aside and check
 * the plain INI reads beneath it.
 */
#include "app/core/ini_values.h"
#include "app/core/locale_info.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/mutator.h"
#include "tests/support/sandbox.h"

#include <QFile>
#include <QLocale>

#include <cerrno>

namespace zento::test {
namespace {

class Settings : public SandboxTest {
protected:
    // Has to return void, because ASSERT_TRUE leaves the enclosing function with a bare return. A
    // failed write therefore ends put() but not the test that called it.
    static void put(const QString& section, const QString& key, const QString& value)
    {
        ASSERT_TRUE(Write_Ini_String(Main_Ini_File(), section, key, value));
    }
    static QString stored(const QString& section, const QString& key)
    {
        return Read_Ini_String(Main_Ini_File(), section, key);
    }
    // Makes one kind of file operation fail with EIO, while 0 lets the others through. The hook
    // stays in place until another replaces it.
    static void fail_on(FileOperation failing)
    {
        set_file_fault_hook(
            [failing](FileOperation operation, const QString&) { return operation == failing ? EIO : 0; });
    }

    // A reference, not a copy: a field changed here is what Save_Config() writes, and a load shows
    // up here at once.
    SOFTWARE_SETTINGS& settings = Software_Settings;
};

TEST_F(Settings, AFirstStartWritesTheDefaultsInTheStartLanguage)
{
    // Written before Init_Config(), which takes the first language from it.
    Write_Ini_String(program_folder() + "/Lang/Zento_start.ini", "START_LANG", "LANG", "9000");
    ASSERT_TRUE(Init_Config());

    EXPECT_EQ(settings.language_offset, GERMAN);
    EXPECT_EQ(settings.reader_type, TYPE_VT61T);
    EXPECT_EQ(settings.tag_passcode, 591726384);
    EXPECT_EQ(stored("MAIN_CONFIG", "TRACE_COLOR"), "16711680");
    EXPECT_EQ(stored("MAIN_CONFIG", "GRAPH_SHOW_AE"), "1");
    EXPECT_EQ(stored("CONFIG", "DEFAULT_FILE_PERIOD"), "120");
    EXPECT_EQ(stored("GRAPH_CALCULATIONS", "REFERENCE_DEGC"), "121.11");
    EXPECT_EQ(stored("GRAPH_CALCULATIONS", "UNITS"), "??");

    const QByteArray file = read_file(Main_Ini_File());
    EXPECT_EQ(file.count("KF=?"), 15);
    // The passcode is in use by now, yet its plain digits must not appear in the file.
    EXPECT_FALSE(file.contains("591726384"));
}

TEST_F(Settings, WithoutAStartLanguageAFirstStartSpeaksTheDesktopsLanguage)
{
    // The country part does not matter, so pt_BR gives PORTUGUESE; a language without texts, such
    // as ja_JP, falls back to ENGLISH.
    const std::pair<const char*, int> cases[] = {{"de_AT", GERMAN},     {"fr_CA", FRENCH},  {"nl_BE", DUTCH},
                                                 {"pt_BR", PORTUGUESE}, {"en_US", ENGLISH}, {"ja_JP", ENGLISH}};
    for (const auto& [locale, language] : cases) {
        QLocale::setDefault(QLocale(locale));
        remember_user_locale();
        // Makes each pass a first start again; otherwise the file of the pass before could supply
        // its language.
        QFile::remove(Main_Ini_File());
        ASSERT_TRUE(Init_Config());
        EXPECT_EQ(settings.language_offset, language) << locale;
    }
}

TEST_F(Settings, OddValuesAreLimitedOrReplaced)
{
    using S = SOFTWARE_SETTINGS;
    const struct {
        const char *section, *key, *text;
        int S::*field;
        int loaded;
        // The text in the file after loading. A limited value keeps what the user typed, so "25"
        // loads as 16 and stays "25", whereas "x" and the port "300" are replaced in the file as
        // well.
        const char* rewritten;
    } cases[] = {
        {"MAIN_CONFIG", "SERIAL_PORT", "25", &S::serial_port, 16, "25"},
        {"MAIN_CONFIG", "SERIAL_PORT", "-3", &S::serial_port, 0, "-3"},
        {"MAIN_CONFIG", "SERIAL_PORT", "x", &S::serial_port, 1, "1"},
        {"MAIN_CONFIG", "TRACE_WIDTH", "14", &S::trace_width, 10, "14"},
        {"MAIN_CONFIG", "TEMPERATURE_SCALE", "2", &S::temperature_scale, 0, "2"},
        {"MAIN_CONFIG", "GRAPH_SCALE_MAX", "84.5", &S::graph_scale_max, 84, "84.5"},
        {"VT60_CONFIG", "VT60_CORRECTION", "62", &S::enclosure_correction, 0, "62"},
        {"VT60_CONFIG", "VT60_CORRECTION", "63", &S::enclosure_correction, 63, "63"},
        {"CONFIG", "DEFAULT_FILE_PERIOD", "0", &S::default_file_period, 1, "0"},
        {"ONEWIRE", "ADAPTER", "0", &S::onewire_adapter, 6, "0"},
        {"ONEWIRE", "PORT", "300", &S::onewire_port, 1, "1"},
    };
    for (const auto& test : cases) {
        put(test.section, test.key, test.text);
        Load_Config();
        EXPECT_EQ(settings.*test.field, test.loaded) << test.key << '=' << test.text;
        EXPECT_EQ(stored(test.section, test.key), test.rewritten) << test.key;
    }

    // Two kinds of fallback: the constant is corrected in the file itself, but a folder that does
    // not exist is replaced only in memory and its path stays stored.
    put("MAIN_CONFIG", "MKT_ACTIVATION_ENERGY_CONSTANT", "30");
    put("MAIN_CONFIG", "LOGGER_FILE_PATH", "/no/such/folder");
    Load_Config();
    EXPECT_EQ(stored("MAIN_CONFIG", "MKT_ACTIVATION_ENERGY_CONSTANT"), "83.144");
    EXPECT_EQ(settings.logger_file_folder, default_logger_file_folder());
    EXPECT_EQ(stored("MAIN_CONFIG", "LOGGER_FILE_PATH"), "/no/such/folder");
}

TEST_F(Settings, SurviveAChangeOfLocale)
{
    QLocale::setDefault(QLocale::German);
    settings.company_name.clear();
    settings.hor_line_a_comment = "Kühlraum, oben";
    ASSERT_TRUE(Save_Config());
    // The number was saved with a German decimal comma, which the load under the English locale
    // below must still read as 121.11.
    EXPECT_EQ(stored("GRAPH_CALCULATIONS", "REFERENCE_DEGC"), "121,11");

    QLocale::setDefault(QLocale::English);
    // Both fields are moved away from the expected values, so only the load can bring them back.
    settings.limit_fast_rates = false;
    settings.hor_line_a_comment.clear();
    ASSERT_TRUE(Load_Config());
    EXPECT_EQ(settings.lethality_reference_degc, 121.11F);
    EXPECT_EQ(settings.hor_line_a_comment, "Kühlraum, oben");
    EXPECT_EQ(settings.company_name.trimmed(), "");
    EXPECT_TRUE(settings.limit_fast_rates);
}

TEST_F(Settings, TheStoredPasscodeChangesOnlyOnRequestAndIsProtected)
{
    put("MAIN_CONFIG", "PASSCODE", "12344321");
    Load_Config();
    // A changed field alone must not reach the file: Save_Config() without an argument keeps the
    // stored passcode, and only the call with one replaces it. The first save also turns the plain
    // digits into a form that does not show them.
    settings.tag_passcode = 5;
    ASSERT_TRUE(Save_Config());
    EXPECT_FALSE(read_file(Main_Ini_File()).contains("12344321"));
    Load_Config();
    EXPECT_EQ(settings.tag_passcode, 12344321);

    ASSERT_TRUE(Save_Config(777));
    Load_Config();
    EXPECT_EQ(settings.tag_passcode, 777);
}

TEST_F(Settings, APasscodeFromAnotherComputerStaysStored)
{
    put("MAIN_CONFIG", "PASSCODE", "AQAAANCMnd8=");
    Load_Config();
    ASSERT_TRUE(Save_Config());
    // The factory passcode stands in only in memory. Saving must not write it over the text that
    // could not be read.
    EXPECT_EQ(settings.tag_passcode, factory_passcode());
    EXPECT_EQ(stored("MAIN_CONFIG", "PASSCODE"), "AQAAANCMnd8=");
    EXPECT_TRUE(read_file(log_file_path()).contains("pass-code cannot be read"));
}

TEST_F(Settings, FileFaultsAreReturnedAndLeaveTheFileAlone)
{
    put("MAIN_CONFIG", "CAL_INTERVAL", "6");
    const QByteArray before = read_file(Main_Ini_File());

    fail_on(FileOperation::Write);
    // Loading also writes to the file, so a write fault makes it return false although the values
    // themselves were read, as the 6 shows.
    EXPECT_FALSE(Load_Config());
    EXPECT_EQ(settings.cal_interval_months, 6);
    EXPECT_FALSE(Save_Config());

    fail_on(FileOperation::Read);
    EXPECT_FALSE(Load_Config());
    EXPECT_EQ(settings.cal_interval_months, 12);
    EXPECT_FALSE(Save_Config());

    // Lifted first, so that the fault cannot reach the read that compares the file.
    set_file_fault_hook({});
    EXPECT_EQ(read_file(Main_Ini_File()), before);
}

TEST_F(Settings, ALineFromAnEditorOfAnotherEncodingGarblesNoOtherOnTheNextSave)
{
    make_folder(config_folder());
    // The first value is UTF-8, the second has the single byte FC for ü, which is not valid UTF-8.
    // The encoding must be judged line by line: one choice for the whole file would garble one of
    // them. After the save both are UTF-8, FC having become C3 BC.
    write_file(Main_Ini_File(), "[MAIN_CONFIG]\nCOMPANY_NAME=K\xC3\xBChlhaus S\xC3\xA3o Paulo\n"
                                "[HORZ_LINE_CONFIG]\nHOR_LINE_A_COMMENT=Tiefk\xFChlgrenze\n");
    ASSERT_TRUE(Load_Config());
    EXPECT_EQ(settings.company_name, "Kühlhaus São Paulo");
    EXPECT_EQ(settings.hor_line_a_comment, "Tiefkühlgrenze");

    ASSERT_TRUE(Save_Config());
    const QByteArray saved = read_file(Main_Ini_File());
    EXPECT_TRUE(saved.contains("COMPANY_NAME=K\xC3\xBChlhaus S\xC3\xA3o Paulo"));
    EXPECT_TRUE(saved.contains("HOR_LINE_A_COMMENT=Tiefk\xC3\xBChlgrenze"));
}

TEST_F(Settings, MissingValuesReadAsAQuestionMark)
{
    EXPECT_EQ(stored("A", "B"), "?");
    EXPECT_TRUE(read_file(log_file_path()).contains(" ***    file missing, file = /"));
    // An empty value reads the same as a missing one.
    put("A", "B", "");
    EXPECT_EQ(stored("A", "B"), "?");
    put("A", "B", "-12.7 mm");
    // The limit counts a closing terminator, as a C buffer would, so 4 leaves three characters.
    // The number read below drops the sign and stops at the decimal point.
    EXPECT_EQ(Read_Ini_String(Main_Ini_File(), "A", "B", 4), "-12");
    EXPECT_EQ(Read_Ini_Number(Main_Ini_File(), "A", "B"), 12);
}

TEST_F(Settings, AValueIsReadAfreshOnceItsFileIsReplaced)
{
    put("A", "B", "1");
    EXPECT_EQ(stored("A", "B"), "1");
    write_file(Main_Ini_File(), "[A]\r\nB=2\r\n");
    EXPECT_EQ(stored("A", "B"), "2");

    const QString target = Main_Ini_File() + ".target";
    write_file(target, "[A]\r\nB=3\r\n");
    remove_file(Main_Ini_File());
    ASSERT_TRUE(QFile::link(target, Main_Ini_File()));
    EXPECT_EQ(stored("A", "B"), "3");
    // Only the target changes here, not the link, so noticing a new file has to follow the link.
    write_file(target, "[A]\r\nB=4\r\n");
    EXPECT_EQ(stored("A", "B"), "4");
}

TEST_F(Settings, ADamagedFileStillGivesALanguageAndItsTexts)
{
    ASSERT_TRUE(Init_Config());
    const QByteArray sound = read_file(Main_Ini_File());
    Mutator mutator(2);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        QByteArray damaged;
        // Every round starts from the sound copy, so damage does not pile up. About one line in
        // four is mutated.
        for (const QByteArray& line : sound.split('\n'))
            damaged += (mutator.one_in(4) ? mutator.mutated(line) : line) + '\n';
        write_file(Main_Ini_File(), damaged);

        EXPECT_TRUE(Init_Config());
        EXPECT_NE(language_text("FILE_OPEN", "APPLY_FILTER"), missing_value);
    }
}

} // namespace
} // namespace zento::test
