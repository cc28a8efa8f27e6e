/*
 * Lets the user type the limits of the graph's value axis. The constructor fills the two boxes
 * from the present range, and OK leads to take_range, which stores the new range and closes the
 * window only when both limits pass. After Cancel, range() still gives the range the window was
 * opened with.
 */
#include "app/tag_report/windows/axis_window.h"

#include "app/core/common_texts.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/output/text_ids.h"
#include "app/tag_report/report_texts.h"
#include "app/tag_report/windows/report_tabs.h"
#include "platform/numbers.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace zento {
namespace {

/// Makes the window wide enough for its title.
constexpr int field_width = 180;
constexpr int shown_decimals = 3;
// One step of the last decimal shown; limits closer than this could look equal in the boxes.
constexpr double narrowest_range = 0.001;
constexpr double furthest_limit = 1e12;

QLineEdit* limit_box(double limit)
{
    auto* box = new QLineEdit(double_text(round_half_even(limit, shown_decimals)));
    box->setAlignment(Qt::AlignRight);
    box->setMinimumWidth(field_width);
    return box;
}

// Gives nothing for text that is no number and for a limit beyond 1e12 either way.
std::optional<double> limit_in(const QLineEdit& box)
{
    const auto limit = parse_number(box.text());
    return limit && std::abs(*limit) <= furthest_limit ? limit : std::nullopt;
}

} // namespace

frmYaxis_Change::frmYaxis_Change(ChartRange present, const QString& unit)
    : DialogForm("frmYaxis_Change"), txtMaximum(limit_box(present.high)), txtMinimum(limit_box(present.low)),
      range_(present)
{
    setWindowTitle(report_text("AXIS_SETTINGS"));
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    int row = 0;
    for (const auto& [caption, box] :
         {std::pair(text_id::maximum, txtMaximum), std::pair(text_id::minimum, txtMinimum)}) {
        layout->addWidget(new QLabel(resource_text(caption)), row, 0);
        layout->addWidget(box, row, 1);
        layout->addWidget(plain_label(unit), row++, 2);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons, row, 0, 1, 3);
    // In the program's words: the toolkit's catalogue of a language may lack them.
    buttons->button(QDialogButtonBox::Ok)->setText(resource_text(common_text::ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(resource_text(common_text::cancel));

    connect(buttons, &QDialogButtonBox::accepted, this, &frmYaxis_Change::take_range);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmYaxis_Change::reject);
}

void frmYaxis_Change::take_range()
{
    const auto low = limit_in(*txtMinimum);
    const auto high = limit_in(*txtMaximum);
    // The difference also catches swapped limits: a minimum of 5 with a maximum of 3 gives -2.
    // After the warning the window stays open with the typed text.
    if (!low || !high || *high - *low < narrowest_range) {
        show_warning(report_text("BAD_AXIS"));
        return;
    }
    range_ = {*low, *high};
    accept();
}

} // namespace zento
