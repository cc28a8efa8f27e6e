/*
 * Checks the language files as data and the lookups that serve them. The first tests load both the
 * built-in and the installed files and compare the languages with each other. The others set
 * Software_Settings.language_offset or change a file on disk, then expect the very next lookup to
 * follow without any reload call.
 */
#include "app/core/ini_values.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest-spi.h>

#include <set>

namespace zento::test {
namespace {

using Texts = SandboxTest;

/// Each text's name, followed by the place holders in it.
std::set<std::string> outline(const QString& path)
{
    const IniFile file = IniFile::load(path);
    EXPECT_FALSE(file.is_damaged()) << path.toStdString();
    std::set<std::string> names;
    for (const QString& section : file.sections()) {
        for (const QString& key : file.keys(section)) {
            const QString name = section + '.' + key;
            // Dereferenced without a check because the key was just listed by the same file.
            const QString text = *file.value(section, key);
            EXPECT_FALSE(text.isEmpty()) << name.toStdString() << " in " << path.toStdString();
            names.insert(name.toStdString());
            // Each place holder becomes an entry of its own: a text "%1 of %2" named A.B yields
            // "A.B", "A.B %1" and "A.B %2". Their order and repeats do not count, so a translation
            // may rearrange them.
            for (const QRegularExpressionMatch& holder : QRegularExpression("%[1-9]").globalMatch(text))
                names.insert((name + ' ' + holder.captured()).toStdString());
        }
    }
    return names;
}

TEST_F(Texts, AllFiveLanguagesHoldTheSameTexts)
{
    for (const QString& path : {QString(":/strings/%1.ini"), installed_data_folder() + "/lang/Zento_%1_4_0_4.ini"}) {
        const std::set<std::string> english = outline(path.arg("eng"));
        // Two empty sets would compare as equal, so an unreadable English file has to stop the
        // test here.
        ASSERT_FALSE(english.empty());
        for (const Language& language : languages) {
            std::vector<std::string> differences;
            // Needs sorted ranges, which std::set provides. The result names what only one side
            // has, whether a text or a place holder.
            std::ranges::set_symmetric_difference(english, outline(path.arg(language.code)),
                                                  std::back_inserter(differences));
            EXPECT_THAT(differences, testing::IsEmpty()) << language.name;
        }
    }
}

TEST_F(Texts, GermanSaysTagOnlyForADay)
{
    // The loggers that English calls tags are Transponder in German, where "Tag" reads as a day.
    static const QRegularExpression tag("\\bTag\\b");
    // The word boundaries in the pattern let "Tage" and "Transponder" pass; only the word "Tag" by
    // itself is caught.
    for (const QString& path : {QString(":/strings/%1.ini"), installed_data_folder() + "/lang/Zento_%1_4_0_4.ini"}) {
        const IniFile english = IniFile::load(path.arg("eng"));
        const IniFile german = IniFile::load(path.arg("ger"));
        for (const QString& section : german.sections()) {
            for (const QString& key : german.keys(section)) {
                // A key that English lacks counts as not being about a day, so "Tag" is refused
                // there.
                const bool a_day = english.value(section, key).value_or("").contains("Day", Qt::CaseInsensitive);
                EXPECT_TRUE(a_day || !german.value(section, key)->contains(tag)) << (section + '.' + key).toStdString();
            }
        }
    }
}

TEST_F(Texts, FollowTheLanguageAtOnce)
{
    for (const Language& language : languages) {
        Software_Settings.language_offset = language.offset;
        EXPECT_EQ(language_text("ZYNTRA_CONFIG", "BUTTON_TYPE"), "0");
        EXPECT_EQ(language_text("LANG", "VERSION"), "4.0.4");
    }
    Software_Settings.language_offset = GERMAN;
    EXPECT_EQ(resource_text(1021), " Tage");
    // A limit of 4 leaves three characters, as with the INI reads.
    EXPECT_EQ(language_text("TIME", "Years", 4), "Jah");

    // No language has this offset, so the texts and the file path fall back to English.
    Software_Settings.language_offset = 2000;
    EXPECT_EQ(resource_text(1021), " Days");
    EXPECT_TRUE(Get_Language_Ini_Path().endsWith("/Orvik/Zento/Lang/Zento_eng_4_0_4.ini"));
    EXPECT_EQ(graph_engine_lang_dll(), "");
}

TEST_F(Texts, AMissingTextFailsATest)
{
    QString text;
    // The lookup itself reports a test failure, which this macro catches and matches by its text.
    // Its non-fatal form may use local variables, so the returned "?" can be checked afterwards.
    EXPECT_NONFATAL_FAILURE(text = language_text("TIME", "Fortnights"), "TIME.Fortnights");
    EXPECT_EQ(text, "?");
    EXPECT_NONFATAL_FAILURE(resource_text(7), "Missing text 7");
}

TEST_F(Texts, InstallingRenewsAnOutdatedFileAndKeepsItsSetting)
{
    QDir(program_folder() + "/Lang").removeRecursively();
    // Leaves a file with this one setting and no version or texts, which counts as outdated.
    // Installing must fill in the texts and carry the setting over.
    Write_Ini_String(Get_Language_Ini_Path(), "ZYNTRA_CONFIG", "BUTTON_TYPE", "1");
    ASSERT_TRUE(install_language_files());
    EXPECT_EQ(QDir(program_folder() + "/Lang").entryList(QDir::Files).size(), 5);
    EXPECT_EQ(language_text("TIME", "Years"), "Years");
    EXPECT_EQ(language_text("ZYNTRA_CONFIG", "BUTTON_TYPE"), "1");

    // The file is up to date now, so a second install must leave a text edited by hand alone.
    Write_Ini_String(Get_Language_Ini_Path(), "TIME", "Years", "Yrs");
    ASSERT_TRUE(install_language_files());
    EXPECT_EQ(language_text("TIME", "Years"), "Yrs");
}

TEST_F(Texts, ALanguageFileReplacedOrLinkedIsReadAfresh)
{
    const QString path = Get_Language_Ini_Path();
    EXPECT_EQ(language_text("TIME", "Years"), "Years");
    ASSERT_TRUE(Write_Ini_String(path, "TIME", "Years", "Yrs"));
    EXPECT_EQ(language_text("TIME", "Years"), "Yrs");

    const QString target = path + ".target";
    ASSERT_TRUE(QFile::rename(path, target));
    ASSERT_TRUE(QFile::link(target, path));
    EXPECT_EQ(language_text("TIME", "Years"), "Yrs");
    // Written through the target's own path, so the lookup must notice a change behind the link.
    ASSERT_TRUE(Write_Ini_String(target, "TIME", "Years", "Jahre"));
    EXPECT_EQ(language_text("TIME", "Years"), "Jahre");
}

} // namespace
} // namespace zento::test
