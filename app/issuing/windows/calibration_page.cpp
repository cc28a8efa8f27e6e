/*
 * Shows a logger's gain and offset for temperature and humidity and lets the user type new ones or
 * generate them from two reference points. The radio buttons choose the channel, which decides the
 * captions, the visible frame and the boxes that apply writes to. generate turns the readings into
 * a gain and an offset, show_generated keeps and shows them, and apply copies them into the
 * new-value boxes. Nothing is written to the logger here: new_calibration compares the boxes with
 * the values first shown and hands back the outcome. Until unlock is called, the new values and
 * the generate button are disabled.
 */
#include "app/issuing/windows/calibration_page.h"

#include "app/core/conversions.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/issuing/windows/field_checks.h"
#include "app/issuing/windows/page_widgets.h"
#include "platform/numbers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace zento {
namespace {

using enum CalibrationChannel;

constexpr int longest_number = 10;
// Offsets are labelled in °C even when the readings are captioned in another scale, because
// read_points converts temperature readings before the calculation.
constexpr char offset_unit[] = "°C";

QString text_of(const char* key)
{
    return language_text("BUTTON_CALIBRATION", key);
}

QLabel* caption(const char* key)
{
    return new QLabel(text_of(key));
}

// The temperature unit passed in is ignored for humidity, so callers can pass it for either
// channel.
QString with_unit(const char* key, CalibrationChannel channel, const QString& temperature_unit)
{
    const QString unit = channel == Humidity ? language_text("ISSUE_BUTTON", "HUMIDITY_UNITS") : temperature_unit;
    return text_of(key) + " (" + unit + ")";
}

// Appends one row. A null widget leaves its cell empty but still takes up a column: {nullptr, a,
// b} puts a in column 1 and b in column 2.
void add_row(QGridLayout& grid, std::initializer_list<QWidget*> widgets)
{
    // An empty QGridLayout already reports one row, so without this test the first row would land
    // in row 1.
    const int row = grid.count() == 0 ? 0 : grid.rowCount();
    for (int column = 0; QWidget * widget : widgets) {
        if (widget)
            grid.addWidget(widget, row, column);
        ++column;
    }
}

// Text that is no number reads as 0. Where that would mislead, as in check_new_value and
// read_points, the text is parsed first.
float number_in(const QLineEdit& box)
{
    return static_cast<float>(parse_number(box.text()).value_or(0));
}

// Only a number outside the limits brings up the warning; text that is no number fails without one
// here.
bool check_new_value(const QLineEdit& box, Range limits, const char* refusal)
{
    if (!parse_number(box.text()))
        return false;
    if (limits.contains(number_in(box)))
        return true;
    show_warning(text_of(refusal));
    return false;
}

} // namespace

CalibrationPage::CalibrationPage(const UserCalibration& current, bool has_humidity, FieldChecks& checks)
    : has_humidity_(has_humidity), humidity_choice_(named<QRadioButton>("optUserCal_RH", text_of("RH"))),
      fraTwoPointCal(named<QGroupBox>("fraTwoPointCal")), lblCal_Reference(named<QLabel>("lblCal_Reference")),
      lblCal_Device(named<QLabel>("lblCal_Device")),
      generated_offset_title_(new QLabel), reference_{number_box("txtUserCalRef_High", longest_number),
                                                      number_box("txtUserCalRef_Low", longest_number)},
      logger_{number_box("txtUserCalDevice_High", longest_number), number_box("txtUserCalDevice_Low", longest_number)},
      txtUserCalCalc_Gain(value_label("txtUserCalCalc_Gain")),
      txtUserCalCalc_Offset(value_label("txtUserCalCalc_Offset")),
      cmdGenerateUserCal(named<QPushButton>("cmdGenerateUserCal", text_of("GENERATE"))),
      cmdApplyCal(named<QPushButton>("cmdApplyCal", text_of("APPLY_CAL"))), channel_frames_(new QStackedWidget)
{
    auto* temperature_choice = named<QRadioButton>("optUserCal", text_of("TEMP"));
    temperature_choice->setChecked(true);
    build_two_point_frame();
    // The frames are added in the order of the CalibrationChannel values, since show_channel uses
    // the channel as the page index.
    channel_frames_->addWidget(
        build_channel_frame(Temperature, {current.Temperature_Gain, current.Temperature_Offset}, checks));
    channel_frames_->addWidget(build_channel_frame(Humidity, {current.Humidity_Gain, current.Humidity_Offset}, checks));

    // The values as they are shown, so that one that is left alone compares as unchanged.
    current_ = typed_calibration();
    // The checksum state is not typed anywhere, so it is carried over from the logger's own
    // record.
    current_.Checksum_Good = current.Checksum_Good;

    auto* column = new QVBoxLayout(this);
    column->addLayout(row_of({temperature_choice, humidity_choice_}));
    column->addWidget(fraTwoPointCal);
    column->addWidget(channel_frames_);
    column->addStretch();

    // Done after the layouts have taken the button in, because showing a widget that has no parent
    // would open it as a window. Where the button is hidden, channel() stays at Temperature.
    humidity_choice_->setVisible(has_humidity);
    // One connection is enough: choosing temperature unchecks the humidity button, which emits
    // toggled too.
    connect(humidity_choice_, &QRadioButton::toggled, this, &CalibrationPage::show_channel);
    // The reading boxes stay open while the page is locked, but without generate there is no
    // result, so apply stays disabled as well.
    cmdGenerateUserCal->setEnabled(false);
    channel_frames_->setEnabled(false);
    show_channel();
}

void CalibrationPage::build_two_point_frame()
{
    auto* readings = new QGridLayout;
    add_row(*readings, {nullptr, lblCal_Reference, lblCal_Device});
    add_row(*readings, {caption("POINT_1"), reference_.high, logger_.high});
    add_row(*readings, {caption("POINT_2"), reference_.low, logger_.low});
    // Placed in the row after the last one, across the reference and logger columns.
    readings->addWidget(cmdGenerateUserCal, readings->rowCount(), 1, 1, 2);

    auto* results = new QGridLayout;
    add_row(*results, {nullptr, caption("GENERATED")});
    add_row(*results, {caption("GAIN"), txtUserCalCalc_Gain});
    add_row(*results, {generated_offset_title_, txtUserCalCalc_Offset});
    add_row(*results, {nullptr, cmdApplyCal});

    auto* row = new QHBoxLayout(fraTwoPointCal);
    row->addLayout(readings);
    row->addSpacing(32);
    row->addLayout(results);
    row->addStretch();

    // Editing any reading discards the result, so a shown gain and offset always belong to the
    // readings beside them.
    for (QLineEdit* box : {reference_.high, reference_.low, logger_.high, logger_.low})
        connect(box, &QLineEdit::textChanged, this, [this] { show_generated({}); });
    connect(cmdGenerateUserCal, &QPushButton::clicked, this, &CalibrationPage::generate);
    connect(cmdApplyCal, &QPushButton::clicked, this, &CalibrationPage::apply);
}

// Also records the channel's two edit boxes in new_values_, so both frames must be built before
// typed_calibration can be called.
QGroupBox* CalibrationPage::build_channel_frame(CalibrationChannel channel, GainAndOffset current, FieldChecks& checks)
{
    const bool humidity = channel == Humidity;
    QLabel* current_gain = value_label(humidity ? "lblCurrentRHGain" : "lblCurrentTemperatureGain");
    QLabel* current_offset = value_label(humidity ? "lblCurrentRHOffset" : "lblCurrentTemperatureOffset");
    QLineEdit* gain = number_box(humidity ? "txtNewRHGain" : "txtNewTemperatureGain", longest_number);
    QLineEdit* offset = number_box(humidity ? "txtNewRHOffset" : "txtNewTemperatureOffset", longest_number);
    new_values_[static_cast<int>(channel)] = {gain, offset};

    gain->setText(single_text(current.gain));
    // An offset of 0.126 is shown as 0.13. The constructor then reads 0.13 back as the current
    // value, so the rounding alone does not count as a change.
    offset->setText(double_text(round_half_even(current.offset, 2)));
    current_gain->setText(gain->text());
    current_offset->setText(offset->text());
    checks.add(*gain, [gain] { return check_new_value(*gain, typed_gain_limits, "GAIN_OUT_OF_RANGE"); });
    checks.add(*offset, [=] { return check_new_value(*offset, offset_limits(channel), "OFFSET_OUT_OF_RANGE"); });

    auto* frame = named<QGroupBox>(humidity ? "fraRHCal" : "fraTemperatureCal",
                                   text_of(humidity ? "TWO_POINT_CAL_RH" : "TWO_POINT_CAL"));
    auto* grid = new QGridLayout(frame);
    add_row(*grid, {nullptr, caption("GAIN"), new QLabel(with_unit("OFFSET", channel, offset_unit))});
    add_row(*grid, {caption("CURRENT_CAL"), current_gain, current_offset});
    add_row(*grid, {caption("NEW_CAL"), gain, offset});
    // columnCount() is one past the last column in use, so the spare width goes to an empty column
    // and the boxes stay at the left.
    grid->setColumnStretch(grid->columnCount(), 1);
    return frame;
}

void CalibrationPage::unlock()
{
    cmdGenerateUserCal->setEnabled(true);
    channel_frames_->setEnabled(true);
}

// Asks only about the state inside this page. With isEnabled() an unlocked page would count as
// locked whenever the page or its window is disabled.
bool CalibrationPage::is_unlocked() const
{
    return channel_frames_->isEnabledTo(this);
}

UserCalibration CalibrationPage::typed_calibration() const
{
    // The binding relies on Temperature being 0 and Humidity being 1 in CalibrationChannel.
    const auto& [temperature, humidity] = new_values_;
    return {number_in(*temperature.gain), number_in(*temperature.offset), number_in(*humidity.gain),
            number_in(*humidity.offset)};
}

// Boxes the user did not touch still hold the text that current_ was read from, so they compare as
// equal.
std::optional<UserCalibration> CalibrationPage::new_calibration() const
{
    return calibration_to_write(current_, typed_calibration(), has_humidity_);
}

CalibrationChannel CalibrationPage::channel() const
{
    return humidity_choice_->isChecked() ? Humidity : Temperature;
}

void CalibrationPage::show_channel()
{
    // The result was worked out for the other channel, and apply would write it into this one's
    // boxes. The typed readings are kept.
    show_generated({});
    fraTwoPointCal->setTitle(
        language_text("BUTTON_CALIBRATION", channel() == Humidity ? "TWO_POINT_CAL_RH" : "TWO_POINT_CAL"));
    lblCal_Reference->setText(with_unit("REFERENCE", channel(), Get_Temperature_Unit_Text()));
    lblCal_Device->setText(with_unit("LOGGER", channel(), Get_Temperature_Unit_Text()));
    generated_offset_title_->setText(with_unit("OFFSET", channel(), offset_unit));
    channel_frames_->setCurrentIndex(static_cast<int>(channel()));
}

// The one place that sets generated_. It switches the apply button along with it, so apply can
// rely on a value being there.
void CalibrationPage::show_generated(std::optional<GainAndOffset> generated)
{
    generated_ = generated;
    txtUserCalCalc_Gain->setText(generated ? single_text(generated->gain) : "?");
    txtUserCalCalc_Offset->setText(generated ? single_text(generated->offset) : "?");
    cmdApplyCal->setEnabled(generated.has_value());
}

// Gives nothing if either box holds no number. Point 1 is the high reading and point 2 the low
// one, so 80 and 20 become Range{20, 80}; their order is not checked here.
std::optional<Range> CalibrationPage::read_points(const Points& boxes) const
{
    if (!parse_number(boxes.high->text()) || !parse_number(boxes.low->text()))
        return {};
    const auto value = [this](const QLineEdit* box) {
        return channel() == Temperature ? from_display_temperature(number_in(*box)) : number_in(*box);
    };
    return Range{value(boxes.low), value(boxes.high)};
}

void CalibrationPage::generate()
{
    // Cleared first, so that every refusal below leaves question marks and a disabled apply
    // button.
    show_generated({});
    const std::optional<Range> reference = read_points(reference_);
    const std::optional<Range> logger = read_points(logger_);
    if (!reference || !logger) {
        // If both columns are faulty, the reference is named first and the logger's readings only
        // on the next attempt.
        show_warning(text_of(reference ? "DEVICE_NOT_NUMERIC" : "REF_NOT_NUMERIC"));
        return;
    }

    const auto result = two_point_calibration(channel(), *reference, *logger);
    if (const auto* refusal = std::get_if<CalibrationRefusal>(&result)) {
        // The refusal is itself the key of the text to show.
        show_warning(text_of(*refusal));
        return;
    }
    show_generated(std::get<GainAndOffset>(result));
    show_information(text_of("CAL_COMPLETE"));
}

// Fills the new-value boxes of the chosen channel only. The readings are not touched, so the
// result stays and can be applied again.
void CalibrationPage::apply()
{
    if (!ask_yes_no(text_of("APPLY_CAL")))
        return;
    const Boxes& boxes = new_values_[static_cast<int>(channel())];
    boxes.gain->setText(single_text(generated_->gain));
    boxes.offset->setText(single_text(generated_->offset));
}

} // namespace zento
