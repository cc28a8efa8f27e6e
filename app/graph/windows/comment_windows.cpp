/*
 * Three dialogs work on the comment slots of one logger. The first puts a new comment into a free
 * slot of the chosen channel, and the second lists the slots in use and edits or clears one by its
 * id. Editing opens the third dialog, which gets the comment together with the date and value
 * limits of the chart. Its checks judge the two coordinates as text, and storing parses the same
 * text again to move the point.
 */
#include "app/graph/windows/comment_windows.h"

#include "app/core/local_dates.h"
#include "app/core/messages.h"
#include "app/core/texts.h"
#include "app/graph/axes.h"
#include "app/graph/logger_texts.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zento {
namespace {

constexpr char section[] = "GRAPH_COMMENTS";
constexpr int longest_new_comment = 32;

QString comments_text(const QString& key)
{
    return language_text(section, key);
}

// frmEditComment2 fills its date field with this text and later compares the field with it to see
// whether the user changed anything, so both uses must keep the same format.
QString point_date_text(const Comment& comment)
{
    return Format_Local_Date(comment.point().x(), false) + "  " + format_local_time(comment.point().x());
}

QLabel* range_label(const QString& text)
{
    auto* label = new QLabel(text);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

frmGraphComments::frmGraphComments(const GraphData& data)
    : EntryDialog("frmGraphComments"), data_(data), cboSelectChannel(new QComboBox)
{
    setWindowTitle(comments_text("ADD_COMMENT"));
    fields().addRow(comments_text("SELECT_CHANNEL"), cboSelectChannel);
    txtNewComment = add_edit("txtNewComment", comments_text("COMMENT"), longest_new_comment);
    chkShowPosition = add_check_box("chkShowPosition", comments_text("SHOW_POSITION"));
    QPushButton* add = add_commit_button("cmdAddComment", comments_text("ADD_COMMENT"), [this] { add_comment(); });
    add_close_button();

    remember(*chkShowPosition, section);
    txtNewComment->setPlaceholderText(comments_text("PLEASE_SELECT_CHANNEL"));
    txtNewComment->setEnabled(false);
    // The controls open in turn: choosing a channel enables the edit, and a text that is more than
    // blanks enables the button. So the button cannot be pressed before a channel is chosen.
    add->setEnabled(false);
    // A channel with no free slot is left out. The channel number travels as the item's data,
    // because the visible text is translated and cannot be read back.
    for (const GraphTrace* trace : data.traces_by_channel()) {
        if (free_comment_slot(data.logger, trace->channel))
            cboSelectChannel->addItem(comments_text("CHANNEL") + ' ' + QString::number(trace->channel), trace->channel);
    }
    // Adding the first item to an empty box makes it current, so the choice is taken back here.
    // The signal is connected only afterwards; otherwise choose_channel would run with no channel
    // chosen.
    cboSelectChannel->setCurrentIndex(-1);

    connect(cboSelectChannel, &QComboBox::currentIndexChanged, this, &frmGraphComments::choose_channel);
    connect(txtNewComment, &QLineEdit::textChanged, add,
            [add](const QString& text) { add->setEnabled(!text.trimmed().isEmpty()); });
}

void frmGraphComments::choose_channel()
{
    QPalette colours = txtNewComment->palette();
    // The result of trace_of is used without a test, which relies on the box listing only channels
    // taken from the traces.
    colours.setColor(QPalette::Text, legible(data_.trace_of(cboSelectChannel->currentData().toInt())->colour));
    txtNewComment->setPalette(colours);
    txtNewComment->setPlaceholderText({});
    // What was typed stays: the user may choose the channel after writing the comment.
    txtNewComment->setEnabled(true);
}

void frmGraphComments::add_comment()
{
    // The slot is looked up afresh, not kept from the constructor. When there is none, the dialog
    // stays open after the warning.
    auto slot = free_comment_slot(data_.logger, cboSelectChannel->currentData().toInt());
    if (!slot) {
        show_warning(message_text("NO_SPACE_FOR_COMMENT"));
        return;
    }
    Comment& comment = *slot;
    // Clearing has to come before writing, or it would wipe the new text.
    comment.clear();
    comment.write(txtNewComment->text().trimmed(), chkShowPosition->isChecked());
    accept();
}

// The seven headings stand in the same order as the seven cells that rows() builds for a comment;
// change both together.
frmEditComment::frmEditComment(const GraphData& data, const ChartScene& scene)
    : TickListDialog("frmEditComment", section,
                     {comments_text("ID"), comments_text("CHANNEL"), comments_text("INDEX"), comments_text("COMMENT"),
                      comments_text("DATE_TIME_HEADING"), comments_text("VALUE"), comments_text("SHOW")}),
      data_(data), scene_(scene)
{
    setWindowTitle(comments_text("EDIT_COMMENTS"));
}

QList<QStringList> frmEditComment::rows() const
{
    QList<QStringList> listed;
    for (const Comment& comment : comment_slots_of(data_.logger)) {
        if (comment.in_use()) {
            listed.append({QString::number(comment.id()), QString::number(comment.channel()),
                           QString::number(comment.slot_number()), comment.text(), point_date_text(comment),
                           comment.value_text(), yes_or_no(comment.shows_position())});
        }
    }
    return listed;
}

// A comment whose channel has no trace is measured against axis 0, and a chart without dates gives
// a default range. The result is true whichever way the dialog closes.
bool frmEditComment::edit(int id)
{
    const Comment comment(data_.logger, id);
    const GraphTrace* trace = data_.trace_of(comment.channel());
    frmEditComment2(comment, scene_.data_dates().value_or(ChartRange{}), scene_.shown_values(trace ? trace->axis : 0))
        .show_modal();
    return true;
}

bool frmEditComment::remove(int id)
{
    // The temporary is gone after this line, so clear() has to act on the logger's own slot and
    // not on a copy of it.
    Comment(data_.logger, id).clear();
    return true;
}

frmEditComment2::frmEditComment2(const Comment& comment, const ChartRange& dates, const ChartRange& values)
    : EntryDialog("frmEditComment2"), comment_(comment), dates_(dates), values_(values)
{
    setWindowTitle(comments_text("TITLE"));
    txtLegend = add_edit("txtLegend", comments_text("COMMENT"));
    txtDateTime = add_edit("txtDateTime", comments_text("DATETIME"));
    fields().addRow(QString(), range_label(date_range_text()));
    txtValue = add_edit("txtValue", comments_text("VALUE"));
    fields().addRow(QString(), range_label(value_range_text()));
    chkValue = add_check_box("chkValue", comments_text("SHOW_VALUES"));
    add_commit_button("cmdOk", comments_text("OK"), [this] { store(); });

    txtLegend->setText(comment.text());
    txtDateTime->setText(point_date_text(comment));
    txtValue->setText(comment.value_text());
    chkValue->setChecked(comment.shows_position());

    // A point that the user has not touched is in order, even where a zoom has left it outside the axis.
    add_check(txtDateTime, [this] { return txtDateTime->text() == point_date_text(comment_) || check_date(); });
    // The comparison comes first, so an untouched value is accepted without being parsed.
    add_check(txtValue, [this] { return txtValue->text() == comment_.value_text() || check_value(); });
}

QString frmEditComment2::date_range_text() const
{
    return Format_Local_Date(dates_.low, true) + " to \n" + Format_Local_Date(dates_.high, true);
}

QString frmEditComment2::value_range_text() const
{
    return value_text(values_.low, 3) + language_text("GRAPH_TREE", "RANGE_TO") + value_text(values_.high, 3);
}

// Both ends of the range are allowed. A date outside it is replaced by the nearer limit: with a
// log from the 10th to the 20th, the 25th becomes the 20th. A text that is no date is left for the
// user to correct.
bool frmEditComment2::check_date()
{
    // simplified() reduces the two blanks that point_date_text puts between date and time to one
    // before parsing.
    const auto date = parse_local_date(txtDateTime->text().simplified());
    if (!date) {
        show_warning(message_text("INVALID_DATE_FORMAT"));
        return false;
    }
    const bool early = seconds_between(dates_.low, *date) < 0;
    if (!early && seconds_between(*date, dates_.high) >= 0)
        return true;
    show_warning(message_text(early ? "DATE_BEFORE_GRAPH" : "DATE_AFTER_GRAPH") + "\n\n" + message_text("GRAPH_RANGE") +
                 ' ' + date_range_text());
    txtDateTime->setText(Format_Local_Date(early ? dates_.low : dates_.high, true));
    return false;
}

bool frmEditComment2::check_value()
{
    const auto value = parse_number(txtValue->text());
    if (!value) {
        show_warning(message_text("VALUE_NOT_NUMERIC"));
        return false;
    }
    if (values_.contains(*value))
        return true;
    show_warning(message_text("VALUE_OUT_OF_RANGE") + value_range_text());
    // Unlike a date, a value out of range is replaced by the middle of the axis: for -10 to 30
    // that is -10 + 40 / 2 = 10.
    txtValue->setText(value_text(values_.low + values_.size() / 2, 4));
    return false;
}

void frmEditComment2::store()
{
    // The old point is the fallback for a coordinate that does not parse. That can happen to an
    // untouched field, since its check passes without parsing the text.
    const QPointF before = comment_.point();
    comment_.write(txtLegend->text(), chkValue->isChecked());
    comment_.point_at({parse_local_date(txtDateTime->text().simplified()).value_or(before.x()),
                       parse_number(txtValue->text()).value_or(before.y())});
    accept();
}

} // namespace zento
