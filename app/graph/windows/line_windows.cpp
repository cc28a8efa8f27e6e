/*
 * Lets the user add, change and clear the horizontal lines of a graph. The adding and the editing
 * dialog share the fields and the value check of LineDialog, which learns through a callback which
 * axis the value is meant for. Once the check has passed, entry() turns the fields into a
 * LineEntry, and HorizontalLine puts it into the logger's slot. The list dialog names lines by id
 * and opens the editing dialog for one of them. Nothing here redraws the chart; the graph window
 * does that after the dialog closes.
 */
#include "app/graph/windows/line_windows.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/graph/logger_texts.h"
#include "app/graph/windows/palette_captions.h"
#include "app/loggers/horizontal_lines.h"
#include "controls/colour_picker/tintra.h"
#include "platform/numbers.h"
#include "platform/user_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include <cmath>

namespace zento {
namespace {

constexpr char section[] = "GRAPH_HORZLINE";
constexpr int longest_value = 16;
constexpr int longest_comment = 64;

QString lines_text(const QString& key)
{
    return language_text(section, key);
}

} // namespace

// The axis comes as a function because it may be chosen, or changed, long after the fields are
// made; the check asks for it each time it runs. It shows one warning at a time: for a missing
// axis, then for a value that is no number, then for one outside the axis.
void LineDialog::add_line_fields(const QString& show_value_key, AxisChoice axis)
{
    txtValue = add_edit("txtValue", lines_text("ENTER VALUE"), longest_value);
    txtComment = add_edit("txtComment", lines_text("ENTER_COMMENT"), longest_comment);
    Tintra1 = new colour_picker::Tintra;
    load_palette_captions(*Tintra1);
    Tintra1->DefaultColor = default_line_colour;
    fields().addRow(lines_text("SELECT_COLOR"), Tintra1);
    chkValue = add_check_box("chkValue", lines_text(show_value_key));

    add_check(txtValue, [this, axis = std::move(axis)] {
        const std::optional<ChosenAxis> chosen = axis();
        if (!chosen) {
            show_warning(lines_text("PLEASE_SELECT_AXIS"));
            return false;
        }
        const auto value = parse_number(txtValue->text());
        // The line stores a float, so the test is made after narrowing: 1e39 is a valid double but
        // lies beyond a float's range.
        if (!value || !std::isfinite(float(*value))) {
            show_warning(lines_text("Y_AXIS_MUST_BE_NUMERIC"));
            return false;
        }
        const std::optional<ChartRange>& range = chosen->fixed_range;
        // An axis without a fixed range takes any finite value. On one fixed from 0 to 100, a
        // value of 120 is refused and the warning names both limits.
        if (!range || range->contains(*value))
            return true;
        show_warning(
            lines_text("VALUE_BEYOND_AXIS").arg(single_text(float(range->low)), single_text(float(range->high))));
        return false;
    });
}

// Call it only after the value check has passed: value() throws when the text is not a number.
LineEntry LineDialog::entry() const
{
    // A system colour is stored as what it looks like now: a tag file travels to other machines.
    const auto colour = colour_picker::from_qcolor(colour_picker::to_qcolor(Tintra1->Color()));
    return {float(parse_number(txtValue->text()).value()), txtComment->text().trimmed(), std::int32_t(colour),
            chkValue->isChecked()};
}

frmGraphHorzLine::frmGraphHorzLine(const GraphData& data)
    : LineDialog("frmGraphHorzLine"), data_(data), cboSelectAxis(new QComboBox)
{
    setWindowTitle(lines_text("ADD_HORZ_LINE"));
    fields().addRow(lines_text("SELECT_AXIS"), cboSelectAxis);
    add_line_fields("SHOW_VALUE", [this] { return chosen_axis(); });
    add_commit_button("cmdAddHorzLine", lines_text("ADD_LINE"), [this] { add_line(); });
    add_close_button();

    Tintra1->set_Color(user_line_colour());
    remember(*chkValue, section);
    offer_fields(false);
    // Only axes with a free line are listed, so the list index is not the axis number. If axes 1
    // and 3 have room, index 1 stands for axis 3, which is why each item carries its record
    // number.
    for (int record = 1; record <= std::ssize(data.logger.HorzLine_Info); ++record) {
        if (const auto line = free_line_slot(data.logger, record))
            cboSelectAxis->addItem(line->axis_title(data) + " [" + lines_text("AXIS") + QString(" %1]").arg(record),
                                   record);
    }
    // Qt selects the first item added to an empty combo box, so the selection is taken back here.
    // The signal is connected only afterwards; otherwise filling the list would already open the
    // fields.
    cboSelectAxis->setCurrentIndex(-1);
    connect(cboSelectAxis, &QComboBox::currentIndexChanged, this, [this] { offer_fields(true); });
}

void frmGraphHorzLine::on_load()
{
    // An empty list means that no axis has a free line left, so the dialog says so and closes
    // itself.
    if (cboSelectAxis->count() > 0)
        return;
    show_warning(lines_text("MAX_HORZ_LINES_ON_GRAPH"));
    unload();
}

// Runs again whenever the axis changes, and so drops a value and comment typed for the previous
// one.
void frmGraphHorzLine::offer_fields(bool axis_chosen)
{
    for (QLineEdit* edit : {txtValue, txtComment}) {
        edit->clear();
        edit->setEnabled(axis_chosen);
        edit->setPlaceholderText(axis_chosen ? QString() : lines_text("PLEASE_SELECT_AXIS"));
    }
}

// The slot is looked up anew at each call and not kept, so the answer reflects the lines as they
// are at that moment.
std::optional<HorizontalLine> frmGraphHorzLine::chosen_slot() const
{
    if (cboSelectAxis->currentIndex() < 0)
        return std::nullopt;
    return free_line_slot(data_.logger, cboSelectAxis->currentData().toInt());
}

/// A chosen axis without a free line is told when the line is added.
std::optional<LineDialog::ChosenAxis> frmGraphHorzLine::chosen_axis() const
{
    if (cboSelectAxis->currentIndex() < 0)
        return std::nullopt;
    const std::optional<HorizontalLine> slot = chosen_slot();
    // With no free slot the axis counts as chosen but without a fixed range. The value check can
    // then pass, and add_line gets to report the lack of space.
    return ChosenAxis{slot ? slot->fixed_axis_range(data_) : std::nullopt};
}

void frmGraphHorzLine::add_line()
{
    const LineEntry line = entry();
    std::optional<HorizontalLine> slot = chosen_slot();
    // Returning without accept() keeps the dialog open, with the entries intact.
    if (!slot) {
        show_warning(lines_text("NO_SPACE") + "\r\n\r\n" + lines_text("PLEASE_REMOVE"));
        return;
    }
    slot->show(line);
    set_user_setting("HorzLine", "Color", QString::number(line.colour));
    accept();
}

frmEditHorzLine::frmEditHorzLine(const GraphData& data)
    : TickListDialog("frmEditHorzLine", section,
                     {lines_text("ID"), lines_text("AXIS"), lines_text("INDEX"), lines_text("VALUE"),
                      lines_text("COMMENT"), lines_text("SHOW_VALUE")}),
      data_(data)
{
    setWindowTitle(lines_text("EDIT_HORZLINES"));
}

QList<QStringList> frmEditHorzLine::rows() const
{
    QList<QStringList> listed;
    for (const HorizontalLine& line : line_slots_of(data_.logger)) {
        if (!line.is_shown())
            continue;
        const LineEntry entry = line.entry();
        const QString axis = line.axis_title(data_) + " [" + lines_text("AXIS") + QString(" %1]").arg(line.record());
        // The id comes first because edit and remove are given it to find the line again; the slot
        // number shown further on counts only within its axis.
        listed.append({QString::number(line.id()), axis, QString::number(line.slot_number()), single_text(entry.value),
                       entry.comment, yes_or_no(entry.show_value)});
    }
    return listed;
}

// Guards the ids handed to edit and remove before a HorizontalLine is made from them. An id below
// 1, or one whose record lies past the logger's axes, brings a warning and closes the list.
bool frmEditHorzLine::has_axis(int id)
{
    if (id >= 1 && HorizontalLine::record_of(id) <= std::ssize(data_.logger.HorzLine_Info))
        return true;
    show_warning(message_text("NO_AXIS_INFO"));
    unload();
    return false;
}

bool frmEditHorzLine::edit(int id)
{
    if (!has_axis(id))
        return false;
    frmEditHorzLine2(data_, HorizontalLine(data_.logger, id)).show_modal();
    // The result says that the id was valid, not that the line was changed; cancelling the dialog
    // gives true as well.
    return true;
}

bool frmEditHorzLine::remove(int id)
{
    if (!has_axis(id))
        return false;
    HorizontalLine(data_.logger, id).clear();
    return true;
}

frmEditHorzLine2::frmEditHorzLine2(const GraphData& data, HorizontalLine line) : LineDialog("frmEditHorzLine2")
{
    const LineEntry before = line.entry();
    setWindowTitle(lines_text("EDIT_LINE"));
    // A line keeps its axis while it is edited, so the range is taken once and the check never
    // finds the axis missing.
    add_line_fields("SHOW_VALUES", [range = line.fixed_axis_range(data)] { return std::optional(ChosenAxis{range}); });
    // The button's action outlives this constructor, so it holds its own copy of line.
    add_commit_button("cmdOk", lines_text("OK"), [this, line]() mutable {
        line.show(entry());
        accept();
    });

    // The old values can be filled in only now, since add_line_fields creates the controls.
    txtValue->setText(single_text(before.value));
    txtComment->setText(before.comment);
    Tintra1->set_Color(before.colour);
    chkValue->setChecked(before.show_value);
}

} // namespace zento
