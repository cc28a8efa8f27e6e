/*
 * Drives comments and horizontal lines on the graph through their dialogs, the popup menu and the
 * mouse, then checks the drawn scene against what the logger stores. The scene works in Fahrenheit
 * while the stored temperatures stay in Celsius, so expected values come in pairs such as 77 and
 * 25. A dialog's script and the messages it will raise are queued first, and the menu choice that
 * opens the dialog comes last. Scripts may refer to locals of the test because they run before
 * that choice returns.
 */
#include "app/core/settings.h"
#include "app/graph/windows/comment_windows.h"
#include "app/graph/windows/line_windows.h"
#include "app/loggers/shown_download.h"
#include "tests/app/graph/graph_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zento::test {
namespace {

using enum MenuItem;

// Replaces the whole text of the box without key events or a change of focus. The box name must
// match the object name, as findChild() gives null for an unknown one.
void type(QWidget& dialog, const QString& box, const QString& text)
{
    dialog.findChild<QLineEdit*>(box)->setText(text);
}

void click(QWidget& dialog, const QString& button)
{
    dialog.findChild<QPushButton*>(button)->click();
}

// Needs a filled list, as topLevelItem(0) is null in an empty tree.
void tick_first_row(QWidget& dialog)
{
    dialog.findChild<QTreeWidget*>()->topLevelItem(0)->setCheckState(0, Qt::Checked);
}

class AnnotationTest : public GraphTest {
protected:
    // One value for each of the five samples, in Celsius. In Fahrenheit they read 32, 50, 77, 86
    // and 104.
    AnnotationTest() : logger(add_sample_logger(TYPE_VT64TH, 5))
    {
        Software_Settings.temperature_scale = SCALE_FAHRENHEIT;
        values(1) = {0, 10, 25, 30, 40};
    }

    // The choice has to be set before the click, because the popup is answered while the click is
    // being handled.
    void choose(MenuItem item)
    {
        shell.popup_choice = item;
        QTest::mouseClick(&chart(), Qt::RightButton, {}, {300, 100});
    }

    // The entry counts from 0 in the channel box, so 0 is the first channel. The script copies its
    // arguments with [=] and is queued before choose() opens the dialog.
    void add_comment(int entry, const QString& text)
    {
        shell.dialogs.expect<frmGraphComments>([=](frmGraphComments& dialog) {
            dialog.findChild<QComboBox*>()->setCurrentIndex(entry);
            type(dialog, "txtNewComment", text);
            click(dialog, "cmdAddComment");
        });
        choose(mnuCommentSettings);
    }

    // The two references below are bound from this one, so it has to stay declared before them.
    Logger& logger;
    Graph_Information& temperature = logger.Graph_Info[0];
    Horizontal_Lines& lines = logger.HorzLine_Info.at(0);
};

// The comment starts at the middle reading: index 2 of five, three intervals after 08:00, with 25
// °C shown as 77. The spaces around the typed text go, but the bar inside it stays, although a bar
// also separates the two parts of a stored label position.
TEST_F(AnnotationTest, ACommentStartsMidwayAndIsStoredInCelsiusWhereverItIsMoved)
{
    show();
    add_comment(0, " Door | open ");
    EXPECT_EQ(scene().notes.at(0).text, "Door | open, 01/01/2024 08:03:00, 77");
    EXPECT_EQ(temperature.Comment1PositionY_DegC, 25);
    EXPECT_EQ(temperature.Comment1index, 1);

    shell.popup_choice = mnuCommentMovePointer;
    QTest::mouseClick(&chart(), Qt::LeftButton, {}, chart().note_label_rect(1).center());
    // The pointer follows the trace and not the height of the click. Halfway between 30 and 40 °C
    // it stores 35, whereas the clicked 40 °F would be about 4.4 °C.
    QTest::mouseClick(&chart(), Qt::LeftButton, {}, at(3.5, 40));
    EXPECT_NEAR(temperature.Comment1PositionY_DegC, 35, 0.1);

    shell.popup_choice = mnuCommentMoveText;
    QTest::mouseClick(&chart(), Qt::LeftButton, {}, chart().note_label_rect(1).center());
    QTest::mouseClick(&chart(), Qt::LeftButton, {}, at(1, 68));
    // The second part of the position is the height: 68 °F is stored as 20 °C. The tolerance
    // covers the step of one pixel.
    EXPECT_NEAR(temperature.Comment1LegendPositionXY_DegC.section('|', 1, 1).toDouble(), 20, 1);
    EXPECT_LE((chart().note_label_rect(1).center() - at(1, 68)).manhattanLength(), 4);
    EXPECT_EQ(temperature.Comment1, "Door | open");
    // The clicks that place a pointer or a label must not be taken for the drag that zooms.
    EXPECT_FALSE(window->GraphIsZoomed());
}

// Measuring is switched on before the move and off during it. Escape has to put the pointer back
// to 77 without also bringing back the cursors that went in the meantime.
TEST_F(AnnotationTest, GivingUpAPointerMoveUndoesNothingElse)
{
    show();
    add_comment(0, "Door");
    press(GraphCommand::Measure);
    shell.popup_choice = mnuCommentMovePointer;
    QTest::mouseClick(&chart(), Qt::LeftButton, {}, chart().note_label_rect(1).center());
    press(GraphCommand::Measure);
    move_to(at(3.5, 40));
    QTest::keyClick(&chart(), Qt::Key_Escape);
    EXPECT_EQ(scene().notes.at(0).point.y(), 77);
    EXPECT_TRUE(scene().cursors.empty());
}

TEST_F(AnnotationTest, AHumidityLabelIsNotConvertedAndHidingItsChannelKeepsIt)
{
    show();
    add_comment(1, "Damp");
    // Label 3 is the first comment of channel 2, since labels 1 and 2 belong to channel 1. The
    // last argument of at() picks the humidity axis, where 80 is stored as 80.
    drag(chart().note_label_rect(3).center(), at(1, 80, 1));
    // A copy, so that the comparison at the end shows whether hiding the channel or commenting on
    // another one changed the record.
    const Graph_Information moved = logger.Graph_Info[1];
    EXPECT_NEAR(moved.Comment1LegendPositionXY_DegC.section('|', 1, 1).toDouble(), 80, 2);

    press(channel_command(2));
    EXPECT_TRUE(scene().notes.empty());
    add_comment(0, "Other");
    press(channel_command(2));
    EXPECT_EQ(logger.Graph_Info[1], moved);
}

// The list opens the editor from its second click on Edit, so both scripts are queued before the
// menu choice. The first click comes with no row ticked and only earns a message.
TEST_F(AnnotationTest, TheCommentEditorKeepsThePointOnTheGraph)
{
    show();
    add_comment(0, "Door");
    shell.dialogs.expect<frmEditComment>([&](frmEditComment& list) {
        messages.expect("tick");
        click(list, "cmdEditSelected");
        tick_first_row(list);
        click(list, "cmdEditSelected");
    });
    shell.dialogs.expect<frmEditComment2>([&](frmEditComment2& editor) {
        // The refused date is replaced by that of the first reading: the next click complains
        // about the value alone, and the comment ends up at 08:01:00. The value typed last, 50 °F,
        // is stored as 10 °C.
        type(editor, "txtDateTime", "31/12/2023");
        messages.expect("Date precede graph start.");
        click(editor, "cmdOk");
        type(editor, "txtValue", "900");
        messages.expect("Value out of range.");
        click(editor, "cmdOk");
        type(editor, "txtValue", "50");
        click(editor, "cmdOk");
    });
    choose(mnuEditComment);
    EXPECT_EQ(scene().notes.at(0).text, "Door, 01/01/2024 08:01:00, 50");
    EXPECT_EQ(temperature.Comment1PositionY_DegC, 10);

    messages.expect("Confirm Delete", Answer::Cancel);
    choose(mnuClearAllComments);
    EXPECT_EQ(scene().notes.size(), 1U);
    messages.expect("Confirm Delete", Answer::Ok);
    choose(mnuClearAllComments);
    EXPECT_TRUE(scene().notes.empty());
}

// No answer means the box was cancelled and leaves the title alone, while an answer of blanks is
// trimmed to nothing and clears it.
TEST_F(AnnotationTest, CancelKeepsTheSubtitleAndAnEmptyAnswerClearsIt)
{
    shown_download().graph_title = "Batch 7";
    show();
    messages.expect_input("Sub Title", std::nullopt);
    choose(mnuGraphSubTitle);
    EXPECT_EQ(scene().subtitle, "Batch 7");
    messages.expect_input("Sub Title", " ");
    choose(mnuGraphSubTitle);
    EXPECT_EQ(shown_download().graph_title, "");
}

TEST_F(AnnotationTest, ALineTypedInFahrenheitIsStoredInCelsiusAndOutlivesTheAlarmLevels)
{
    show();
    shell.dialogs.expect<frmGraphHorzLine>([&](frmGraphHorzLine& dialog) {
        messages.expect("Please select an axis");
        click(dialog, "cmdAddHorzLine");
        dialog.findChild<QComboBox*>()->setCurrentIndex(0);
        // A text with two commas is no number in any notation. It must be reported on Add and not
        // when the focus leaves the box, or the message would swallow the keys meant for the
        // comment.
        type(dialog, "txtValue", "77,5,1");
        // Going on to the comment says nothing yet, so nothing takes the keys typed there.
        dialog.show();
        // Focus moves only within an active window, so without this the box would not lose its
        // focus and the check would prove nothing.
        QApplication::setActiveWindow(&dialog);
        auto* comment = dialog.findChild<QLineEdit*>("txtComment");
        dialog.findChild<QLineEdit*>("txtValue")->setFocus();
        comment->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(comment, "Lim");
        EXPECT_EQ(comment->text(), "Lim");
        messages.expect("must be a number");
        click(dialog, "cmdAddHorzLine");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("txtValue")->text(), "77,5,1") << "kept, to be put right";
        type(dialog, "txtValue", "77");
        type(dialog, "txtComment", "Limit");
        click(dialog, "cmdAddHorzLine");
    });
    choose(mnuAddHorzLine);
    EXPECT_EQ(lines.Horizontal_Line_A_Value, 25);

    for (const int channel : {2, 3, 4})
        press(channel_command(channel));
    // The typed line and the two alarm levels of the lone trace. Switching the alarm levels off
    // must take away two and leave the line.
    EXPECT_EQ(scene().levels.size(), 3U);
    press(GraphCommand::AlarmLevels);
    ASSERT_EQ(scene().levels.size(), 1U);
    EXPECT_EQ(scene().levels[0].label, "Limit [77] ");

    shell.dialogs.expect<frmEditHorzLine>([&](frmEditHorzLine& list) {
        tick_first_row(list);
        click(list, "cmdEditSelected");
        // The editor was confirmed unchanged, so 25 went to 77 and back without drifting.
        EXPECT_EQ(lines.Horizontal_Line_A_Value, 25);
        // Ticked again, so that the deletion does not depend on the tick outliving the edit.
        tick_first_row(list);
        click(list, "cmdDeleteSelected");
    });
    shell.dialogs.expect<frmEditHorzLine2>([](frmEditHorzLine2& editor) { click(editor, "cmdOk"); });
    choose(mnuEditHorzLine);
    EXPECT_EQ(lines.Horizontal_Line_A_Value, no_line);
    EXPECT_TRUE(scene().levels.empty());
}

TEST_F(AnnotationTest, ALineBeyondAFixedAxisIsRefusedAsItWouldNeverBeSeen)
{
    show();
    shell.dialogs.expect<frmGraphHorzLine>([&](frmGraphHorzLine& dialog) {
        auto* axes = dialog.findChild<QComboBox*>();
        axes->setCurrentIndex(axes->findText("%RH", Qt::MatchContains));
        // A failed ASSERT leaves this script only, not the test around it.
        ASSERT_GE(axes->currentIndex(), 0) << axes->itemText(0).toStdString();
        type(dialog, "txtValue", "150");
        messages.expect("This axis shows values from -10 to 110 only.");
        click(dialog, "cmdAddHorzLine");
        EXPECT_TRUE(dialog.isVisible());
        type(dialog, "txtValue", "95");
        click(dialog, "cmdAddHorzLine");
    });
    choose(mnuAddHorzLine);
    EXPECT_EQ(logger.HorzLine_Info.at(1).Horizontal_Line_A_Value, 95);
}

// The channel that counts is the one chosen when Add is clicked, so the comment goes to the second
// channel and the first stays empty.
TEST_F(AnnotationTest, ACommentKeepsItsTextWhenAnotherChannelIsChosen)
{
    show();
    shell.dialogs.expect<frmGraphComments>([&](frmGraphComments& dialog) {
        auto& channels = *dialog.findChild<QComboBox*>();
        channels.setCurrentIndex(0);
        type(dialog, "txtNewComment", "Door");
        channels.setCurrentIndex(1);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("txtNewComment")->text(), "Door");
        click(dialog, "cmdAddComment");
    });
    choose(mnuCommentSettings);
    EXPECT_TRUE(temperature.Comment1.isEmpty());
    EXPECT_EQ(logger.Graph_Info[1].Comment1, "Door");
}

// The scripts change the logger behind the open windows, so room that was there on opening is gone
// by the click. The two dialogs that refuse an entry stay open and have to be rejected here.
TEST_F(AnnotationTest, ASlotOrAxisThatGoesWhileItsWindowIsOpenIsReportedAndNothingIsWritten)
{
    show();
    shell.dialogs.expect<frmGraphComments>([&](frmGraphComments& dialog) {
        dialog.findChild<QComboBox*>()->setCurrentIndex(0);
        type(dialog, "txtNewComment", "Door");
        temperature.Comment1 = temperature.Comment2 = "Taken";
        temperature.Comment1index = temperature.Comment2index = 1;
        messages.expect("No space for new comment on this channel.");
        click(dialog, "cmdAddComment");
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    choose(mnuCommentSettings);
    EXPECT_EQ(temperature.Comment1, "Taken");

    shell.dialogs.expect<frmGraphHorzLine>([&](frmGraphHorzLine& dialog) {
        dialog.findChild<QComboBox*>()->setCurrentIndex(0);
        type(dialog, "txtValue", "5");
        lines.Horizontal_Line_A_Show_On_Graph = lines.Horizontal_Line_B_Show_On_Graph = true;
        lines.Horizontal_Line_A_Value = lines.Horizontal_Line_B_Value = 8;
        messages.expect("There is no room for another line on this axis.");
        click(dialog, "cmdAddHorzLine");
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    choose(mnuAddHorzLine);

    shell.dialogs.expect<frmEditHorzLine>([&](frmEditHorzLine& list) {
        tick_first_row(list);
        const auto kept = logger.HorzLine_Info;
        logger.HorzLine_Info.clear();
        messages.expect("No axis info");
        click(list, "cmdDeleteSelected");
        // Without its axis the list has nothing left to show, so it closes itself.
        EXPECT_FALSE(list.isVisible());
        logger.HorzLine_Info = kept;
    });
    choose(mnuEditHorzLine);
    EXPECT_TRUE(lines.Horizontal_Line_A_Show_On_Graph);
}

TEST_F(AnnotationTest, AnOldFileOffersNeitherCommentsNorLines)
{
    shown_download().data_in_file = true;
    logger.dB_Supports_Horizontal_Lines = false;
    lines.Horizontal_Line_A_Show_On_Graph = true; // Without a value.
    show();
    // The right click brings up the menu, after which the state of its items is checked.
    QTest::mouseClick(&chart(), Qt::RightButton, {}, {300, 100});
    for (const MenuItem item : {mnuGraphSubTitle, mnuCommentSettings, mnuAddHorzLine, mnuEditHorzLine})
        EXPECT_FALSE(shell.action(item).isEnabled());
    EXPECT_TRUE(scene().levels.empty());
}

} // namespace
} // namespace zento::test
