/*
 * Works out the engineering values at both ends of an input's electrical range from two points
 * that the user enters, by extending the straight line through them. Each change of an entry
 * recalculates the line and colours the results. The outcome is kept in scale_, which is empty
 * while the entries give no usable line and which also decides whether the window closes without a
 * question.
 */
#include "app/vt9000/windows/config/calculator_window.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/named_widget.h"
#include "app/vt9000/windows/config/page_parts.h"
#include "platform/numbers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <limits>

namespace zento {
namespace {

using namespace vt9000;
using vt9000_config::value_label;

constexpr ValueRange other_range{0, 100};
// A share of the span: for a range of 0 to 10, points from -0.5 to 10.5 are accepted.
constexpr double range_tolerance = 0.05;
constexpr QSize picture_size(320, 280);
constexpr QColor result_colour(150, 255, 150);
constexpr QColor error_colour(255, 150, 150);

QString text(const char* key)
{
    return language_text("SCALING_CALC_WINDOW", key);
}

QString unit_suffix(All_Input_Types type)
{
    switch (type) {
    case VOLTAGE_0_10V:
    case VOLTAGE_0_1V:
        return " (V)";
    case VOLTAGE_0_100mV:
        return " (mV)";
    case CURRENT_4_20mA:
        return " (mA)";
    case FREQUENCY:
        return " (Counts)";
    case ABSOLUTE_HUMIDITY:
        return " g/m3";
    default:
        return "(?)";
    }
}

void show_result(QLabel& label, std::optional<float> value)
{
    label.setText(value ? single_text(*value) : "Err");
    QPalette colours = label.palette();
    colours.setColor(QPalette::Window, value ? result_colour : error_colour);
    label.setPalette(colours);
    // A label paints the Window colour of its palette only with this switched on.
    label.setAutoFillBackground(true);
}

} // namespace

frmEngCalc::frmEngCalc(All_Input_Types input_type, ValueRange current_scale)
    : DialogForm("frmEngCalc"), range_(electrical_range(input_type).value_or(other_range)),
      txtElectHi(named<QLineEdit>("txtElectHi")), txtElectLo(named<QLineEdit>("txtElectLo")),
      txtEngHi(named<QLineEdit>("txtEngHi")), txtEngLo(named<QLineEdit>("txtEngLo")),
      lblRangeHi(value_label("lblRangeHi")), lblRangeLo(value_label("lblRangeLo")),
      lblEngOutHi(value_label("lblEngOutHi")), lblEngOutLo(value_label("lblEngOutLo"))
{
    setWindowTitle(text("FORM_TITLE"));
    // Leaves a title bar without the system's close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lay_out(unit_suffix(input_type));
    Show_Calc_Inputs(current_scale);
    // The entries are filled before the signals are connected, so that half-filled entries trigger
    // no calculation. That makes this first call necessary.
    Calculate_Eng_Out();
    for (QLineEdit* entry : {txtElectHi, txtElectLo, txtEngHi, txtEngLo})
        connect(entry, &QLineEdit::textChanged, this, &frmEngCalc::Calculate_Eng_Out);
}

void frmEngCalc::lay_out(const QString& unit_suffix)
{
    struct Field {
        const char* letter; ///< as in the picture
        const char* title_name;
        QString title;
        QWidget* widget;
    };
    // The letters tie each row to its place in the picture. High stands above low in each pair, so
    // the letters do not run in order.
    const Field fields[] = {
        {"A", "lblElectHiTitle", text("ELECTRICAL_HIGH") + unit_suffix + ':', txtElectHi},
        {"B", "lblElectLoTitle", text("ELECTRICAL_LOW") + unit_suffix + ':', txtElectLo},
        {"D", "lblEngHiInTitle", text("REQUIRED_RANGE_HIGH"), txtEngHi},
        {"C", "lblEngLoInTitle", text("REQUIRED_RANGE_LOW"), txtEngLo},
        {"Z", "lblRangeHiTitle", text("RANGE_HIGH") + unit_suffix + ':', lblRangeHi},
        {"X", "lblRangeLoTitle", text("RANGE_LOW") + unit_suffix + ':', lblRangeLo},
        {"Y", "lblEngOutHiTitle", text("ENGINEERING_HIGH"), lblEngOutHi},
        {"W", "lblEngOutLoTitle", text("ENGINEERING_LOW"), lblEngOutLo},
    };

    auto* lblDescription = new QLabel(text("DESCRIPTION"));
    lblDescription->setWordWrap(true);
    auto* Image1 = new QLabel;
    Image1->setPixmap(QIcon(":/icons/two_point_scale.svg").pixmap(picture_size, devicePixelRatio()));
    auto* cmdClose = named<QPushButton>("cmdClose", text("CLOSE"));
    connect(cmdClose, &QPushButton::clicked, this, &frmEngCalc::accept);

    auto* grid = new QGridLayout(this);
    // The dialog keeps to the size its contents ask for, and the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(lblDescription, 0, 0, 1, -1);
    int line = 1;
    for (const Field& field : fields) {
        grid->addWidget(new QLabel(QString("<b>%1</b>").arg(field.letter)), line, 0);
        grid->addWidget(named<QLabel>(field.title_name, field.title), line, 1, Qt::AlignVCenter);
        grid->addWidget(field.widget, line++, 2, Qt::AlignVCenter);
    }
    // After the loop `line` is the first free row, 9 for the eight fields, so the picture spans
    // rows 1 to 8 and the button goes below it.
    grid->addWidget(Image1, 1, 3, line - 1, 1);
    grid->addWidget(cmdClose, line, 3, Qt::AlignRight);
}

void frmEngCalc::Show_Calc_Inputs(ValueRange current_scale)
{
    lblRangeHi->setText(single_text(range_.hi));
    lblRangeLo->setText(single_text(range_.lo));
    // Starting from the range's own ends makes the first result the current scale, as far as the
    // displayed digits carry it.
    txtElectHi->setText(lblRangeHi->text());
    txtElectLo->setText(lblRangeLo->text());
    txtEngHi->setText(single_text(current_scale.hi));
    txtEngLo->setText(single_text(current_scale.lo));
}

void frmEngCalc::Calculate_Eng_Out()
{
    scale_ = extended_line();
    show_result(*lblEngOutHi, scale_ ? std::optional(scale_->hi) : std::nullopt);
    show_result(*lblEngOutLo, scale_ ? std::optional(scale_->lo) : std::nullopt);
}

std::optional<ValueRange> frmEngCalc::extended_line() const
{
    const std::optional<double> electrical_high = parse_number(txtElectHi->text());
    const std::optional<double> electrical_low = parse_number(txtElectLo->text());
    const std::optional<double> high = parse_number(txtEngHi->text());
    const std::optional<double> low = parse_number(txtEngLo->text());
    // Equal electrical values would divide by zero below, and equal engineering values give a flat
    // line that cannot serve as a scale. A falling line, with high below low, is accepted.
    if (!electrical_high || !electrical_low || !high || !low || electrical_high == electrical_low || high == low)
        return std::nullopt;

    const double tolerance = range_.span() * range_tolerance;
    // The two points may be entered in either order, so they are sorted before the check against
    // the range.
    const auto [lowest, highest] = std::minmax(*electrical_low, *electrical_high);
    if (lowest < range_.lo - tolerance || highest > range_.hi + tolerance)
        return std::nullopt;

    // For a range of 0 to 10 with 2 giving 0 and 8 giving 60, the slope is 10 and the ends become
    // -20 and 80.
    const double slope = (*high - *low) / (*electrical_high - *electrical_low);
    const double at_low_end = (range_.lo - *electrical_low) * slope + *low;
    const double at_high_end = (range_.hi - *electrical_low) * slope + *low;
    // Converting a double beyond the range of float is undefined, so this check has to precede the
    // casts. Infinity and NaN fail it too.
    const auto fits = [](double value) { return std::abs(value) <= std::numeric_limits<float>::max(); };
    if (!fits(at_low_end) || !fits(at_high_end))
        return std::nullopt;
    return ValueRange{static_cast<float>(at_low_end), static_cast<float>(at_high_end)};
}

// With a valid result the window closes at once; otherwise the user has to confirm.
bool frmEngCalc::can_unload()
{
    return scale_ || ask_ok_cancel(message_text("CALCULATOR_FAILED"));
}

} // namespace zento
