/*
 * Plays a user of the colour picker and checks which colour it reports, on a pick as well as on a
 * cancel. ShowPalette returns after the palette has closed, so the user's actions are queued on a
 * timer beforehand and run while it is open. The other tests cover the shared list of recent
 * colours, the size of the palette and the saved properties.
 */
#include "controls/colour_picker/palette_window.h"
#include "controls/colour_picker/tintra.h"

#include <QColorDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace zento::colour_picker {
namespace {

void click(frmTintraette& palette, int cell)
{
    QTest::mouseClick(&palette, Qt::LeftButton, {}, palette.cell_rect(cell).center());
}

/// Shows the palette to `user` and returns every colour that was reported.
QList<int> show_to(Tintra& picker, const std::function<void(frmTintraette&)>& user)
{
    QList<int> reported;
    // Ends the connection when the function returns. Without it a second call on the same picker
    // would write to the list of the first, which is gone.
    QObject scope;
    QObject::connect(&picker, &Tintra::NewColor, &scope, [&](int colour) { reported << colour; });
    QTimer::singleShot(0, &scope, [&] { user(*picker.findChild<frmTintraette*>()); });
    picker.ShowPalette({10, 10});
    return reported;
}

TEST(Tintra, ReportsThePickedColourAndASystemColourAsRgb)
{
    Tintra picker;
    EXPECT_EQ(show_to(picker, [](frmTintraette& palette) { click(palette, 20); }), QList{0x0080FF});

    const QList<int> reported = show_to(picker, [](frmTintraette& palette) {
        click(palette, frmTintraette::system_colours_cell);
        click(palette, 15);
    });
    // The picker keeps the system colour's number, with the top bit set, while the signal gives
    // the highlight colour it stands for at the time.
    EXPECT_EQ(picker.Color(), 0x8000000D);
    EXPECT_EQ(reported, QList{int(from_qcolor(picker.palette().color(QPalette::Highlight)))});
}

TEST(Tintra, EveryWayOfCancellingReportsThePresetColour)
{
    // In turn: the Escape key, a click outside the palette, the palette's own timer made to fire
    // at once, and the colour dialog rejected. Each must report the preset once and not stay
    // silent.
    const std::function<void(frmTintraette&)> ways[] = {
        [](frmTintraette& palette) { QTest::keyClick(&palette, Qt::Key_Escape); },
        [](frmTintraette& palette) {
            QTest::mouseClick(&palette, Qt::LeftButton, {}, {-20, 5});
        },
        [](frmTintraette& palette) { palette.findChild<QTimer*>()->start(0); },
        [](frmTintraette& palette) {
            // Queued before the click that opens the dialog, because that click does not return
            // until the dialog is closed.
            QTimer::singleShot(0, [&] { palette.parent()->findChild<QColorDialog*>()->reject(); });
            click(palette, frmTintraette::more_colours_cell);
        }};
    for (const auto& way : ways) {
        Tintra picker;
        picker.set_Color(198);
        EXPECT_EQ(show_to(picker, way), QList{198});
    }
}

TEST(Tintra, TheNinthRecentColourReplacesTheFirst)
{
    // The list has eight places, so colour 9 takes the place of colour 1 in the first recent cell
    // and the others stay where they are.
    for (Colour colour = 1; colour <= 9; ++colour)
        add_recent_colour(colour);
    Tintra picker;
    EXPECT_EQ(show_to(picker, [](frmTintraette& palette) { click(palette, frmTintraette::first_recent_cell); }),
              QList{9});
}

TEST(Tintra, ThePaletteIsAsHighAsWhatItOffers)
{
    EXPECT_EQ(frmTintraette({}, nullptr).size(), QSize(143, 203));
    EXPECT_EQ(frmTintraette({white, false, false, false, false}, nullptr).size(), QSize(143, 109));
}

TEST(Tintra, SavesOnlyWhatDiffersFromTheDefaults)
{
    Tintra first;
    first.set_Color(255);
    first.SystemColorsCaption = "Systeem";
    EXPECT_EQ(first.write_properties().keys(), (QStringList{"SystemColorsCaption", "Value"}));

    Tintra second;
    // Made to differ first: a property missing from the saved set must go back to its default, or
    // the two sets would not match.
    second.ShowDefault = false;
    second.read_properties(first.write_properties());
    EXPECT_EQ(second.write_properties(), first.write_properties());
}

} // namespace
} // namespace zento::colour_picker
