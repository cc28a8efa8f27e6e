/*
 * Maps an electrical input range onto an engineering range: four number boxes become a zero and a
 * span, with engineering value = zero + span * input. The constructor fills the boxes from the
 * mission and registers them with the field checks. Those checks and check() go through
 * Calculate_Engineering_Scaling(), which stores zero_ and span_. setup() hands out what was stored
 * last, so a calculation has to come between the last edit and setup().
 */
#include "app/issuing/windows/engineering_page.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/core/windows/key_filters.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/windows/field_checks.h"
#include "app/issuing/windows/issue_captions.h"
#include "app/issuing/windows/page_widgets.h"
#include "platform/numbers.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace zento {
namespace {

constexpr int longest_number = 10;
constexpr Range engineering_limits{-9999, 9999};
constexpr Range default_engineering{0, 100};
constexpr double least_engineering_span = 0.01;

/// A box that holds no number gets `fallback`.
double number_in(QLineEdit& box, float fallback)
{
    // setText() also clears the box's modified flag, so a number put in here skips the
    // constructor's range check until the user edits it.
    if (!parse_number(box.text()))
        box.setText(single_text(fallback));
    return *parse_number(box.text());
}

QLineEdit* text_box(const char* name, int length, const QString& text)
{
    auto* box = named<QLineEdit>(name, text);
    // Qt cuts a text that the box already holds to this length.
    box->setMaxLength(length);
    accept_storable_text(*box);
    select_on_entry(*box);
    return box;
}

} // namespace

EngineeringPage::EngineeringPage(const Mission& mission, FieldChecks& checks)
    : input_(electrical_input(mission.logger_type)), electrical_{number_box("txtElectrical_Low", longest_number),
                                                                 number_box("txtElectrical_High", longest_number)},
      engineering_{number_box("txtEngineering_Low", longest_number), number_box("txtEngineering_High", longest_number)},
      txtEng_Units(text_box("txtEng_Units", eng_units_length, mission.engineering.units)),
      txtEng_Descriptor(text_box("txtEng_Descriptor", eng_descriptor_length, mission.engineering.descriptor))
{
    const EngineeringSetup& held = mission.engineering;
    // Tests the engineering width that the held span gives over the nominal input. Over a nominal
    // 4 to 20, a span of 0.0005 gives 0.008, below 0.01, so the boxes would start at 0 and 100
    // instead.
    const bool scaled = std::abs(held.span * (input_.nominal.high - input_.nominal.low)) >= least_engineering_span;
    const auto guard = [&](QLineEdit* box, Range limits) {
        filter_numeric_keys(*box, limits.low, limits.high, true);
        // Pasting gets round the keys' limits. What the tag itself holds may lie beyond them.
        checks.add(*box, [=, this] {
            // The range comes first, so that a refused entry stays as typed and does not go on to
            // number_in(), which replaces what is not a number.
            return (!box->isModified() || check_in_range(*box, limits, {})) && Calculate_Engineering_Scaling();
        });
    };
    const auto show = [&](QLineEdit* electrical, QLineEdit* engineering, float input, float fallback) {
        electrical->setText(single_text(input));
        engineering->setText(double_text(scaled ? round_half_even(held.zero + held.span * input, 3) : fallback));
        guard(electrical, input_.limits);
        guard(engineering, engineering_limits);
    };
    show(electrical_.low, engineering_.low, input_.nominal.low, default_engineering.low);
    show(electrical_.high, engineering_.high, input_.nominal.high, default_engineering.high);
    txtEng_Units->setFixedWidth(electrical_.low->maximumWidth());
    txtEng_Descriptor->setFixedWidth(2 * electrical_.low->maximumWidth());
    connect(txtEng_Units, &QLineEdit::textChanged, this, &EngineeringPage::units_changed);

    auto* frame = named<QGroupBox>("fraEngineering", resource_text(issue_caption::process_logging));
    auto* form = new QFormLayout(frame);
    form->addRow(named<QLabel>("lblElectrical_Range_Info", resource_text(input_.range_text)));
    form->addRow(resource_text(issue_caption::electrical_low), row_of({electrical_.low, new QLabel(input_.unit)}));
    form->addRow(resource_text(issue_caption::electrical_high), row_of({electrical_.high, new QLabel(input_.unit)}));
    form->addRow(resource_text(issue_caption::engineering_low), engineering_.low);
    form->addRow(resource_text(issue_caption::engineering_high), engineering_.high);
    form->addRow(resource_text(issue_caption::engineering_units), txtEng_Units);
    form->addRow(resource_text(issue_caption::channel_descriptor), txtEng_Descriptor);

    auto* column = new QVBoxLayout(this);
    column->addWidget(frame);
    column->addStretch();
}

QString EngineeringPage::units() const
{
    return txtEng_Units->text().trimmed();
}

EngineeringSetup EngineeringPage::setup() const
{
    return {zero_, span_, units(), txtEng_Descriptor->text().trimmed()};
}

bool EngineeringPage::check()
{
    // A range put back to its default fails this call, so that the user sees the new numbers
    // before they are issued.
    if (!Calculate_Engineering_Scaling())
        return false;
    if (!units().isEmpty())
        return true;
    show_warning(resource_text(issue_text::units_needed));
    reveal(*txtEng_Units);
    return false;
}

bool EngineeringPage::Calculate_Engineering_Scaling()
{
    bool as_typed = true;
    // Gives high minus low with its sign: 100 down to 0 gives -100 and is accepted. For a refused
    // range it gives the default's width, so that the calculation still ends with the numbers now
    // in the boxes.
    const auto span_of = [&](const Ends& ends, Range defaults, double least, int refusal) -> double {
        const double span = number_in(*ends.high, defaults.high) - number_in(*ends.low, defaults.low);
        // Rounded, so that 4 to 4.1 counts as the 0.1 that it is.
        if (round_half_even(std::abs(span), 9) >= least)
            return span;
        show_warning(resource_text(refusal));
        ends.low->setText(single_text(defaults.low));
        ends.high->setText(single_text(defaults.high));
        as_typed = false;
        return defaults.high - defaults.low;
    };

    const double electrical_span =
        span_of(electrical_, input_.nominal, input_.least_span, issue_text::electrical_span_too_small);
    const double span =
        span_of(engineering_, default_engineering, least_engineering_span, issue_text::engineering_span_too_small) /
        electrical_span;
    span_ = static_cast<float>(span);
    // For 4 to 20 onto 0 to 100, span is 100 / 16 = 6.25 and zero is 0 - 6.25 * 4 = -25. Taking
    // the double span and not span_ leaves a single rounding to float.
    zero_ = static_cast<float>(number_in(*engineering_.low, 0) - span * number_in(*electrical_.low, 0));
    return as_typed;
}

} // namespace zento
