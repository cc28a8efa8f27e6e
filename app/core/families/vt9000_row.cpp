/*
 * Describes a family with a single type code, whose twelve model texts are told apart only by
 * their designations. File names carry the shared "QMX" instead of any one of these.
 */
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

// The numbers do not run in step with the names: VT9001 is QMX-010 but VT9002 is QMX-002, so a new
// model needs an entry of its own.
constexpr Designation designations[] = {
    {"VT9000", "QMX-000"}, {"VT9001", "QMX-010"}, {"VT9002", "QMX-002"}, {"VT9003", "QMX-012"},
    {"VT9004", "QMX-004"}, {"VT9005", "QMX-014"}, {"VT9100", "QMX-100"}, {"VT9101", "QMX-110"},
    {"VT9102", "QMX-102"}, {"VT9103", "QMX-112"}, {"VT9104", "QMX-104"}, {"VT9105", "QMX-114"},
};

} // namespace

extern const FamilyRow vt9000_row;
// With one type code for all models, the listing has to take the model from the TypeString column.
constexpr FamilyRow vt9000_row{
    .id = FamilyId::Vt9000,
    .name = "VT9000",
    .models = models,
    .designations = designations,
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
