/*
 * Turns a logger into a `Logger_Table` record and back, and names the columns used on both ways. A
 * format's type code selects a concrete logger class, and a `RowLayout` tied to the fields of such
 * a logger then serves to list columns, to write a record and to read one. Data strings, their
 * check values and the reader log stand outside that layout: their columns are appended here, but
 * their contents are left to whoever builds or opens a record.
 */
#include "app/store/logger_columns.h"

#include "app/core/families/family_rows.h"
#include "app/core/logger_types.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/ibutton_logger.h"
#include "app/loggers/logger_family.h"
#include "app/loggers/mk3_tag_logger.h"
#include "app/loggers/vt9000_logger.h"
#include "app/store/family_layouts.h"
#include "platform/failure_numbers.h"

namespace zento {
namespace {

/// Calls `work` with an empty logger of the format's family: here alone a layout becomes its logger's class. A type
/// with no layout of its own here (an older tag's, kept as a record of its own, or a code that no family owns) is
/// refused, never kept as another family's.
template <typename Work>
auto with_family(const TAG_FILE_CANDIDATE& format, Work work)
{
    if (family_of_code(format.logger_type)) {
        switch (store_layout_of(format.logger_type)) {
        case StoreLayout::Vt9000:
            return work(VT9000_Class());
        case StoreLayout::Mk3:
            return work(VT45xMk3TagClass());
        case StoreLayout::OneWire:
            return work(iButton_Class());
        // Leaves the switch for the failure below, where a type without a family ends up too.
        case StoreLayout::LegacyRecord:
            break;
        }
    }
    throw Failure(type_mismatch, "Zento",
                  "The tag files have no layout for logger type " + QString::number(format.logger_type));
}

template <typename Family>
RowLayout layout_of(Family& logger, const TAG_FILE_CANDIDATE& format)
{
    // Type and channel count are set before the layout is made, because the layout refers to this
    // logger's own fields and a later resize could move the `Graph_Info` elements. The logger must
    // outlive the layout.
    logger.logger_type = format.logger_type;
    logger.Graph_Info.resize(static_cast<std::size_t>(stored_channels(format)));
    return family_layout(logger, format);
}

} // namespace

QString serial_column(int logger_type)
{
    return store_row(logger_type).serial_column;
}

QString values_column(int logger_type, int channel)
{
    return store_row(logger_type).values.of(channel);
}

QString values_check_column(int logger_type, int channel)
{
    return store_row(logger_type).values_check.of(channel);
}

QString channel_column(int channel, const QString& suffix)
{
    return "CH" + QString::number(channel) + '_' + suffix;
}

int stored_channels(const TAG_FILE_CANDIDATE& format)
{
    const ModelRow* model = model_row(format.logger_type);
    // A type without a model row counts as having one channel.
    return model ? model->channels_in(format.file_version) : 1;
}

bool has_old_temperature_log(const TAG_FILE_CANDIDATE& format)
{
    const ModelRow* model = model_row(format.logger_type);
    return model && model->keeps_old_log_in(format.file_version);
}

// The fields are passed by reference and the same calls serve writing and reading, so a column
// added here appears in the table, in new records and in what is read back.
void add_graph_block(RowLayout& row, int channel, Graph_Information& info)
{
    row.byte(channel_column(channel, "GraphScale"), info.GraphScale);
    row.flag(channel_column(channel, "ShowOnGraph"), info.ShowOnGraph);
    row.flag(channel_column(channel, "HIDE"), info.HIDE);
    row.byte(channel_column(channel, "InputType"), info.InputType);
    row.text(channel_column(channel, "Custom_Units"), info.Custom_Units);
    row.byte(channel_column(channel, "YaxisIndex"), info.YaxisIndex);
    row.text(channel_column(channel, "Descriptor"), info.Descriptor);
    row.byte(channel_column(channel, "Lin"), info.lin);
    row.byte(channel_column(channel, "SubSet"), info.SubSet);
}

std::vector<Column> logger_table_columns(const TAG_FILE_CANDIDATE& format)
{
    // The blank logger only supplies the shape. A format with two channels gets four value and
    // check columns after the layout's own, then two for the times, and one more where the type
    // stores a reader log.
    std::vector<Column> columns = with_family(format, [&](auto blank) { return layout_of(blank, format).columns(); });
    for (int channel = 1; channel <= stored_channels(format); ++channel) {
        columns.push_back({values_column(format.logger_type, channel), ColumnType::Memo});
        columns.push_back({values_check_column(format.logger_type, channel), ColumnType::Long});
    }
    columns.push_back({times_column, ColumnType::Memo});
    columns.push_back({times_check_column, ColumnType::Long});
    if (store_row(format.logger_type).reader_log_column)
        columns.push_back({reader_log_column, ColumnType::Memo});
    return columns;
}

Record logger_record(const Logger& logger, const TAG_FILE_CANDIDATE& format)
{
    return with_family(format, [&]<typename Family>(Family copy) {
        // Works on a copy, since `layout_of` overwrites the type and resizes the channel list: two
        // channels stored in a format of four gain two blank entries. A logger of another class
        // makes the reference cast throw `std::bad_cast`.
        copy = dynamic_cast<const Family&>(logger);
        return layout_of(copy, format).record();
    });
}

std::unique_ptr<Logger> logger_from_record(const Record& record, const TAG_FILE_CANDIDATE& format)
{
    // The return type is spelled out because each family would otherwise yield its own pointer
    // type, and `with_family` can return only one.
    return with_family(format, [&]<typename Family>(Family logger) -> std::unique_ptr<Logger> {
        layout_of(logger, format).read(record);
        // `layout_of` has already set the format's type, so a difference here comes from the
        // record just read.
        if (logger.logger_type != format.logger_type)
            throw Failure(type_mismatch, "Zento", "The record is not of its file's logger type");
        complete(logger, format);
        logger.dB_Supports_Horizontal_Lines = format.holds_horizontal_lines;
        return std::make_unique<Family>(std::move(logger));
    });
}

} // namespace zento
