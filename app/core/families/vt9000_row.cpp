#include "app/core/families/family_rows.h"

namespace zento {
namespace {

constexpr ModelRow models[] = {
    {.code = TYPE_VT9000,
     .name = "VT9000",
     .reader = ReaderKind::UsbCable,
     .stored_channels = 9,
     .line_axes = 7,
     .comments_from_version = 2},
};

} // namespace

extern const FamilyRow vt9000_row;
constexpr FamilyRow vt9000_row{
    .id = FamilyId::Vt9000,
    .name = "VT9000",
    .models = models,
    .store = {.layout = StoreLayout::Vt9000,
              .serial_column = "Serial_No",
              .values = {.before = "LOGGED_DATA_Y_CH"},
              .values_check = {.before = "CH", .after = "_CHECK"},
              .last_reading_column = "Last_Time_Stamp",
              .counts_line_axes = true,
              // The family sells under a dozen designations.
              .file_designation = "QMX",
              .listed_model_column = "TypeString",
              .listed_place_column = "Location",
              .listed_user_text_column = "User_Text"},
};

} // namespace zento
