/*
 * Checks the tips that explain why a box refuses input, with real key presses and a real change of
 * focus.
 */
#include "app/core/windows/refusal_tip.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace zento::test {
namespace {

TEST(RefusalTip, ABoxSaysWhyItTookNoMore)
{
    QLineEdit box;
    box.setMaxLength(4);
    box.setValidator(new QRegularExpressionValidator(QRegularExpression("[^,]*"), &box));
    explain_refusals(box, "No commas");
    box.show();

    // The comma fails the validator and gives the reason set for the box. Below, c and d still
    // fit, and e is the fifth character, so the tip changes to the one about length.
    QTest::keyClicks(&box, "ab,");
    EXPECT_EQ(box.text(), "ab");
    EXPECT_EQ(QToolTip::text(), "No commas");
    QTest::keyClicks(&box, "cdef");
    EXPECT_EQ(box.text(), "abcd");
    EXPECT_EQ(QToolTip::text(), holds_at_most_text(4));
    EXPECT_TRUE(QToolTip::text().contains('4'));
}

TEST(RefusalTip, AReasonGivenOnLeavingABoxOutlastsTheChangeOfFocus)
{
    QWidget window;
    auto* left = new QLineEdit(&window);
    auto* next = new QLineEdit(&window);
    next->move(0, 40);
    QObject::connect(left, &QLineEdit::editingFinished, left, [left] { show_reason(*left, "Put right"); });
    window.show();
    // Focus moves only within the active window, so without this editingFinished would not be sent
    // on leaving the box.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    left->setFocus();
    left->setText("x");

    next->setFocus(Qt::TabFocusReason);
    // The wait lets the events of the focus change run, any of which could still hide the tip.
    QTest::qWait(10);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Put right");
    QToolTip::hideText();
}

} // namespace
} // namespace zento::test
