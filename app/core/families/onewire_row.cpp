/*
 * Describes the loggers read through a 1-Wire adapter. Five models share the button() helper,
 * while VT64TH is written out because its channels, axes and format versions differ. store_row()
 * also uses this store description for codes that no family has, so a change to it reaches those
 * downloads too.
 */
#include "app/core/families/family_rows.h"

namespace zento {
namespace {

// An upper limit: version 2 still holds the old log, version 3 does not.
constexpr int old_log_versions = 2;
// Tested for equality, so version 6 does not take the title from the record.
constexpr int title_version = 5;

constexpr ModelRow button(LOGGER_TYPE_CODE code, const char* name)
{
    return {.code = code,
            .name = name,
            .reader = ReaderKind::OneWireAdapter,
            .old_log_until_version = old_log_versions,
            .listed_title_version = title_version};
}

constexpr ModelRow models[] = {
    button(TYPE_VT61T, "VT61T"),
    button(TYPE_VT62T, "VT62T"),
    button(TYPE_VT63T, "VT63T"),
    // Temperature, humidity, dew point and, from version 6 on, absolute humidity.
    {.code = TYPE_VT64TH,
     .name = "VT64TH",
     .reader = ReaderKind::OneWireAdapter,
     .humidity = true,
     .stored_channels = 3,
     .extra_channel_version = 6,
     .line_axes = 3,
     .comments_from_version = 2},
    button(TYPE_VT65T, "VT65T-A"),
    button(TYPE_VT66T, "VT66T-A"),
};

constexpr Designation designations[] = {{"VT61T", "WNT-1"}, {"VT64TH", "WNT-2"}};

} // namespace

extern const FamilyRow onewire_row;
// The columns are numbered by default: channel 2 uses LOGGED_DATA_Y_CH2 and CH2_CHECK.
constexpr FamilyRow onewire_row{
    .id = FamilyId::OneWire,
    .name = "1-Wire",
    .models = models,
    .designations = designations,
    .store = {.layout = StoreLayout::OneWire,
              .values = {.before = "LOGGED_DATA_Y_CH"},
              .values_check = {.before = "CH", .after = "_CHECK"},
              .last_reading_column = "End_DateTime",
              .reader_log_column = true,
              .reader_log_version = 5},
};

} // namespace zento
