/*
 * Keeps the comments that users pin to channels, straight in the logger's own records. A Comment
 * holds just an id and pointers, and reaches its fields through a table of member pointers, so the
 * same methods serve both slots of a channel. Values are converted between the stored and the
 * shown unit on the way in and out. For the chart, comment_notes walks all slots, settles those in
 * use on drawn channels and turns the visible ones into notes.
 */
#include "app/graph/comments.h"

#include "app/core/channel_values.h"
#include "app/core/local_dates.h"
#include "app/graph/axes.h"
#include "platform/numbers.h"

#include <algorithm>

namespace zento {
namespace {

/// A label's place as tag files hold it: "H<day number>|<value>|".
QString label_place_text(DayNumber date, float stored_value)
{
    // The decimal sign is fixed to a point, so that the text reads the same under any locale, as
    // in "H45000.5|21.5|".
    return 'H' + double_text(date, '.') + '|' + single_text(stored_value, '.') + '|';
}

std::optional<QPointF> GetLegendPositionfromText(const QString& text)
{
    const qsizetype mark = text.indexOf('H');
    if (mark < 0 || !text.endsWith('|'))
        return std::nullopt;
    const QStringList fields = text.mid(mark + 1).chopped(1).split('|');
    const auto date = parse_number(fields.first());
    const auto value = parse_number(fields.last());
    // The count matters because with a single field first and last are the same: "H5|" would
    // otherwise pass as the point (5, 5). A cleared text has no 'H' and gave nothing above.
    return fields.size() >= 2 && date && value ? std::optional(QPointF(*date, *value)) : std::nullopt;
}

} // namespace

// With two slots to a channel, id 5 leads to Graph_Info[2] and its first slot. The pointers go
// into the logger, so a Comment must not outlive it or a resize of Graph_Info.
Comment::Comment(Logger& logger, int id)
    : info_(&logger.Graph_Info.at((id - 1) / comments_per_channel)),
      slot_(&comment_slots[(id - 1) % comments_per_channel]), id_(id)
{
}

bool Comment::is_placed() const
{
    return info_->*slot_->x != unplaced || info_->*slot_->y != unplaced;
}

QString Comment::text() const
{
    // Trimming here also decides in_use: a comment of nothing but spaces counts as a free slot.
    return (info_->*slot_->text).trimmed();
}

bool Comment::shows_position() const
{
    return info_->*slot_->show_position;
}

QPointF Comment::point() const
{
    return {info_->*slot_->x, to_shown(info_->GraphScale, info_->*slot_->y)};
}

QString Comment::value_text() const
{
    return single_text(Round_Channel_Value(inputs::All_Input_Types(info_->InputType), float(point().y()),
                                           inputs::All_Input_Linearisation(info_->lin)));
}

std::optional<QPointF> Comment::label_place() const
{
    auto place = GetLegendPositionfromText(info_->*slot_->label_position);
    if (place)
        place->setY(to_shown(info_->GraphScale, float(place->y())));
    return place;
}

void Comment::write(const QString& text, bool show_position)
{
    info_->*slot_->text = text;
    info_->*slot_->show_position = show_position;
    (info_->*slot_->label_position).clear();
}

void Comment::point_at(QPointF point)
{
    info_->*slot_->x = point.x();
    info_->*slot_->y = to_stored(info_->GraphScale, float(point.y()));
}

void Comment::place_label(QPointF place)
{
    info_->*slot_->label_position = label_place_text(place.x(), to_stored(info_->GraphScale, float(place.y())));
}

void Comment::clear()
{
    // The current show_position is passed back in, so clearing a comment keeps that choice.
    write({}, shows_position());
    info_->*slot_->x = unplaced;
    info_->*slot_->y = unplaced;
    info_->*slot_->index = 0;
}

void Comment::settle(const GraphData& data, const GraphTrace& trace)
{
    // Set before the early return, so that a comment that already has a place gets its index too.
    info_->*slot_->index = id_;
    if (is_placed() || data.reading_count() == 0)
        return;
    const int middle = round_to_int(data.reading_count() / 2.0);
    info_->*slot_->x = data.dates->at(middle);
    // The reading is already in the stored unit and is written directly; point_at would convert it
    // as if it were a shown value.
    info_->*slot_->y = trace.readings.at(middle);
}

ChartNote Comment::note(const GraphTrace& trace) const
{
    QString label = text();
    if (shows_position()) {
        const DayNumber date = point().x();
        label += ", " + Format_Local_Date(date, false) + time_of(date).toString(" HH:mm:ss") + ", " + value_text();
    }
    return {id_, trace.axis, point(), label_place(), label, trace.colour};
}

std::vector<Comment> comment_slots_of(Logger& logger)
{
    std::vector<Comment> comments;
    for (int id = 1; id <= std::ssize(logger.Graph_Info) * comments_per_channel; ++id)
        comments.emplace_back(logger, id);
    return comments;
}

int Count_Comments(Logger& logger)
{
    return int(std::ranges::count_if(comment_slots_of(logger), &Comment::in_use));
}

std::optional<Comment> free_comment_slot(Logger& logger, int channel)
{
    for (const Comment& comment : comment_slots_of(logger)) {
        // The copy returned still points at the logger's slot, so writing to it fills that slot.
        if (comment.channel() == channel && !comment.in_use())
            return comment;
    }
    return std::nullopt;
}

std::vector<ChartNote> comment_notes(const GraphData& data)
{
    std::vector<ChartNote> notes;
    for (Comment& comment : comment_slots_of(data.logger)) {
        const GraphTrace* trace = data.trace_of(comment.channel());
        if (!trace || !comment.in_use())
            continue;
        // Settling comes before the test for hidden traces, so their comments get a place and an
        // index as well. In an empty log a new comment stays unplaced and is left out below.
        comment.settle(data, *trace);
        if (!trace->info->HIDE && comment.is_placed())
            notes.push_back(comment.note(*trace));
    }
    return notes;
}

} // namespace zento
