/*
 * Drives one row of the channel set-up form, partly through its properties and partly through its
 * child widgets, and checks that the two stay in step. The fixture starts with a fitted, enabled
 * channel that has alarms, since the fields depend on those states. Levels exist twice, as shown
 * in the user's unit and as stored electrically, and Calculate_Levels carries them from one to the
 * other.
 */
#include "controls/channel_setup/ctl_channel_setup.h"
#include "controls/channel_setup/entry_box.h"
#include "platform/failure.h"
#include "tests/support/sandbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace zento::test {
namespace {

using namespace vt9000;
using channel_setup::ctlChannelSetup;
using channel_setup::EntryBox;

class ChannelRow : public SandboxTest {
protected:
    ChannelRow()
    {
        row.Set_VT9000_Version("RM-8817-24");
        row.set_IsFitted(true);
        row.set_Channel_Enabled(true);
        row.set_AlarmEnabled(true);
    }

    template <class Field = QWidget>
    Field& field(const char* name)
    {
        // A child of this type and name must exist, because the result is dereferenced at once.
        return *row.findChild<Field*>(name);
    }

    // Asks whether the field would show if the row did, as the row itself is not put on screen.
    bool shown(const char* name) { return field(name).isVisibleTo(&row); }
    // Read as a Qt property, so that labels and entry boxes can go through the same helper.
    QString text(const char* name) { return field(name).property("text").toString(); }

    QString items(const char* name)
    {
        QStringList texts;
        for (int i = 0; i < field<QComboBox>(name).count(); ++i)
            texts += field<QComboBox>(name).itemText(i);
        return texts.join('|');
    }

    /// Types over the text of a box and leaves it; gives what it then shows.
    QString enter(const char* name, const QString& keys)
    {
        auto& box = field<EntryBox>(name);
        box.selectAll();
        QTest::keyClicks(&box, keys);
        // Emitted by hand, since no focus moves in the test; this is the moment at which the row
        // limits and takes over the text.
        emit box.left();
        return box.text();
    }

    void scale(All_Input_Types type, float low, float high)
    {
        row.set_Input_Type(type);
        row.set_ScalingEnabled(true);
        row.set_ScaleLo(low);
        row.set_ScaleHi(high);
    }

    ctlChannelSetup row;
};

TEST_F(ChannelRow, TheFirmwareDecidesTheChoices)
{
    // A bare number and the full form with a number are both understood, and a full form without a
    // number gets the shortest thermistor list. Version 22 has RTD_NARROW at position 4, which
    // pushes RTD to 5 and takes Cu10 from its curves.
    struct Case {
        const char* version;
        All_Input_Types type;
        int position;
        const char* curves;
    };
    for (const Case& c : {Case{"7", RTD, 4, "EN60751|JIS1604|Ohms|Ni100|Cu100|Ni120|Cu10"},
                          {"RM-8817-", Thermistor, 6, "TH-001"},
                          {"RM-8817-07", Thermistor, 6, "TH-001|TH-002|TH-003"},
                          {"17", Thermistor, 6, "TH-001|TH-002|TH-003|TH-004"},
                          {"RM-8817-22", RTD, 5, "EN60751|JIS1604|Ohms|Ni100|Cu100|Ni120"},
                          {"RM-8817-22", RTD_NARROW, 4, "EN60751|JIS1604|Ohms|Ni100|Cu100|Ni120|Cu10"},
                          {"RM-8817-22", THERMOCOUPLE, 8, "K|J|R|S|N|T|B"},
                          {"RM-8817-23", THERMOCOUPLE, 8, "K|J|R|S|N|T|B|mV"}}) {
        SCOPED_TRACE(c.version);
        row.Set_VT9000_Version(c.version);
        row.set_Input_Type(c.type);
        EXPECT_EQ(row.Input_Type(), c.type);
        EXPECT_EQ(field<QComboBox>("cboInputType").currentIndex(), c.position);
        EXPECT_EQ(items("cboLin"), c.curves);
    }
    EXPECT_THROW(row.Set_VT9000_Version("RM-256"), Failure);
}

TEST_F(ChannelRow, ALinearisationReadsBackAsTheItemShownWithItsRange)
{
    row.set_Input_Type(RTD);
    row.set_Input_Lin(NICKEL_100);
    EXPECT_EQ(text("lblTemperatureRange"), " -60  to  180°C");
    row.set_Input_Lin(TC_S);
    row.set_SetRangeStringAsDegF(true);
    // TC_S is no RTD curve, so the row falls back to RTD_EURO, whose range of -200 to 700°C is
    // -328 to 1292°F.
    EXPECT_EQ(text("lblTemperatureRange"), " -328  to  1292°F");
    row.set_Input_Lin(TC_S);
    EXPECT_EQ(row.Input_Lin(), RTD_EURO);
    row.set_Input_Lin(OHMS);
    // Ohms are no temperature: the range stays unconverted and without a unit although Fahrenheit
    // is still set.
    EXPECT_EQ(text("lblTemperatureRange"), " 0  to  350");
    EXPECT_THROW(row.set_Input_Lin(COPPER_10), Failure);

    row.set_ScalingEnabled(true);
    EXPECT_FALSE(row.ScalingEnabled());
    EXPECT_FALSE(shown("chkScaling"));
    EXPECT_TRUE(shown("lblTemperatureRange"));
}

TEST_F(ChannelRow, EntriesAreFilteredAndBroughtWithinTheLimitsOfTheUnitShown)
{
    struct Case {
        All_Input_Types type;
        All_Input_Linearisation curve;
        bool fahrenheit;
        const char* typed;
        const char* kept;
    };
    // The limits follow the unit shown. 249.8 is above the thermistor's 150°C but below the same
    // limit in Fahrenheit, 150 x 1.8 + 32 = 302, so it is kept there. A lone minus sign is no
    // number and becomes the lower limit, and a second decimal point is dropped.
    for (const Case& c : {Case{VOLTAGE_0_10V, LINEAR, true, "12", "11"},
                          {VOLTAGE_0_10V, LINEAR, false, "1.2.x3", "1.23"},
                          {RTD, RTD_EURO, false, "-", "-200"},
                          {RTD, RTD_EURO, false, "-30", "-30"},
                          {RTD, OHMS, true, "900", "850"},
                          {Thermistor, THERM_IN_K010K_C214, false, "249.8", "150"},
                          {Thermistor, THERM_IN_K010K_C214, true, "249.8", "249.8"},
                          {Thermistor, THERM_IN_K010K_C214, true, "400", "302"}}) {
        row.set_SetRangeStringAsDegF(c.fahrenheit);
        row.set_Input_Type(c.type);
        row.set_Input_Lin(c.curve);
        EXPECT_EQ(enter("txtAlarmHi", c.typed), c.kept);
        EXPECT_EQ(row.AlarmHi(), QString(c.kept).toFloat());
    }
    // Braces and the tilde are dropped before the cut to 12 characters, so they use up no room.
    EXPECT_EQ(enter("txtDescriptor", "cold{room}~ 4 and more"), "COLDROOM 4 A");

    // The scale runs backwards from 100 to 0, yet the limits come out in rising order, a tenth of
    // the span beyond either end: -10 and 110.
    scale(CURRENT_4_20mA, 100, 0);
    const QSignalSpy limited(&row, &ctlChannelSetup::LevelLimited);
    EXPECT_EQ(enter("txtAlarmHi", "75"), "75");
    EXPECT_EQ(limited.count(), 0);
    EXPECT_EQ(enter("txtAlarmHi", "150"), "110");
    ASSERT_EQ(limited.count(), 1) << "a level is never changed without a word";
    EXPECT_EQ(limited.at(0).at(1).toString() + ' ' + limited.at(0).at(2).toString(), "-10 110");
}

TEST_F(ChannelRow, ScaledLevelsAreStoredAsElectricalValues)
{
    QLocale::setDefault(QLocale(QLocale::German));
    scale(CURRENT_4_20mA, 0, 100);
    enter("txtAlarmHi", "50");
    EXPECT_EQ(enter("txtEngHi", "12,5"), "12,5");
    // The stored level stays put when the scale changes. 50 of 100 is 12 mA, and 12 mA on a scale
    // up to 12.5 is (12 - 4) / 16 x 12.5 = 6.25.
    EXPECT_EQ(text("txtAlarmHi"), "6,25");
    EXPECT_EQ(row.ScaleHi(), 12.5F);

    field<EntryBox>("txtEngHi").setText("25abc");
    // With true the shown level is turned into the stored one, with false the reverse. The text
    // 25abc counts as 25, so 6.25 is a quarter of the scale and gives 4 + 16 / 4 = 8 mA.
    row.Calculate_Levels(true);
    EXPECT_EQ(row.AlarmHi(), 8);

    scale(VOLTAGE_0_10V, 5, 5);
    row.set_AlarmHi(5);
    row.Calculate_Levels(false);
    // A scale with equal ends still gives a number: 5 V is half of 10 V, and half of a span of
    // 0.0001 is added to 5.
    EXPECT_EQ(text("txtAlarmHi"), "5,00005");

    row.set_ScalingEnabled(false);
    enter("txtAlarmHi", "7,125");
    row.Calculate_Levels(true);
    // Without scaling the level is kept to two decimals, and 7.125 ends as 7.12 and not 7.13.
    EXPECT_EQ(row.AlarmHi(), 7.12F);
}

TEST_F(ChannelRow, RootLawsAndSlidewiresBringTheirScalingAlong)
{
    field<QComboBox>("cboLin").setCurrentText("Sqrt");
    field<QCheckBox>("chkScaling").click();
    EXPECT_TRUE(row.ScalingEnabled());
    field<QComboBox>("cboInputType").setCurrentText("0 to 1V");
    EXPECT_FALSE(row.ScalingEnabled());

    // An upper end of 0 would leave the scale without a span, so this shows that choosing a
    // slidewire sets 100 itself.
    row.set_ScaleHi(0);
    field<QComboBox>("cboInputType").setCurrentText("Slidewire");
    EXPECT_TRUE(row.ScalingEnabled());
    EXPECT_EQ(row.ScaleHi(), 100);
    EXPECT_EQ(row.Scaled_ICON(), PERC);
    EXPECT_FALSE(shown("txtScaleUnitString"));
    row.set_Scaled_ICON(7);
    EXPECT_TRUE(shown("txtScaleUnitString"));
}

TEST_F(ChannelRow, TheChannelBoxTheFittingAndADelayedStartGovernTheFields)
{
    row.set_TriggerEnabled(true);
    row.set_Delayed_Start_Enabled(true);
    // Asked for again after the delayed start is on, to show that the refusal holds for later
    // requests and not just at the switch.
    row.set_TriggerEnabled(true);
    EXPECT_FALSE(row.TriggerEnabled() || shown("txtTrigLo") || field("chkTrigEnabled").isEnabled());

    row.set_ForceFrequency(true);
    row.set_ScalingEnabled(true);
    row.set_Visual_On(true);
    EXPECT_EQ(row.Input_Type(), FREQUENCY);
    EXPECT_FALSE(row.Visual_On() || shown("chkEnableAlarms") || shown("cboIcon") || shown("cboInputType"));

    QSignalSpy calculations(&row, &ctlChannelSetup::CalcImageClicked);
    QSignalSpy changes(&row, &ctlChannelSetup::ChannelEnabledChange);
    field<QToolButton>("imgCalc").click();
    row.set_Channel_Enabled(false);
    field<QToolButton>("imgCalc").click();
    // The click made while the channel was off must not count.
    EXPECT_EQ(calculations.size(), 1);
    EXPECT_EQ(changes.size(), 2);

    row.set_IsFitted(false);
    row.set_Channel_Enabled(true);
    // A channel that is not fitted cannot be enabled, and the signal carries the state that
    // results, not the one asked for.
    EXPECT_FALSE(changes.last().front().toBool() || field("txtDescriptor").isEnabled());
    EXPECT_THROW(row.set_AlarmTime(255), Failure);
}

} // namespace
} // namespace zento::test
