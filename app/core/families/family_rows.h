#pragma once

#include "app/core/logger_types.h"

#include <QString>

#include <span>

/// A family's facts, one row of one table: its models and how the store keeps their downloads. Each family writes
/// its row in a file of its own beside this one, and `family_table.cpp` lists the rows.
namespace zento {

/// A column that each channel of a format has, such as "CH3_CHECK": `before`, the channel's number and `after`. A
/// format of one channel names the column `before` alone.
struct ChannelColumn {
    const char* before = nullptr;
    const char* after = "";
    bool numbered = true;

    QString of(int channel) const;
};

/// One model of a family, by its stored type code.
struct ModelRow {
    LOGGER_TYPE_CODE code;
    const char* name;
    ReaderKind reader;
    /// A tag that records a current or a voltage.
    bool process = false;
    /// Measures humidity beside the temperature, with channels and axes for it.
    bool humidity = false;
    /// The model name gains "-HS" for a tag of high security.
    bool high_security_name = false;
    /// The channels that its tag files have columns for, and one more from `extra_channel_version` on (0: never).
    int stored_channels = 1;
    int extra_channel_version = 0;
    /// The axes whose horizontal lines its tag files keep.
    int line_axes = 1;
    /// Up to this format version its readings are one old temperature log (0: none).
    int old_log_until_version = 0;
    /// The first format version that keeps comments in a table of their own.
    int comments_from_version = 4;
    /// The format version in which the listing takes a download's descriptor from its record (0: none).
    int listed_title_version = 0;

    int channels_in(int file_version) const;
    bool keeps_old_log_in(int file_version) const
    {
        return old_log_until_version != 0 && file_version <= old_log_until_version;
    }
    bool lists_title_in(int file_version) const
    {
        return listed_title_version != 0 && file_version == listed_title_version;
    }
    /// The most channels that any format of the model has.
    int most_channels() const { return channels_in(extra_channel_version); }
};

/// How the store keeps a family's downloads in `Logger_Table`.
struct StoreRow {
    StoreLayout layout;
    /// Its downloads are the older tags' records, shown in the single-trace graph.
    bool older_records = false;
    const char* serial_column = "Manufacturer_Serial_No";
    /// The data string of each channel and the column of its check value; none for a family without data strings.
    ChannelColumn values;
    ChannelColumn values_check;
    const char* last_reading_column = nullptr;
    /// `Logger_Table` has a reader-log column, which is read from `reader_log_version` on (0: never).
    bool reader_log_column = false;
    int reader_log_version = 0;
    /// The record keeps how many axes of horizontal lines its download has.
    bool counts_line_axes = false;
    /// A download whose checks fail opens without asking: its graph's title tells of the failure.
    bool opens_doubtful_unasked = false;
    /// In a file's name, between the serial number's place and the number.
    const char* file_mark = "";
    /// What a file's name holds after its version, for families with many designations; else the model's own.
    const char* file_designation = nullptr;
    /// The listing's columns: the model (none: by the type code), the location or tag number, the user's text.
    const char* listed_model_column = nullptr;
    const char* listed_place_column = nullptr;
    bool listed_place_is_number = false;
    const char* listed_user_text_column = "User_Manifest_Text";
};

/// A model text as a logger or a file gives it, exactly, and the designation under which the model is sold.
struct Designation {
    const char* model;
    const char* designation;
};

struct FamilyRow {
    FamilyId id;
    /// For the log; the user sees the model names.
    const char* name;
    std::span<const ModelRow> models;
    /// For file names and reports.
    std::span<const Designation> designations;
    StoreRow store;

    const ModelRow* model(int code) const;
    bool owns(int code) const { return model(code) != nullptr; }
};

/// The rows, each family once, in the order of the table.
std::span<const FamilyRow* const> family_rows();
const FamilyRow& family_row(FamilyId id);
/// The type codes of a family, with their model names.
std::span<const ModelRow> model_names(FamilyId family);
/// Nothing for `TYPE_UNKNOWN` or a code that no family has.
const FamilyRow* family_row_of(int code);
const ModelRow* model_row(int code);
/// How the store keeps a download of `code`; an unknown code is kept as a 1-Wire logger's.
const StoreRow& store_row(int code);

} // namespace zento
