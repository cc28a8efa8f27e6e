/*
 * Translates a download's title, comments and horizontal lines between the logger in memory and
 * rows of two side tables. One layout function per table names the columns and binds them to
 * fields, and the same layout yields the column list for a new table, the record to save and the
 * reading of a stored row. Rows are tied to a download by issue time and serial number, which
 * keyed_row() writes and find_row() looks for. A change to a layout therefore affects creating,
 * saving and loading at once.
 */
#include "app/store/annotation_rows.h"

#include "app/core/families/family_rows.h"
#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/loggers/horizontal_lines.h"
#include "app/loggers/logger_family.h"
#include "app/store/logger_columns.h"

#include <algorithm>

namespace zento {
namespace {

const QString side_serial_column = QStringLiteral("Serial_No");
const QString title_column = QStringLiteral("GRAPH_TITLE");
const QString axis_count_column = QStringLiteral("No_Axis_to_create");

constexpr int shortest_label_position = 3;

// A logger type without a model row gets one axis; a known one gets its own number, but no more
// than max_line_axes.
int stored_axes(const TAG_FILE_CANDIDATE& format)
{
    const ModelRow* model = model_row(format.logger_type);
    return model ? std::min(model->line_axes, max_line_axes) : 1;
}

template <typename Item>
std::span<Item> at_most(std::vector<Item>& items, int count)
{
    // Limits the view to the items that exist: 2 items and a count of 4 give 2, 4 items and a
    // count of 2 give the first 2. The count must not be negative, as the cast would turn it into
    // a huge number. The span points into the vector, which must neither grow nor go away
    // meanwhile.
    return std::span(items).first(std::min(items.size(), static_cast<std::size_t>(count)));
}

/// A comment is stored with the blanks around it, and read without them.
void add_comment_text(RowLayout& row, const QString& name, QString& comment)
{
    // A comment of blanks alone is stored as an empty text. The reading function keeps a reference
    // to the comment, so the layout must not be used after the logger or vector that holds it is
    // gone.
    row.custom(
        {name, ColumnType::Memo}, text_cell(comment.trimmed().isEmpty() ? QString() : comment),
        [&comment](const Record& record, const QString& column) { comment = stored_text(record, column).trimmed(); });
}

// The serial number is stored trimmed, and find_download() trims the logger's before it compares;
// both must stay alike or saved rows would no longer be found.
RowLayout keyed_row(DayNumber issued, const QString& serial_no)
{
    RowLayout row;
    row.custom({issued_column, ColumnType::Double}, issued);
    row.custom({side_serial_column, ColumnType::Memo}, text_cell(serial_no.trimmed()));
    return row;
}

RowLayout comment_layout(RowLayout row, QString& title, std::span<Graph_Information> channels)
{
    row.text(title_column, title, trimmed_text);
    add_comment_blocks(row, channels);
    return row;
}

RowLayout line_layout(RowLayout row, int axis_count, std::span<Horizontal_Lines> axes)
{
    // The count is stored as at least 1, even for a logger without axes. It is separate from the
    // number of column blocks below, which follows the span.
    row.custom({axis_count_column, ColumnType::Byte}, std::int64_t{std::clamp(axis_count, 1, max_line_axes)});
    int number = 0;
    for (Horizontal_Lines& lines : axes) {
        // Axes are numbered from 1 in the column names, so the first one starts with
        // AXIS_1_YAXISINDEX and AXIS_1_GRAPH_SCALE, followed by six columns for each line slot.
        const QString axis = QString("AXIS_%1_").arg(++number);
        row.byte(axis + "YAXISINDEX", lines.YaxisIndex);
        row.byte(axis + "GRAPH_SCALE", lines.GraphScale);
        for (const LineSlot& line : line_slots) {
            const QString prefix = axis + line.letter + '_';
            row.single(prefix + "VALUE", lines.*line.value);
            add_comment_text(row, prefix + "COMMENT", lines.*line.comment);
            row.flag(prefix + "SHOW_ON_GRAPH", lines.*line.shown);
            row.byte(prefix + "INDEX", lines.*line.index);
            row.flag(prefix + "SHOW_VALUE_IN_COMMENT", lines.*line.show_value);
            row.whole(prefix + "COLOR", lines.*line.colour);
        }
    }
    return row;
}

// Reads only the key columns, and more_columns if asked, of the table's rows and returns the first
// match. Issue times are compared for exact equality, so they must come from the same stored value
// without rounding. Rows that lack either key value are skipped.
std::optional<Record> find_row(const Database& database, const QString& table, const QString& serial_name,
                               DayNumber issued, const QString& serial_no, const QStringList& more_columns = {})
{
    for (Record& row : database.select(table, QStringList{issued_column, serial_name} + more_columns)) {
        if (row.has_value(issued_column) && row.real(issued_column) == issued && row.has_value(serial_name) &&
            stored_text(row, serial_name) == serial_no)
            return std::move(row);
    }
    return std::nullopt;
}

} // namespace

void add_comment_blocks(RowLayout& row, std::span<Graph_Information> channels)
{
    int channel = 0;
    for (Graph_Information& info : channels) {
        ++channel;
        // Runs one group of columns over the comment slots before the next group starts. A channel
        // thus gets the texts of COM1 and COM2 first, then x and y of COM1, x and y of COM2, then
        // both indexes, and so on: six columns for each of two slots make the twelve.
        const auto both = [&](auto add_columns) {
            for (int slot = 0; slot < comments_per_channel; ++slot)
                add_columns(channel_column(channel, "COM" + QString::number(slot + 1)), comment_slots[slot]);
        };
        both([&](const QString& name, const CommentSlot& slot) { add_comment_text(row, name, info.*slot.text); });
        both([&](const QString& name, const CommentSlot& slot) {
            row.real(name + "_POSX", info.*slot.x);
            row.single(name + "_POSY", info.*slot.y);
        });
        both([&](const QString& name, const CommentSlot& slot) { row.byte(name + "_INDEX", info.*slot.index); });
        both([&](const QString& name, const CommentSlot& slot) {
            row.flag(name + "_SHOW_POS", info.*slot.show_position);
        });
        both([&](const QString& name, const CommentSlot& slot) {
            row.text(name + "_LEGEND_XY", info.*slot.label_position);
        });
    }
}

// Builds the layout over empty placeholder channels, because only the names and types of the
// columns are wanted. The key values are placeholders as well.
std::vector<Column> comment_table_columns(const TAG_FILE_CANDIDATE& format)
{
    QString title;
    std::vector<Graph_Information> channels(stored_channels(format));
    return comment_layout(keyed_row({}, {}), title, channels).columns();
}

std::vector<Column> line_table_columns(const TAG_FILE_CANDIDATE& format)
{
    std::vector<Horizontal_Lines> axes(stored_axes(format));
    return line_layout(keyed_row({}, {}), 1, axes).columns();
}

Record comment_record(Logger& logger, const QString& graph_title, const TAG_FILE_CANDIDATE& format)
{
    for (Graph_Information& info : logger.Graph_Info) {
        for (const CommentSlot& slot : comment_slots) {
            // An empty slot loses its index and label position in the logger itself, so the
            // caller's logger matches what the record holds.
            const bool empty = (info.*slot.text).trimmed().isEmpty();
            if (empty)
                info.*slot.index = 0;
            // A label position of fewer than 3 characters is dropped even when the slot has a
            // text: one of 2 characters is cleared, one of 3 is kept.
            if (empty || (info.*slot.label_position).size() < shortest_label_position)
                (info.*slot.label_position).clear();
        }
    }
    QString title = graph_title;
    const RowLayout key = keyed_row(logger.log_summary().issued, logger.Serial_No);
    return comment_layout(key, title, at_most(logger.Graph_Info, stored_channels(format))).record();
}

Record line_record(const Logger& logger, const TAG_FILE_CANDIDATE& format)
{
    // The layout binds to fields it could also write, so it works on a copy and the logger stays
    // unchanged.
    std::vector<Horizontal_Lines> axes = logger.HorzLine_Info;
    const RowLayout key = keyed_row(logger.log_summary().issued, logger.Serial_No);
    return line_layout(key, static_cast<int>(axes.size()), at_most(axes, stored_axes(format))).record();
}

std::optional<std::int64_t> find_download(const Database& database, const QString& table, const Logger& logger)
{
    // The main table names its serial number column by logger type; the side tables share one
    // name.
    const QString serial_name = table == logger_table ? serial_column(logger.logger_type) : side_serial_column;
    const auto row = find_row(database, table, serial_name, logger.log_summary().issued, logger.Serial_No.trimmed());
    return row ? std::optional(row->id()) : std::nullopt;
}

std::optional<Record> annotation_row(const Database& database, const QString& table, const Logger& logger)
{
    try {
        // A table that is absent counts as having no row, without a log entry; only a Failure is
        // logged.
        if (const auto id = database.has_table(table) ? find_download(database, table, logger) : std::nullopt)
            return database.record(table, *id);
    } catch (const Failure& failure) {
        Append_Log_Line("Unable to read " + table + ", " + failure.text());
    }
    return std::nullopt;
}

std::optional<QString> Load_Comments(const Database& database, Logger& logger)
{
    const std::optional<Record> record = annotation_row(database, comment_table, logger);
    if (!record)
        return std::nullopt;

    Append_Log_Line("Match Found opening dB comment table");
    QString title;
    // An empty layout takes the place of keyed_row(), so only the title and the comment columns
    // are read into the logger.
    comment_layout({}, title, logger.Graph_Info).read_what_is_there(*record);
    return title;
}

void Load_Horizontal_Lines(const Database& database, Logger& logger, const TAG_FILE_CANDIDATE& format)
{
    const std::optional<Record> record = annotation_row(database, line_table, logger);
    if (!record)
        return;

    Append_Log_Line("Match Found opening dB HorzLine table");
    // The number of axes the format provides for is the starting value; for types that count their
    // axes, the number in the row replaces it.
    int axes = stored_axes(format);
    if (store_row(format.logger_type).counts_line_axes) {
        RowLayout count;
        count.byte(axis_count_column, axes);
        count.read_what_is_there(*record);
    }
    // Clamped after reading, since the stored byte can be out of range: 0 becomes 1. The lines
    // then go only into axes the logger already has, as at_most() never adds any.
    axes = std::clamp(axes, 1, max_line_axes);
    line_layout({}, axes, at_most(logger.HorzLine_Info, axes)).read_what_is_there(*record);
}

// The serial number is compared as it is passed, so it must come trimmed, as the rows hold it. A
// file that cannot be read gives an empty title, the same as a download without a row.
QString Get_Comment_Text(const Database& database, DayNumber issued, const QString& serial_no)
{
    try {
        const auto row = find_row(database, comment_table, side_serial_column, issued, serial_no, {title_column});
        return row ? stored_text(*row, title_column).trimmed() : QString();
    } catch (const Failure&) {
        return {};
    }
}

QString Get_Graph_Title(const Database& database, DayNumber issued, const QString& serial_no)
{
    const QString title = Get_Comment_Text(database, issued, serial_no.trimmed());
    // trimmed() removes white space but not a NUL character, so this case needs its own test.
    return title == QChar::Null ? QString() : title;
}

} // namespace zento
