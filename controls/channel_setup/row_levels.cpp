// A row's engineering scale, and the alarm and trigger levels that are shown in it.

#include "controls/channel_setup/ctl_channel_setup.h"

#include "controls/channel_setup/entry_box.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace zento::channel_setup {
namespace {

using vt9000::electrical_range;

constexpr ValueRange percent_scale{0, 100};
// Stands in for the span of a scale whose ends are equal, so that store_level() never divides by a
// slope of zero.
constexpr float narrowest_span = 0.0001F;
constexpr float level_overshoot = 0.1F;
constexpr int plain_decimals = 2;
constexpr int scaled_decimals = 6;

float rounded(float value, int decimals)
{
    return static_cast<float>(round_half_even(value, decimals));
}

// The two results differ when the box holds a number too large for single precision: the stored
// end then keeps its old value, while the caller gets the fallback.
float read_scale_end(const EntryBox& box, float& stored, float fallback)
{
    const std::optional<float> value = box.lenient_number();
    stored = value.value_or(stored);
    return value.value_or(fallback);
}

} // namespace

void ctlChannelSetup::connect_entries()
{
    // The slots keep references to the elements of levels_ and pointers into scale_, so neither
    // may be moved once this has run.
    for (Level& level : levels_) {
        connect(level.box, &EntryBox::textEdited, this, [this, &level] {
            // A scaled level cannot be stored as typed, since level.value is electrical;
            // check_level() converts it when the box is left.
            if (!ScalingEnabled())
                level.value = level.box->number().value_or(level.value);
        });
        connect(level.box, &EntryBox::left, this, [this, &level] { check_level(level); });
    }

    for (const auto& [box, end] : {std::pair(txtEngLo, &scale_.lo), std::pair(txtEngHi, &scale_.hi)}) {
        connect(box, &EntryBox::textEdited, this, [this, box = box, end = end] {
            *end = box->number().value_or(*end);
            // The electrical values stay; only what the level boxes show follows the new scale.
            Calculate_Levels(false);
        });
        connect(box, &EntryBox::left, this, [this, box = box] {
            // Rewriting the text raises no textEdited, so the slot above does not run again.
            box->set_number(box->lenient_number().value_or(0));
            store_scale();
            if (box == txtEngHi)
                Calculate_Levels(false);
        });
    }
}

bool ctlChannelSetup::ScalingEnabled() const
{
    return chkScaling->isChecked();
}

void ctlChannelSetup::set_ScalingEnabled(bool enabled)
{
    chkScaling->setChecked(enabled);
}

void ctlChannelSetup::on_scaling_changed()
{
    // A root law needs its scale, so the tick comes back. Setting a box that is already ticked
    // signals nothing, which ends the round.
    if (is_root_law(linearisation_) && electrical_range(Input_Type()))
        chkScaling->setChecked(true);
    Calculate_Levels(false);
    Show_Scaling_Controls();
}

void ctlChannelSetup::require_scaling()
{
    if (ScalingEnabled())
        return;
    // Equal ends, such as two empty boxes, mean that no scale has been entered; 0 to 100 percent
    // is then filled in. Any other scale is kept.
    if (txtEngLo->text() == txtEngHi->text()) {
        set_ScaleLo(percent_scale.lo);
        set_ScaleHi(percent_scale.hi);
        set_ScalingUnitsString({});
        set_Scaled_ICON(vt9000::PERC);
    }
    chkScaling->setChecked(true);
}

void ctlChannelSetup::Show_Scaling_Controls()
{
    const bool available = electrical_range(Input_Type()).has_value();
    const bool scaled = available && ScalingEnabled();
    chkScaling->setVisible(available);
    txtEngLo->setVisible(scaled);
    txtEngHi->setVisible(scaled);
    cboIcon->setVisible(scaled && !frequency_forced_);
    // The free unit text serves a frequency, which has no icon list, and otherwise the Default
    // icon.
    txtScaleUnitString->setVisible(scaled && (frequency_forced_ || Scaled_ICON() == vt9000::Default));
    imgCalc->setEnabled(scaled && is_active());
}

// Not a plain getter: it also brings scale_.lo up to date with the box, which is all that
// store_scale() wants of it.
float ctlChannelSetup::ScaleLo()
{
    return read_scale_end(*txtEngLo, scale_.lo, percent_scale.lo);
}

float ctlChannelSetup::ScaleHi()
{
    return read_scale_end(*txtEngHi, scale_.hi, percent_scale.hi);
}

void ctlChannelSetup::store_scale()
{
    ScaleLo();
    ScaleHi();
}

// The levels are not shown anew here; that takes a call of Calculate_Levels(false).
void ctlChannelSetup::set_ScaleLo(float value)
{
    scale_.lo = value;
    txtEngLo->set_number(value);
}

void ctlChannelSetup::set_ScaleHi(float value)
{
    scale_.hi = value;
    txtEngHi->set_number(value);
}

QString ctlChannelSetup::ScalingUnitsString() const
{
    return txtScaleUnitString->text().trimmed();
}

void ctlChannelSetup::set_ScalingUnitsString(const QString& units)
{
    txtScaleUnitString->set_text(units);
}

vt9000::elect_icon_types ctlChannelSetup::Scaled_ICON() const
{
    // The list position is the icon code, so the items must stand in the order of the enumeration.
    return vt9000::elect_icon_types{cboIcon->currentIndex()};
}

void ctlChannelSetup::set_Scaled_ICON(int icon)
{
    // -1 is let through and leaves no icon selected; any other position outside the list becomes
    // Default.
    cboIcon->setCurrentIndex(icon >= -1 && icon < cboIcon->count() ? icon : vt9000::Default);
}

void ctlChannelSetup::cboIcon_Click()
{
    Show_Scaling_Controls();
}

bool ctlChannelSetup::ShowCalcImage() const
{
    // Tells whether the image is switched on, even while the row itself is not on the screen.
    return imgCalc->isVisibleTo(this);
}

void ctlChannelSetup::set_ShowCalcImage(bool shown)
{
    imgCalc->setVisible(shown);
}

void ctlChannelSetup::Calculate_Levels(bool toElectrical)
{
    // Comes before any conversion, because the slope and the limits depend on whether scaling is
    // on.
    if (!electrical_range(Input_Type()))
        chkScaling->setChecked(false);
    if (toElectrical)
        store_scale();
    for (Level& level : levels_) {
        if (toElectrical)
            store_level(level);
        else
            show_level(level);
    }
}

/// Nothing while the levels are not scaled. They are converted linearly whatever the linearisation.
std::optional<float> ctlChannelSetup::engineering_per_electrical() const
{
    const std::optional<ValueRange> electrical = electrical_range(Input_Type());
    if (!electrical || !ScalingEnabled())
        return std::nullopt;
    // With an electrical range of 0 to 10 and a scale of 0 to 50 the slope is 5.
    return (scale_.span() == 0 ? narrowest_span : scale_.span()) / electrical->span();
}

// Text that is no number leaves the stored level as it was. With the slope of 5 and both ranges
// starting at 0, a shown 25 is stored as 5.
void ctlChannelSetup::store_level(Level& level)
{
    const std::optional<float> shown = level.box->number();
    if (!shown)
        return;
    float value = rounded(*shown, plain_decimals);
    if (const std::optional<float> slope = engineering_per_electrical())
        value = rounded((*shown - scale_.lo) / *slope + electrical_range(Input_Type())->lo, scaled_decimals);
    // An overflow in the division must not replace a usable level.
    if (std::isfinite(value))
        level.value = value;
}

// The inverse of store_level(): a stored 5 is shown as 25 again. The stored value is not touched,
// so repeated showing adds no rounding error to it.
void ctlChannelSetup::show_level(const Level& level)
{
    float shown = rounded(level.value, plain_decimals);
    if (const std::optional<float> slope = engineering_per_electrical())
        shown = rounded((level.value - electrical_range(Input_Type())->lo) * *slope + scale_.lo, scaled_decimals);
    if (std::isfinite(shown))
        level.box->set_number(shown);
}

void ctlChannelSetup::check_level(Level& level)
{
    const ValueRange limits = Get_Level_Limits();
    const std::optional<float> typed = level.box->number();
    // Text that is no number becomes the lower limit and is reported like a value out of range.
    // With limits of 0 and 11, a typed 12 becomes 11.
    const float shown = std::clamp(typed.value_or(limits.lo), limits.lo, limits.hi);
    // The box is corrected first, since store_level() reads the level back from it.
    level.box->set_number(shown);
    if (typed != shown)
        emit LevelLimited(level.box, single_text(limits.lo), single_text(limits.hi));
    // A scaled level is stored too, or the next visit to the scale would bring the old one back.
    if (ScalingEnabled())
        store_level(level);
    else
        level.value = shown;
}

ValueRange ctlChannelSetup::Get_Level_Limits() const
{
    // A frequency keeps its limits of 0 to 65535 even when it is scaled.
    if (!ScalingEnabled() || frequency_forced_)
        return in_shown_unit(unscaled_level_limits(Input_Type()));
    // A scale may run downwards: 100 to 0 allows -10 to 110. Ordering the ends also gives
    // std::clamp() the lower limit first, which it requires.
    const float margin = level_overshoot * std::abs(scale_.span());
    return {std::min(scale_.lo, scale_.hi) - margin, std::max(scale_.lo, scale_.hi) + margin};
}

} // namespace zento::channel_setup
