// The graph window's subtitle, comments and horizontal lines.

#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/graph/comments.h"
#include "app/graph/level_lines.h"
#include "app/graph/windows/comment_windows.h"
#include "app/graph/windows/graph_window.h"
#include "app/graph/windows/line_windows.h"
#include "app/loggers/shown_download.h"
#include "platform/chart.h"

#include <QAction>

namespace zento {

// Menu edits all pass through on_edit, which brings the chart and the download's edited state up
// to date afterwards. The chart's own signals bypass it, so each handler that changes a comment
// has to do that refresh itself.
void frmNewGraph::connect_annotations()
{
    using enum MenuItem;
    // The refresh does not ask whether the edit changed anything, which is harmless after a
    // cancelled dialog because note_annotation_edits compares contents. The edit is moved into the
    // handler since the handler outlives this call.
    const auto on_edit = [this](MenuItem item, std::function<void()> edit) {
        on_command(item, [this, edit = std::move(edit)] {
            run_guarded(edit);
            Update_Comments();
            Update_Horizontal_Lines();
            note_annotation_edits();
        });
    };
    on_edit(mnuGraphSubTitle, [this] { edit_subtitle(); });
    on_edit(mnuCommentSettings, [this] { frmGraphComments(*data_).show_modal(); });
    on_edit(mnuEditComment, [this] { frmEditComment(*data_, chart().scene()).show_modal(); });
    on_edit(mnuClearAllComments, [this] { clear_comments(); });
    on_edit(mnuAddHorzLine, [this] { frmGraphHorzLine(*data_).show_modal(); });
    on_edit(mnuEditHorzLine, [this] { frmEditHorzLine(*data_).show_modal(); });
    on_edit(mnuClearHorzLine, [this] { clear_lines(); });
    connect(&chart(), &Chart::menu_requested, this, &frmNewGraph::show_annotation_menu);

    // The popup's commands arrive without an id, so the clicked one is kept here for them, and for
    // the gestures they start, to read.
    connect(&chart(), &Chart::note_clicked, this, [this](int id) {
        CommentUnderEdit = id;
        shell().popup(mnuPopGraphCommentMove);
    });
    on_command(mnuCommentMoveText, [this] { chart().move_note_label(CommentUnderEdit); });
    // While the flag is set, show_values_at also moves the comment's pointer on the chart. The
    // pick ends in date_picked or gesture_cancelled, and both clear the flag.
    on_command(mnuCommentMovePointer, [this] {
        Moving_Comment_Pointer = true;
        chart().pick_date();
    });
    connect(&chart(), &Chart::note_label_moved, this, [this](int id, QPointF place) {
        Comment(data_->logger, id).place_label(place);
        Update_Comments();
        note_annotation_edits();
    });
    connect(&chart(), &Chart::date_picked, this, &frmNewGraph::point_comment_at);
    // The preview changed only the notes on the chart, so drawing them again from the logger puts
    // the pointer back. Nothing stored has changed, hence no note_annotation_edits.
    connect(&chart(), &Chart::gesture_cancelled, this, [this] {
        Moving_Comment_Pointer = false;
        Update_Comments();
    });
}

void frmNewGraph::Update_Comments()
{
    chart().set_notes(comment_notes(*data_));
}

// Alarm levels and the user's lines go to the chart as one list, so a change to either kind means
// building both again.
void frmNewGraph::Update_Horizontal_Lines()
{
    std::vector<ChartLevel> levels = alarm_trace_ ? alarm_levels(*alarm_trace_) : std::vector<ChartLevel>();
    for (const HorizontalLine& line : line_slots_of(data_->logger)) {
        if (line.is_shown())
            levels.push_back(line.level());
    }
    chart().set_levels(std::move(levels));
}

// Comments and lines are enabled by separate conditions. With annotations allowed, no comment yet,
// and a logger that supports lines but shows none, the subtitle, the comment settings and adding a
// line are offered, and the other four entries are grey.
void frmNewGraph::show_annotation_menu()
{
    using enum MenuItem;
    Logger& logger = data_->logger;
    const bool comments = shown_download().annotations_allowed;
    const bool any_comment = comments && Count_Comments(logger) > 0;
    const bool lines = logger.dB_Supports_Horizontal_Lines;
    const bool any_line = lines && Is_Any_Horizontal_Line_Shown(logger);

    for (const auto& [item, enabled] : {std::pair{mnuGraphSubTitle, comments},
                                        {mnuCommentSettings, comments},
                                        {mnuEditComment, any_comment},
                                        {mnuClearAllComments, any_comment},
                                        {mnuAddHorzLine, lines},
                                        {mnuEditHorzLine, any_line},
                                        {mnuClearHorzLine, any_line}})
        shell().action(item).setEnabled(enabled);
    shell().popup(mnuPopGraphComment);
}

void frmNewGraph::edit_subtitle()
{
    // This is a reference into the download, so the assignment below stores the new title as well.
    QString& title = shown_download().graph_title;
    const std::optional<QString> answer =
        ask_text(language_text("GRAPH_COMMENTS", "EDIT_DESCRIPTOR"), {}, title.trimmed());
    // Any answer marks the title as chosen, without a comparison with the old text. No answer
    // leaves the flag alone and keeps the old title.
    if (answer)
        shown_download().graph_title_chosen = true;
    title = answer.value_or(title).trimmed();
    chart().set_subtitle(title);
}

void frmNewGraph::clear_comments()
{
    if (!ask_ok_cancel(message_text("CONFIRM_DELETE")))
        return;
    for (Comment& comment : comment_slots_of(data_->logger))
        comment.clear();
}

void frmNewGraph::clear_lines()
{
    if (!ask_ok_cancel(message_text("CONFIRM_DELETE")))
        return;
    for (HorizontalLine& line : line_slots_of(data_->logger))
        line.clear();
}

// Previews the pointer on a copy of the chart's notes. The logger keeps the old position until
// point_comment_at stores the new one.
void frmNewGraph::show_comment_pointing_at(DayNumber date)
{
    const GraphTrace& trace = *data_->trace_of(Comment(data_->logger, CommentUnderEdit).channel());
    std::vector<ChartNote> notes = chart().scene().notes;
    for (ChartNote& note : notes) {
        // Where the trace has no value at this date, the pointer keeps its height and moves only
        // sideways.
        if (note.id == CommentUnderEdit)
            note.point = {date, data_->value_at(trace, date).value_or(note.point.y())};
    }
    chart().set_notes(std::move(notes));
}

// A date at which the trace has no value leaves the stored pointer as it was, and Update_Comments
// then takes the preview off the chart again.
void frmNewGraph::point_comment_at(DayNumber date)
{
    Moving_Comment_Pointer = false;
    Comment comment(data_->logger, CommentUnderEdit);
    if (const auto value = data_->value_at(*data_->trace_of(comment.channel()), date))
        comment.point_at({date, *value});
    Update_Comments();
    note_annotation_edits();
}

// Every slot adds its five fields even when it is unused, so a field keeps its position in the
// list and two lists can be compared entry by entry. A field that is to count as an edit must be
// added here.
QStringList frmNewGraph::annotations_now() const
{
    QStringList fields{shown_download().graph_title.trimmed()};
    // Seventeen significant digits tell any two doubles apart. With Qt's default of six, 1234.567
    // and 1234.568 would both read 1234.57 and the change would go unnoticed.
    const auto number = [](double value) { return QString::number(value, 'g', 17); };
    for (const Graph_Information& channel : data_->logger.Graph_Info) {
        for (const CommentSlot& slot : comment_slots) {
            fields << (channel.*slot.text).trimmed() << number(channel.*slot.x) << number(channel.*slot.y)
                   << QString::number(channel.*slot.show_position) << channel.*slot.label_position;
        }
    }
    for (const Horizontal_Lines& axis : data_->logger.HorzLine_Info) {
        for (const LineSlot& slot : line_slots) {
            fields << number(axis.*slot.value) << axis.*slot.comment << QString::number(axis.*slot.colour)
                   << QString::number(axis.*slot.shown) << QString::number(axis.*slot.show_value);
        }
    }
    return fields;
}

// Compares with the stored state instead of remembering that something was edited: changing the
// subtitle and then typing the old one back clears the edited flag again.
void frmNewGraph::note_annotation_edits()
{
    if (annotations_now() != stored_annotations_)
        shown_download().note_annotations_edited();
    else
        shown_download().annotations_edited = false;
}

} // namespace zento
