/*
 * Collects the main window and the configuration window in each language but the first and fails
 * on English left in them.
 */
#include "tests/app/shell/languages_test.h"

namespace zento::test {
namespace {

// The first entry is the English that the others are measured against.
INSTANTIATE_TEST_SUITE_P(, Languages, testing::ValuesIn(languages.begin() + 1, languages.end()),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.name; });

TEST_P(Languages, TheMainWindowAndItsMenus)
{
    ASSERT_TRUE(start());
    collect(window.get());
    expect_no_english();
}

TEST_P(Languages, TheConfigurationWindow)
{
    ASSERT_TRUE(start());
    choose(MenuItem::mnuConfig);
    collect(find_form<frmConfig>());
    expect_no_english();
}

} // namespace
} // namespace zento::test
