/*
 * Types and pastes into an entry box for names, and counts the signals by which it refuses input.
 */
#include "controls/channel_setup/entry_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zento::test {
namespace {

TEST(EntryBox, ALoggerNameTakesCapitalsAndRefusesWhatItCannotHold)
{
    channel_setup::EntryBox box(channel_setup::EntryBox::Keys::Name);
    box.limit_length(12);
    const QSignalSpy refused(&box, &QLineEdit::inputRejected);

    QTest::keyClicks(&box, "St");
    // Sent as an event of its own because keyClicks is given plain characters here; the letters
    // typed after it must still arrive.
    QKeyEvent accent(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, "é");
    QCoreApplication::sendEvent(&box, &accent);
    QTest::keyClicks(&box, "rile");
    EXPECT_EQ(box.text(), "STRILE");
    EXPECT_EQ(refused.count(), 1) << "the accent was refused where it was typed, not dropped unsaid";

    box.clear();
    QApplication::clipboard()->setText("Stérile Ø");
    box.paste();
    EXPECT_EQ(box.text(), "") << "a paste that the logger cannot hold goes in whole or not at all";
    // The spy counts from the start of the test: one refusal for the typed accent and one for the
    // paste.
    EXPECT_EQ(refused.count(), 2);
    QApplication::clipboard()->setText("cold room 4");
    box.paste();
    EXPECT_EQ(box.text(), "COLD ROOM 4") << "shown as the logger will hold it";
}

} // namespace
} // namespace zento::test
