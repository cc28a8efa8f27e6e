/*
 * Builds the row's fields, wires them up and keeps what is shown, enabled and ticked consistent
 * with the row's state. That state is the tick boxes themselves plus a few flags, such as
 * `fitted_`, `delayed_start_` and `frequency_forced_`. A setter changes a widget or a flag, and
 * the widget's change signal or a direct call then brings the dependent fields into line, mostly
 * through `update_fields`. The host's translator is shared by all rows and is consulted through
 * `shown_text`.
 */
#include "controls/channel_setup/ctl_channel_setup.h"

#include "controls/channel_setup/columns.h"
#include "controls/channel_setup/entry_box.h"
#include "platform/failure.h"
#include "platform/version.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace zento::channel_setup {
namespace {

using Keys = EntryBox::Keys;

constexpr int invalid_property_value = 380;
constexpr int name_length = 12;
constexpr int unit_length = 4;
constexpr int longest_alarm_period = 255;
constexpr QSize calculator_size(20, 20);

// The parent passed among the arguments owns the new field, so nothing here deletes it.
template <class Field, class... Arguments>
Field* make(const char* name, Arguments... arguments)
{
    auto* field = new Field(arguments...);
    field->setObjectName(name);
    return field;
}

} // namespace

ctlChannelSetup::ctlChannelSetup(QWidget* parent) : QWidget(parent)
{
    create_fields();
    lay_out_fields();
    setFocusProxy(chkChanEnabled);

    txtDescriptor->limit_length(name_length);
    txtScaleUnitString->limit_length(unit_length);
    cboIcon->addItems({"mA", "V", "°C", "°F", "%", shown_text("NONE")});
    // The enumerator serves directly as a list position, so the order of the items above matters.
    cboIcon->setCurrentIndex(vt9000::Default);
    for (int period = 1; period <= longest_alarm_period; ++period)
        cboAlarmPeriod->addItem(QString::number(period));
    Fill_Input_Type_List();
    Fill_Linearisation_List();
    // The boxes start at the ends of the default scale: 0 in the low ones, 100 in the high ones.
    for (EntryBox* box : {txtEngLo, levels_[TriggerLow].box, levels_[AlarmLow].box})
        box->set_number(scale_.lo);
    for (EntryBox* box : {txtEngHi, levels_[TriggerHigh].box, levels_[AlarmHigh].box})
        box->set_number(scale_.hi);

    // Connected last, so that the list and box changes above do not set off the handlers while the
    // row is half built.
    connect_fields();
    connect_entries();
}

/// From left to right, which makes the tab order.
void ctlChannelSetup::create_fields()
{
    chkChanEnabled = make<QCheckBox>("chkChanEnabled", "Channel 9", this);
    chkOn_LCD = make<QCheckBox>("chkOn_LCD", this);
    txtDescriptor = make<EntryBox>("txtDescriptor", Keys::Name, this);
    cboInputType = make<QComboBox>("cboInputType", this);
    lblCoverInputType = make<QLabel>("lblCoverInputType", this);
    cboLin = make<QComboBox>("cboLin", this);
    lblTemperatureRange = make<QLabel>("lblTemperatureRange", this);
    chkScaling = make<QCheckBox>("chkScaling", this);
    txtEngLo = make<EntryBox>("txtEngLo", Keys::Number, this);
    txtEngHi = make<EntryBox>("txtEngHi", Keys::Number, this);
    txtScaleUnitString = make<EntryBox>("txtScaleUnitString", Keys::All, this);
    cboIcon = make<QComboBox>("cboIcon", this);
    imgCalc = make<QToolButton>("imgCalc", this);
    chkTrigEnabled = make<QCheckBox>("chkTrigEnabled", this);
    levels_[TriggerLow].box = make<EntryBox>("txtTrigLo", Keys::Number, this);
    levels_[TriggerHigh].box = make<EntryBox>("txtTrigHi", Keys::Number, this);
    chkEnableAlarms = make<QCheckBox>("chkEnableAlarms", this);
    levels_[AlarmLow].box = make<EntryBox>("txtAlarmLo", Keys::Number, this);
    levels_[AlarmHigh].box = make<EntryBox>("txtAlarmHi", Keys::Number, this);
    cboAlarmPeriod = make<QComboBox>("cboAlarmPeriod", this);
}

void ctlChannelSetup::lay_out_fields()
{
    auto* grid = new ColumnGrid(this);
    grid->fill(chkChanEnabled, Column::Channel);
    grid->centre(chkOn_LCD, Column::Display);
    grid->fill(txtDescriptor, Column::Name);
    grid->fill(cboInputType, Column::InputType);
    // Lies in the same cell as `cboInputType`; `update_fields` shows one or the other, depending
    // on whether the input is forced.
    grid->fill(lblCoverInputType, Column::InputType);
    grid->fill(cboLin, Column::Linearisation);
    // Spans the cells of the scaling fields, from the tick box to the symbol list, and so overlaps
    // them whenever both are visible.
    grid->fill(lblTemperatureRange, Column::Scaling, Column::Symbol);
    grid->centre(chkScaling, Column::Scaling);
    grid->fill(txtEngLo, Column::ScaleLow);
    grid->fill(txtEngHi, Column::ScaleHigh);
    grid->fill(txtScaleUnitString, Column::Units);
    grid->fill(cboIcon, Column::Symbol);
    grid->centre(imgCalc, Column::Calculator);
    grid->centre(chkTrigEnabled, Column::Trigger);
    grid->fill(levels_[TriggerLow].box, Column::TriggerLow);
    grid->fill(levels_[TriggerHigh].box, Column::TriggerHigh);
    grid->centre(chkEnableAlarms, Column::Alarm);
    grid->fill(levels_[AlarmLow].box, Column::AlarmLow);
    grid->fill(levels_[AlarmHigh].box, Column::AlarmHigh);
    grid->fill(cboAlarmPeriod, Column::AlarmPeriod);

    lblTemperatureRange->setAlignment(Qt::AlignCenter);
    lblCoverInputType->setAlignment(Qt::AlignCenter);
    lblCoverInputType->setFrameShape(QFrame::StyledPanel);
    lblCoverInputType->setBackgroundRole(QPalette::Base);
    lblCoverInputType->setAutoFillBackground(true);
    lblCoverInputType->setFixedHeight(txtDescriptor->sizeHint().height());

    QIcon calculator(":/icons/calc.svg");
    calculator.addFile(":/icons/calc_off.svg", {}, QIcon::Disabled);
    imgCalc->setIcon(calculator);
    imgCalc->setIconSize(calculator_size);
    imgCalc->setAutoRaise(true);
    // The other fields finish their entry when the focus leaves them, and the calculator reads them.
    imgCalc->setFocusPolicy(Qt::StrongFocus);
}

// `toggled` and `currentIndexChanged` also fire when code changes a field, which is how setters
// get the consequences of a user's change. They stay silent when the value is the same. That ends
// the recursion where a handler sets its own box: `set_TriggerEnabled` may untick
// `chkTrigEnabled`, is called once more with false, and then changes nothing.
void ctlChannelSetup::connect_fields()
{
    connect(chkChanEnabled, &QCheckBox::toggled, this, &ctlChannelSetup::chkChanEnabled_Click);
    connect(chkOn_LCD, &QCheckBox::toggled, this, &ctlChannelSetup::set_Visual_On);
    connect(cboInputType, &QComboBox::currentIndexChanged, this, &ctlChannelSetup::on_input_type_chosen);
    connect(cboLin, &QComboBox::currentIndexChanged, this, &ctlChannelSetup::Show_Temperature_Range);
    connect(chkScaling, &QCheckBox::toggled, this, &ctlChannelSetup::on_scaling_changed);
    connect(cboIcon, &QComboBox::currentIndexChanged, this, &ctlChannelSetup::cboIcon_Click);
    connect(imgCalc, &QToolButton::clicked, this, [this] { emit CalcImageClicked(Input_Type()); });
    connect(chkTrigEnabled, &QCheckBox::toggled, this, &ctlChannelSetup::set_TriggerEnabled);
    connect(chkEnableAlarms, &QCheckBox::toggled, this, &ctlChannelSetup::Show_Alarm_Levels);
}

/// What is shown and enabled follows from the row's state alone, whichever way it was reached.
void ctlChannelSetup::update_fields()
{
    // Sets the general rule first. The lines after the loop make the exceptions, so they must stay
    // behind it.
    for (QWidget* field : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (field != chkChanEnabled)
            field->setEnabled(is_active());
    }
    // Depends on `fitted_` alone: with `is_active()` an unticked box would disable itself and
    // could never be ticked again.
    chkChanEnabled->setEnabled(fitted_);
    chkOn_LCD->setEnabled(is_active() && !frequency_forced_);

    lblCoverInputType->setVisible(is_forced());
    cboInputType->setVisible(!is_forced());
    cboLin->setVisible(!is_forced());
    lblTemperatureRange->setVisible(is_active() && !is_forced() && !lblTemperatureRange->text().isEmpty());
    Show_Scaling_Controls();
    Show_Trigger_Levels();
    Show_Alarm_Levels();
}

// Visibility follows `fitted_` rather than `is_active()`, so a fitted channel that is switched off
// keeps its trigger fields in view, only disabled. Runs after the loop in `update_fields`, because
// a delayed start must disable the tick box even in an active row.
void ctlChannelSetup::Show_Trigger_Levels()
{
    chkTrigEnabled->setVisible(fitted_ && !frequency_forced_);
    chkTrigEnabled->setEnabled(is_active() && !delayed_start_);
    for (const LevelIndex level : {TriggerLow, TriggerHigh})
        levels_[level].box->setVisible(fitted_ && TriggerEnabled());
}

void ctlChannelSetup::Show_Alarm_Levels()
{
    chkEnableAlarms->setVisible(fitted_ && !frequency_forced_);
    cboAlarmPeriod->setVisible(fitted_ && AlarmEnabled());
    for (const LevelIndex level : {AlarmLow, AlarmHigh})
        levels_[level].box->setVisible(fitted_ && AlarmEnabled());
}

// Throws before it touches the list, so a refused position leaves the selection as it was. -1 is
// refused too: no caller can clear a list this way.
void ctlChannelSetup::select_item(QComboBox& list, int position)
{
    if (position < 0 || position >= list.count())
        throw Failure(invalid_property_value, "Morvane", "Invalid property value");
    list.setCurrentIndex(position);
}

namespace {

ctlChannelSetup::Translator translator;

} // namespace

void ctlChannelSetup::set_translator(Translator replacement)
{
    translator = std::move(replacement);
}

QString shown_text(const QString& english)
{
    // An empty `std::function` throws when called, hence the test. An empty answer falls back to
    // the English text.
    const QString translated = translator ? translator(english) : QString();
    return translated.isEmpty() ? english : translated;
}

QString ctlChannelSetup::OCX_Version()
{
    return zento_version().toString();
}

QString ctlChannelSetup::Title() const
{
    return chkChanEnabled->text();
}

void ctlChannelSetup::set_Title(const QString& title)
{
    chkChanEnabled->setText(title.trimmed());
}

QString ctlChannelSetup::Descriptor() const
{
    // Normalised on reading as well, since the text may have been typed instead of set through
    // `set_Descriptor`.
    return txtDescriptor->text().trimmed().toUpper();
}

void ctlChannelSetup::set_Descriptor(const QString& name)
{
    txtDescriptor->set_text(name.trimmed().toUpper());
}

bool ctlChannelSetup::Channel_Enabled() const
{
    return chkChanEnabled->isChecked();
}

void ctlChannelSetup::set_Channel_Enabled(bool enabled)
{
    chkChanEnabled->setChecked(enabled);
    // `setChecked` signals only a change, so this call applies the consequences even when the box
    // already had that state. After a real change the handler runs twice and
    // `ChannelEnabledChange` is emitted twice, so both the handler and its listeners must bear
    // repetition.
    chkChanEnabled_Click();
}

// Ticks or clears the display box along with the channel, which overwrites an earlier `Visual_On`;
// that is why the channel has to be set first. It goes by `is_active()`, so a ticked channel that
// is not fitted counts as off. The signal comes last, when the row's fields are already up to
// date.
void ctlChannelSetup::chkChanEnabled_Click()
{
    set_Visual_On(is_active());
    if (is_active())
        on_scaling_changed();
    update_fields();
    emit ChannelEnabledChange(is_active());
}

// Leaves the channel's tick alone, so a row that is unfitted and fitted again comes back as it was
// ticked. `is_active()` may change here without a `ChannelEnabledChange`.
void ctlChannelSetup::set_IsFitted(bool fitted)
{
    fitted_ = fitted;
    update_fields();
}

bool ctlChannelSetup::Visual_On() const
{
    return chkOn_LCD->isChecked();
}

void ctlChannelSetup::set_Visual_On(bool on)
{
    // A forced frequency input can't be put on the display: a tick by the user comes through here
    // too and is taken back.
    chkOn_LCD->setChecked(on && !frequency_forced_);
}

bool ctlChannelSetup::AlarmEnabled() const
{
    return chkEnableAlarms->isChecked();
}

void ctlChannelSetup::set_AlarmEnabled(bool enabled)
{
    chkEnableAlarms->setChecked(enabled);
}

std::uint8_t ctlChannelSetup::AlarmTime() const
{
    // Positions run from 0 to 254 for the periods 1 to 255, so they fit a byte. `select_item`
    // refuses -1, which would read back as 255.
    return static_cast<std::uint8_t>(cboAlarmPeriod->currentIndex());
}

void ctlChannelSetup::set_AlarmTime(int position)
{
    select_item(*cboAlarmPeriod, position);
}

bool ctlChannelSetup::TriggerEnabled() const
{
    return chkTrigEnabled->isChecked();
}

void ctlChannelSetup::set_TriggerEnabled(bool enabled)
{
    chkTrigEnabled->setChecked(enabled && !delayed_start_);
    // Called directly because `setChecked` may have had nothing to change while `delayed_start_`
    // did, and the tick box's enabled state depends on that flag.
    Show_Trigger_Levels();
}

void ctlChannelSetup::set_Delayed_Start_Enabled(bool delayed)
{
    delayed_start_ = delayed;
    // Passes the present tick through the setter again, which clears it if the start is now
    // delayed. Ending the delay enables the box but does not bring a cleared tick back.
    set_TriggerEnabled(TriggerEnabled());
}

} // namespace zento::channel_setup
