#pragma once

#include "controls/channel_setup/input_choices.h"

#include <QWidget>

#include <functional>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QLabel;
class QToolButton;

namespace zento::channel_setup {

class EntryBox;

/// One editable row of a VT9000's channel configuration. It keeps its fields consistent, and replaces a wrong entry by
/// the nearest allowed value without a word.
///
/// A setter has the same consequences as the user's change, so the order matters: the version before the input type,
/// the type before the linearisation, `Channel_Enabled` before `Visual_On`. A value that a list does not hold throws
/// `Failure`.
class ctlChannelSetup : public QWidget {
    Q_OBJECT

public:
    explicit ctlChannelSetup(QWidget* parent = nullptr);

    static QString OCX_Version();

    /// Turns the row's English texts (its lists, covers and range) into the host's language. Without one, or where it
    /// gives nothing, the row shows them as they are. Rows made afterwards use it.
    using Translator = std::function<QString(const QString& english)>;
    static void set_translator(Translator translator);

    /// @name The channel
    /// @{
    QString Title() const;
    void set_Title(const QString& title);
    QString Descriptor() const;
    void set_Descriptor(const QString& name);
    bool Channel_Enabled() const;
    void set_Channel_Enabled(bool enabled);
    bool IsFitted() const { return fitted_; }
    void set_IsFitted(bool fitted);
    bool Visual_On() const;
    void set_Visual_On(bool on);
    void chkChanEnabled_Click();
    /// @}

    /// @name The input
    /// @{
    void Set_VT9000_Version(const QString& nVer);
    All_Input_Types Input_Type() const;
    void set_Input_Type(All_Input_Types type);
    All_Input_Linearisation Input_Lin() const { return linearisation_; }
    void set_Input_Lin(All_Input_Linearisation code);
    void ForceTemp(bool Enabled, bool internal);
    bool IsForceTempSet() const { return temperature_forced_; }
    void ForceHumidity(bool Enabled, bool internal);
    bool IsForceHumiditySet() const { return humidity_forced_; }
    bool ForceFrequency() const { return frequency_forced_; }
    void set_ForceFrequency(bool forced);
    /// The host shows temperatures in Fahrenheit; the range text and the limits of the levels follow.
    bool SetRangeStringAsDegF() const { return fahrenheit_; }
    void set_SetRangeStringAsDegF(bool fahrenheit);
    /// @}

    /// @name Scaling
    /// @{
    bool ScalingEnabled() const;
    void set_ScalingEnabled(bool enabled);
    /// These two read their box, and keep what they find as the scale.
    float ScaleLo();
    float ScaleHi();
    void set_ScaleLo(float value);
    void set_ScaleHi(float value);
    QString ScalingUnitsString() const;
    void set_ScalingUnitsString(const QString& units);
    /// -1 is no selection; any other unknown value selects `Default`.
    vt9000::elect_icon_types Scaled_ICON() const;
    void set_Scaled_ICON(int icon);
    void cboIcon_Click();
    bool ShowCalcImage() const;
    void set_ShowCalcImage(bool shown);
    /// @}

    /// @name Alarm and trigger
    /// The levels are electrical values while scaling is on. Calculate_Levels() moves them from and to their boxes.
    /// @{
    bool AlarmEnabled() const;
    void set_AlarmEnabled(bool enabled);
    float AlarmLo() const { return levels_[AlarmLow].value; }
    void set_AlarmLo(float level) { levels_[AlarmLow].value = level; }
    float AlarmHi() const { return levels_[AlarmHigh].value; }
    void set_AlarmHi(float level) { levels_[AlarmHigh].value = level; }
    /// The position in the list of periods: one less than the number shown.
    std::uint8_t AlarmTime() const;
    void set_AlarmTime(int position);
    bool TriggerEnabled() const;
    void set_TriggerEnabled(bool enabled);
    float TriggerLo() const { return levels_[TriggerLow].value; }
    void set_TriggerLo(float level) { levels_[TriggerLow].value = level; }
    float TriggerHi() const { return levels_[TriggerHigh].value; }
    void set_TriggerHi(float level) { levels_[TriggerHigh].value = level; }
    /// A mission with a delayed start can have no trigger.
    bool Delayed_Start_Enabled() const { return delayed_start_; }
    void set_Delayed_Start_Enabled(bool delayed);
    /// True takes the levels from their boxes, false shows them there.
    void Calculate_Levels(bool toElectrical);
    /// @}

signals:
    void ChannelEnabledChange(bool Enabled);
    void CalcImageClicked(zento::vt9000::All_Input_Types InputTypes);
    /// A level box brought what was typed within the levels that the input takes, from `low` to `high` as shown.
    void LevelLimited(QLineEdit* box, const QString& low, const QString& high);

private:
    enum LevelIndex { TriggerLow, TriggerHigh, AlarmLow, AlarmHigh };
    struct Level {
        EntryBox* box = nullptr;
        float value = 0;
    };

    void create_fields();
    void lay_out_fields();
    void connect_fields();
    void connect_entries();
    bool is_active() const { return fitted_ && Channel_Enabled(); }
    bool is_forced() const { return temperature_forced_ || humidity_forced_ || frequency_forced_; }
    void update_fields();
    void Show_Scaling_Controls();
    void Show_Trigger_Levels();
    void Show_Alarm_Levels();
    static void select_item(QComboBox& list, int position);

    void force(bool& flag, bool forced, const QString& cover);
    void Fill_Input_Type_List();
    void on_input_type_chosen();
    void Fill_Linearisation_List();
    void Select_Linearisation_Item();
    void Show_Temperature_Range();
    QString range_text(const Curve& curve) const;

    void on_scaling_changed();
    void require_scaling();
    void store_scale();
    std::optional<float> engineering_per_electrical() const;
    void store_level(Level& level);
    void show_level(const Level& level);
    void check_level(Level& level);
    ValueRange Get_Level_Limits() const;
    ValueRange in_shown_unit(ValueRange range) const;

    QCheckBox* chkChanEnabled;
    QCheckBox* chkOn_LCD;
    EntryBox* txtDescriptor;
    QComboBox* cboInputType;
    QLabel* lblCoverInputType;
    QComboBox* cboLin;
    QLabel* lblTemperatureRange;
    QCheckBox* chkScaling;
    EntryBox* txtEngLo;
    EntryBox* txtEngHi;
    EntryBox* txtScaleUnitString;
    QComboBox* cboIcon;
    QToolButton* imgCalc;
    QCheckBox* chkTrigEnabled;
    QCheckBox* chkEnableAlarms;
    QComboBox* cboAlarmPeriod;
    std::array<Level, 4> levels_;

    int revision_ = oldest_revision;
    All_Input_Linearisation linearisation_ = vt9000::LINEAR;
    ValueRange scale_{0, 100};
    bool temperature_forced_ = false;
    bool humidity_forced_ = false;
    bool frequency_forced_ = false;
    bool delayed_start_ = false;
    bool fitted_ = false;
    bool fahrenheit_ = false;
};

/// An English text of the row as the host's translator gives it.
QString shown_text(const QString& english);

} // namespace zento::channel_setup
