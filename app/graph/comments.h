#pragma once

#include "app/graph/graph_data.h"

#include <QPointF>

#include <optional>
#include <vector>

namespace zento {

/// One comment slot of one channel. Values come and go in the unit shown; the slot holds degrees Celsius.
class Comment {
public:
    /// Slots are numbered from 1, two to a channel.
    Comment(Logger& logger, int id);

    int id() const { return id_; }
    int channel() const { return (id_ - 1) / comments_per_channel + 1; }
    int slot_number() const { return (id_ - 1) % comments_per_channel + 1; }

    bool in_use() const { return !text().isEmpty(); }
    bool is_placed() const;
    QString text() const;
    bool shows_position() const;
    QPointF point() const;
    /// The point's value, as finely as its input resolves.
    QString value_text() const;
    std::optional<QPointF> label_place() const;

    /// Also sends the label back to its default place.
    void write(const QString& text, bool show_position);
    void point_at(QPointF point);
    void place_label(QPointF place);
    void clear();

    /// Places a new comment on the middle of its trace, and gives the slot its index.
    void settle(const GraphData& data, const GraphTrace& trace);
    ChartNote note(const GraphTrace& trace) const;

private:
    Graph_Information* info_;
    const CommentSlot* slot_;
    int id_;
};

/// Every slot of the logger, used or not, in the order of their ids.
std::vector<Comment> comment_slots_of(Logger& logger);
/// Counts the comments of hidden channels too.
int Count_Comments(Logger& logger);
/// The first free slot of a channel (from 1).
std::optional<Comment> free_comment_slot(Logger& logger, int channel);

/// Settles every comment and gives those of the visible traces.
std::vector<ChartNote> comment_notes(const GraphData& data);

} // namespace zento
