/*
 * Carries channel settings between a logger's record, nine on-screen rows and the set-up to be
 * issued. fill() resets the rows, fixes the kind of the first four and of the frequency row, then
 * copies the channels in, type before values, because unit and rounding are worked out from the
 * row's type. read() goes the other way and turns Fahrenheit levels back into Celsius. In between,
 * the rows hold the edited state and the page keeps just the unit given to the last fill(). A
 * channel counts as logged when it is both enabled and fitted.
 */
#include "app/vt9000/windows/config/input_page.h"

#include "app/core/conversions.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/named_widget.h"
#include "app/core/windows/refusal_tip.h"
#include "app/loggers/channel_scaling.h"
#include "app/loggers/vt9000_logger.h"
#include "app/vt9000/config_texts.h"
#include "app/vt9000/issue_sequence.h"
#include "controls/channel_setup/columns.h"
#include "platform/numbers.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zento::vt9000_config {
namespace {

using channel_setup::Column;
using Row = InputPage::Row;

// Positions in rows_: the on-board inputs take 4 and 5, the expansion inputs 6 and 7, and the
// frequency 8, the last of the nine. A universal input's record is found at the row's position
// less FirstOnBoardInput, so moving an entry changes which channel a row shows.
enum RowIndex {
    InternalTemperature,
    InternalHumidity,
    ExternalTemperature,
    ExternalHumidity,
    FirstOnBoardInput,
    FirstExpansionInput = FirstOnBoardInput + 2,
    Frequency = FirstExpansionInput + 2,
};

constexpr int longest_alarm_time = 254;

/// The rows' own English texts, by the keys that translate them.
QString row_text(const QString& english)
{
    static const QHash<QString, const char*> keys = {
        {"0 to 10V", "VOLTAGE_0_10V"},
        {"0 to 1V", "VOLTAGE_0_1V"},
        {"4 to 20mA", "CURRENT_4_20mA"},
        {"RTD (LO)", "RTD_LO"},
        {"RTD (HI)", "RTD_HI"},
        {"Slidewire", "SLIDEWIRE"},
        {"Thermistor", "THERMISTOR"},
        {"T/C", "THERMOCOUPLE"},
        {"Linear", "LINEAR"},
        {"Sqrt", "SQRT"},
        {"Root 3/2", "ROOT_3_2"},
        {"Root 5/2", "ROOT_5_2"},
        {"Ohms", "OHMS"},
        {"NONE", "NONE"},
        {"Int Temp", "INT_TEMP"},
        {"Ext Temp", "EXT_TEMP"},
        {"Int RH", "INT_RH"},
        {"Ext RH", "EXT_RH"},
        {"Frequency", "FREQUENCY"},
        {"to", "TO"},
    };
    // A text that is not in the table gives a null QString, so a new text in the rows needs an
    // entry above before it can be translated.
    const auto key = keys.find(english);
    return key == keys.end() ? QString() : language_text("CHANNEL_ROW", *key);
}

QWidget* column_titles()
{
    struct Title {
        const char* key;
        int line;
        Column first;
        Column last = first;
    };
    static constexpr Title titles[] = {
        {"lblScalingTitleMain", 0, Column::Scaling, Column::Calculator},
        {"lblTriggerTitleMAin", 0, Column::Trigger, Column::TriggerHigh},
        {"lblAlarmTitleMain", 0, Column::Alarm, Column::AlarmPeriod},
        {"lblLCD_Title", 1, Column::Display},
        {"lblDescriptorTitle", 1, Column::Name},
        {"lblInputTypeTitle", 1, Column::InputType},
        {"lblLinTitle", 1, Column::Linearisation},
        {"lblScaling_Enable", 1, Column::Scaling},
        {"lblScaling_Low", 1, Column::ScaleLow},
        {"lblScaling_High", 1, Column::ScaleHigh},
        {"lblScaling_Units", 1, Column::Units},
        {"lblScaling_Icon", 1, Column::Symbol},
        {"lblTrigger_Enable", 1, Column::Trigger},
        {"lblTrigger_Low", 1, Column::TriggerLow},
        {"lblTrigger_High", 1, Column::TriggerHigh},
        {"lblAlarm_Enable", 1, Column::Alarm},
        {"lblAlarm_Low", 1, Column::AlarmLow},
        {"lblAlarm_High", 1, Column::AlarmHigh},
        {"lblAlarm_Time", 1, Column::AlarmPeriod},
    };

    auto* header = named<QWidget>("column_titles");
    auto* grid = new channel_setup::ColumnGrid(header);
    grid->setVerticalSpacing(4);
    for (const Title& title : titles) {
        auto* label = named<QLabel>(title.key, config_text(title.key));
        label->setAlignment(Qt::AlignCenter);
        if (title.first != title.last) {
            label->setFrameShape(QFrame::StyledPanel);
            label->setMargin(2);
        }
        grid->fill(label, title.first, title.last, title.line);
    }
    return header;
}

// An enabled row whose input is not fitted does not count. The channel count, the trigger check
// and the enabled flags sent to the logger all use this test, so they agree.
bool is_logged(const Row* row)
{
    return row->Channel_Enabled() && row->IsFitted();
}

bool holds_temperatures(const Row& row)
{
    return Is_Temperature_Input(row.Input_Type(), row.Input_Lin());
}

/// Temperatures and humidities are shown to a tenth, which also hides the steps in which the logger stores them.
float shown_value(const Row& row, float value)
{
    // A temperature of 70.34 becomes 70.3, while a voltage keeps all its digits.
    const bool in_tenths = Is_Temperature_Or_Humidity_Input(row.Input_Type(), row.Input_Lin());
    return in_tenths ? static_cast<float>(round_half_even(value, 1)) : value;
}

// Runs on all rows before any is filled, so that no forced kind is left from an earlier logger.
// fill_levels and read_row later ask the row for the unit set here. The frequency row gets no
// other value for Visual_On than this false.
void reset_row(Row& row, const QString& version, bool fahrenheit)
{
    row.set_ShowCalcImage(true);
    row.Set_VT9000_Version(version);
    row.set_ForceFrequency(false);
    row.ForceTemp(false, false);
    row.ForceHumidity(false, false);
    row.set_SetRangeStringAsDegF(fahrenheit);
    row.set_Visual_On(false);
}

template <class Channel>
void fill_identity(Row& row, const Channel& channel, bool fitted)
{
    row.set_IsFitted(fitted);
    row.set_Channel_Enabled(channel.Channel_Enabled);
    row.set_Descriptor(channel.ID_String);
}

/// Comes last: the input type decides the unit of the levels, and the scale what their boxes show.
template <class Channel>
void fill_levels(Row& row, const Channel& channel)
{
    // Temperature levels arrive in Celsius and are converted before they are rounded: 21.3 °C
    // becomes 70.34 °F and shows as 70.3. Levels of other inputs are not converted.
    const auto shown = [&](float level) {
        return shown_value(row, row.SetRangeStringAsDegF() && holds_temperatures(row) ? Convert_C_To_F(level) : level);
    };
    row.set_TriggerEnabled(channel.Trigger_Start_Enabled);
    row.set_AlarmEnabled(channel.Alarm_Enabled);
    // A stored time of 300 comes into the row as 254.
    row.set_AlarmTime(std::min(channel.Alarm_Time, longest_alarm_time));
    row.set_TriggerLo(shown(channel.Trigger_Lo));
    row.set_TriggerHi(shown(channel.Trigger_Hi));
    row.set_AlarmLo(shown(channel.Alarm_Lo));
    row.set_AlarmHi(shown(channel.Alarm_Hi));
    row.set_Visual_On(channel.Visual_On);
    row.Calculate_Levels(false);
}

void fill_universal_row(Row& row, const UniversalInputClass& input, bool fitted)
{
    fill_identity(row, input, fitted);
    // Type and linearisation go in before the scale and the levels, because shown_value and
    // holds_temperatures read them back from the row. Set later, the values would be rounded and
    // converted by the kind the row had before.
    row.set_Input_Type(vt9000::All_Input_Types{input.ipType});
    row.set_Input_Lin(vt9000::All_Input_Linearisation{input.ipLin});
    // An input that is not fitted gets neither scaling nor units, whatever its record says.
    row.set_ScalingEnabled(fitted && input.Scaling_Enabled);
    row.set_ScalingUnitsString(fitted ? input.Scaled_Units.trimmed() : QString());
    // The scale limits are rounded as the levels are, but not converted to Fahrenheit; read_row
    // hands them back unconverted as well.
    row.set_ScaleHi(shown_value(row, input.Eng_Hi));
    row.set_ScaleLo(shown_value(row, input.Eng_Lo));
    row.set_Scaled_ICON(input.Custom_Icon);
    fill_levels(row, input);
}

void fill_frequency_row(Row& row, const VT9000_Frequency_Class& input)
{
    // Sets the kind before the values, as for the other rows. No trigger, alarm or display setting
    // is copied for the frequency, and read_frequency_row sends none back.
    row.set_ForceFrequency(true);
    fill_identity(row, input, true);
    row.set_ScalingEnabled(input.Scaling_Enabled);
    row.set_ScaleHi(input.Eng_Hi);
    row.set_ScaleLo(input.Eng_Lo);
    row.set_ScalingUnitsString(input.Scaled_Units.trimmed());
    row.Calculate_Levels(false);
}

void read_row(Row& row, const vt9000::ChannelFields& fields, vt9000::CHANNEL_SETUP& setup)
{
    // The inverse of the conversion in fill_levels: 77 °F goes out as 25 °C. The rounding on the
    // way in stays, so 21.3 °C, shown as 70.3 °F, returns as about 21.28 °C.
    const auto sent = [&](float level) {
        return row.SetRangeStringAsDegF() && holds_temperatures(row) ? Convert_F_To_C(level) : level;
    };
    // Has to come before the levels are read, or changes that it makes to the row would be missed.
    // The fill functions pass false here.
    row.Calculate_Levels(true);
    setup.*fields.enabled = is_logged(&row);
    setup.*fields.name = row.Descriptor();
    setup.*fields.on_lcd = row.Visual_On();
    setup.*fields.trig_start = row.TriggerEnabled();
    setup.*fields.trig_lo = sent(row.TriggerLo());
    setup.*fields.trig_hi = sent(row.TriggerHi());
    setup.*fields.alarm_enabled = row.AlarmEnabled();
    setup.*fields.alarm_lo = sent(row.AlarmLo());
    setup.*fields.alarm_hi = sent(row.AlarmHi());
    setup.*fields.alarm_time = row.AlarmTime();
    // Null for a channel that has no type, linearisation or scale to send, so these are skipped.
    if (const vt9000::UniversalFields* input = fields.universal) {
        setup.*input->type = row.Input_Type();
        setup.*input->linearisation = row.Input_Lin();
        setup.*input->scaling_enabled = row.ScalingEnabled();
        setup.*input->eng_lo = row.ScaleLo();
        setup.*input->eng_hi = row.ScaleHi();
        setup.*input->scaled_icon = row.Scaled_ICON();
        setup.*input->scaled_units = row.ScalingUnitsString();
    }
}

void read_frequency_row(Row& row, vt9000::CHANNEL_SETUP& setup)
{
    setup.FREQUENCY_ENABLED = is_logged(&row);
    setup.FREQUENCY_STRING = row.Descriptor();
    setup.FREQUENCY_SCALING_ENABLED = row.ScalingEnabled();
    setup.FREQ_ENG_LO = row.ScaleLo();
    setup.FREQ_ENG_HI = row.ScaleHi();
    setup.FREQ_SCALED_UNITS = row.ScalingUnitsString();
}

} // namespace

InputPage::InputPage()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(column_titles());
    // Set for the class rather than for one row, and before the first row is made, so that it is
    // already in place while the rows are constructed.
    Row::set_translator(row_text);
    // `row` refers to the array element, so the assignment stores the new widget in rows_. Names
    // count from 0 and titles from 1: the first row is ctlChannelSetup0 with channel_title(1).
    for (int index = 0; Row * &row : rows_) {
        row = named<Row>("ctlChannelSetup" + QString::number(index));
        row->set_Title(channel_title(++index));
        layout->addWidget(row);
        connect(row, &Row::CalcImageClicked, this, [this, row] { emit calculator_wanted(row); });
        connect(row, &Row::LevelLimited, this, [](QLineEdit* box, const QString& low, const QString& high) {
            show_reason(*box, language_text("CHANNEL_ROW", "LEVEL_RANGE").arg(low, high));
        });
        // The row refuses what the logger cannot hold; the window says why.
        for (QLineEdit* box :
             {row->findChild<QLineEdit*>("txtDescriptor"), row->findChild<QLineEdit*>("txtScaleUnitString")}) {
            // findChild gives null when a row has no box of that name.
            if (box)
                explain_refusals(*box, logger_cannot_store_text());
        }
    }
    layout->addStretch();

    // Both rows are watched, since the pair can become invalid by switching the humidity on or the
    // temperature off.
    for (const RowIndex index : {ExternalTemperature, ExternalHumidity})
        connect(rows_[index], &Row::ChannelEnabledChange, this, &InputPage::require_external_temperature);
}

void InputPage::fill(const VT9000_Class& logger, bool fahrenheit)
{
    fahrenheit_ = fahrenheit;
    for (Row* row : rows_)
        reset_row(*row, logger.SoftwareVersion, fahrenheit);
    // Has to follow the reset, which clears the forced kinds, and to precede the levels, whose
    // unit and rounding depend on the kind.
    rows_[InternalTemperature]->ForceTemp(true, true);
    rows_[InternalHumidity]->ForceHumidity(true, true);
    rows_[ExternalTemperature]->ForceTemp(true, false);
    rows_[ExternalHumidity]->ForceHumidity(true, false);

    for (int index = 0; index < FirstOnBoardInput; ++index) {
        const Generic_TempRHClass& channel = logger.Temp_Hum_Input[index];
        // Of these four, just the internal humidity can be missing; the other three always count
        // as fitted.
        fill_identity(*rows_[index], channel, index != InternalHumidity || logger.OnBoardRH_Fitted);
        fill_levels(*rows_[index], channel);
    }
    for (int index = FirstOnBoardInput; index < Frequency; ++index) {
        // Fitting is known for each pair of inputs, not for each input: rows 4 and 5 share one
        // flag, rows 6 and 7 the other.
        const bool fitted = index < FirstExpansionInput ? logger.OnBoardADC_Fitted : logger.ExpansionADC_Fitted;
        fill_universal_row(*rows_[index], logger.Universal_Input[index - FirstOnBoardInput], fitted);
    }
    fill_frequency_row(*rows_[Frequency], logger.Frequency);

    // A record without logged parameters would otherwise leave the user with no channel chosen.
    if (logger.Log_Params.ParameterCount == 0)
        enable_first_channel();
}

void InputPage::read(Vt9000Issue& issue)
{
    // Channel numbers start at 1, positions in rows_ at 0.
    for (const vt9000::ChannelFields& fields : vt9000::channel_fields)
        read_row(*rows_[fields.number - 1], fields, issue.setup);
    read_frequency_row(*rows_[Frequency], issue.setup);
    issue.setup.TEMPERATURE_UNITS = fahrenheit_ ? vt9000::Deg_F : vt9000::Deg_C;
}

void InputPage::enable_first_channel()
{
    rows_[InternalTemperature]->set_Channel_Enabled(true);
}

int InputPage::enabled_channel_count() const
{
    return static_cast<int>(std::ranges::count_if(rows_, is_logged));
}

bool InputPage::has_trigger() const
{
    // A trigger ticked on a row that is not logged is ignored.
    return std::ranges::any_of(rows_, [](const Row* row) { return is_logged(row) && row->TriggerEnabled(); });
}

void InputPage::set_delayed_start(bool delayed)
{
    for (Row* row : rows_)
        row->set_Delayed_Start_Enabled(delayed);
}

/// The external humidity is worked out with the external temperature.
void InputPage::require_external_temperature()
{
    Row& temperature = *rows_[ExternalTemperature];
    // If switching the temperature on below signals a change again, the nested call ends here,
    // because the temperature is then enabled.
    if (temperature.Channel_Enabled() || !rows_[ExternalHumidity]->Channel_Enabled())
        return;
    show_information(config_text("TEMPERATURE_CHANNEL_REQUIRED"));
    temperature.set_Channel_Enabled(true);
    temperature.setFocus();
}

} // namespace zento::vt9000_config
