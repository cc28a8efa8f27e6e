// What a row measures: the input type, its linearisation and its measuring range.

#include "controls/channel_setup/ctl_channel_setup.h"

#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace zento::channel_setup {

using namespace vt9000;

// A text of fewer than two characters counts as revision 5. If Firmware_Revision() throws,
// revision_ and the list stay as they were.
void ctlChannelSetup::Set_VT9000_Version(const QString& nVer)
{
    const QString version = nVer.trimmed();
    revision_ = Firmware_Revision(version.size() < 2 ? "RM-8817-05" : version);
    Fill_Input_Type_List();
}

void ctlChannelSetup::Fill_Input_Type_List()
{
    // Emptying and refilling the list must not look like a choice by the user.
    const QSignalBlocker quiet(cboInputType);
    const int position = cboInputType->currentIndex();
    cboInputType->clear();
    for (const InputChoice& choice : input_choices(revision_))
        cboInputType->addItem(shown_text(choice.text), int{choice.type});
    if (position >= 0 && position < cboInputType->count())
        cboInputType->setCurrentIndex(position);
}

// A forced type hides the one in the list; frequency goes before humidity, and humidity before
// temperature.
All_Input_Types ctlChannelSetup::Input_Type() const
{
    if (frequency_forced_)
        return FREQUENCY;
    if (humidity_forced_)
        return HUMIDITY;
    return temperature_forced_ ? GENERIC_TEMPERATURE : All_Input_Types{cboInputType->currentData().toInt()};
}

// Refilling the linearisations sets linearisation_ to the first curve, so set_Input_Lin() has to
// come after this call. A type that the list lacks leaves the selection alone.
void ctlChannelSetup::set_Input_Type(All_Input_Types type)
{
    if (const int position = cboInputType->findData(int{type}); position >= 0) {
        const QSignalBlocker scaling_stays(cboInputType);
        cboInputType->setCurrentIndex(position);
    }
    Fill_Linearisation_List();
}

void ctlChannelSetup::on_input_type_chosen()
{
    // Goes before the box is cleared, since on_scaling_changed() ticks it again as long as
    // linearisation_ holds a root law.
    linearisation_ = LINEAR; // A root law would keep the scaling on.
    chkScaling->setChecked(false);
    Fill_Linearisation_List();
}

void ctlChannelSetup::Fill_Linearisation_List()
{
    {
        // Blocked only while the list changes. The first item added becomes the current one, and
        // the calls below work from it.
        const QSignalBlocker quiet(cboLin);
        cboLin->clear();
        for (const Curve& curve : curves_of(Input_Type(), revision_))
            cboLin->addItem(shown_text(curve.text), int{curve.code});
    }
    Show_Temperature_Range();
    Calculate_Levels(false);
}

// For a forced input the code is just stored and the list is left alone.
void ctlChannelSetup::set_Input_Lin(All_Input_Linearisation code)
{
    linearisation_ = code;
    if (!is_forced())
        Select_Linearisation_Item();
}

void ctlChannelSetup::Select_Linearisation_Item()
{
    const All_Input_Types type = Input_Type();
    int position = cboLin->findData(int{linearisation_});
    if (position < 0) {
        // A thermistor list of one entry has no newer curves at all. At revision 10 it has three,
        // so the code is kept though not listed; at revision 5 TH-001 takes its place.
        const bool newer_thermistor = type == Thermistor && linearisation_ == SEMITEC_103AP_2 && cboLin->count() > 1;
        if (type == THERMOCOUPLE || newer_thermistor)
            return;
        // Copper is refused rather than measured as platinum.
        const bool missing_copper = (type == RTD || type == RTD_NARROW) && linearisation_ == COPPER_10;
        if (!missing_copper)
            position = 0;
    }
    select_item(*cboLin, position);
    Show_Temperature_Range();
}

void ctlChannelSetup::Show_Temperature_Range()
{
    // Holds the same curves in the same order as cboLin, which was filled from the same call, so a
    // list position is also an index here. No selection counts as the first curve.
    const std::vector<Curve> curves = curves_of(Input_Type(), revision_);
    const int position = cboLin->currentIndex();
    const Curve& curve = curves[position >= 0 && position < std::ssize(curves) ? position : 0];

    // Must be set before range_text(), which asks by way of linearisation_ whether the range is a
    // temperature.
    linearisation_ = curve.code;
    lblTemperatureRange->setText(range_text(curve));
    if (is_root_law(linearisation_) || Input_Type() == Slidewire)
        require_scaling();
    update_fields();
}

QString ctlChannelSetup::range_text(const Curve& curve) const
{
    // Linear and root curves have no range of their own, so the label goes blank.
    if (!curve.measuring_range)
        return {};
    const ValueRange range = in_shown_unit(*curve.measuring_range);
    QString text = ' ' + double_text(round_half_even(range.lo, 1)) + "  " + shown_text("to") + "  " +
                   double_text(round_half_even(range.hi, 2));
    if (!measures_temperature(Input_Type(), linearisation_))
        return text;
    return text + (fahrenheit_ ? "°F" : "°C");
}

ValueRange ctlChannelSetup::in_shown_unit(ValueRange range) const
{
    if (!fahrenheit_ || !measures_temperature(Input_Type(), linearisation_))
        return range;
    // The range -200 to 700 °C is shown as -328 to 1292 °F.
    const auto convert = [](float celsius) { return static_cast<float>(celsius * 1.8 + 32); };
    return {convert(range.lo), convert(range.hi)};
}

// The flag also changes the limits from Get_Level_Limits() for temperature inputs that are not
// scaled.
void ctlChannelSetup::set_SetRangeStringAsDegF(bool fahrenheit)
{
    fahrenheit_ = fahrenheit;
    Show_Temperature_Range();
}

void ctlChannelSetup::ForceTemp(bool Enabled, bool internal)
{
    force(temperature_forced_, Enabled, internal ? "Int Temp" : "Ext Temp");
}

void ctlChannelSetup::ForceHumidity(bool Enabled, bool internal)
{
    force(humidity_forced_, Enabled, internal ? "Int RH" : "Ext RH");
}

void ctlChannelSetup::set_ForceFrequency(bool forced)
{
    // Without this a humidity flag still set would make Input_Type() answer HUMIDITY once the
    // frequency is released.
    if (!forced)
        humidity_forced_ = false;
    force(frequency_forced_, forced, "Frequency");
}

void ctlChannelSetup::force(bool& flag, bool forced, const QString& cover)
{
    // Set first, because Input_Type() reads the flag when the linearisations are filled below.
    flag = forced;
    if (forced)
        lblCoverInputType->setText(shown_text(cover));
    else
        cboInputType->setCurrentIndex(0);
    // Called in either case: a list that already stands at its first item signals no change.
    Fill_Linearisation_List();
}

} // namespace zento::channel_setup
