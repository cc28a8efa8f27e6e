/*
 * Types into line edits key by key and checks which characters the numeric and the alphanumeric
 * filter let through.
 */
#include "app/core/windows/key_filters.h"
#include "tests/support/printing.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zento::test {
namespace {

TEST(KeyFilters, ANumericBoxStaysWithinItsRange)
{
    // Each key is judged by the text it would lead to: of "176" the 7 is refused, as 17 exceeds
    // 16, and the 6 then makes 16. A single 9 is kept even where 5 is the highest.
    const struct {
        double lowest, highest;
        bool decimals;
        const char *typed, *kept;
    } cases[] = {
        {1, 16, false, "176", "16"},   {1, 5, false, "9", "9"},      {-40, 85, true, "-1.5.x2-", "-1.52"},
        {0, 99, false, "1.5", "15"},   {-40, 85, true, "-41", "-4"}, {0, 1, true, "0.5", "0.5"},
        {-40, 85, true, "-.5", "-.5"}, {0, 1, true, ".5", ".5"},
    };
    QLineEdit box;
    for (const auto& test : cases) {
        box.clear();
        filter_numeric_keys(box, test.lowest, test.highest, test.decimals);
        QTest::keyClicks(&box, test.typed);
        EXPECT_EQ(box.text(), test.kept) << test.typed;
    }

    // The box still holds ".5", so the new point is accepted only if the filter counts the
    // selected text as replaced.
    box.selectAll();
    QTest::keyClicks(&box, ".2");
    EXPECT_EQ(box.text(), ".2");

    box.selectAll();
    QTest::keyClicks(&box, "-");
    EXPECT_EQ(box.text(), "-");
}

TEST(KeyFilters, AnAlphanumericBoxDropsPunctuation)
{
    QLineEdit box;
    filter_alphanumeric_keys(box);
    QTest::keyClicks(&box, "Lot 7, 'b'x");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "Lot 7 b");
}

} // namespace
} // namespace zento::test
