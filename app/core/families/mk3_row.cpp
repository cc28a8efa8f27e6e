/*
 * Describes two inductive-reader models that share one store layout. Each has the default single
 * channel, so the value and check columns carry no channel number.
 */
#include "app/core/families/family_rows.h"

namespace zento {
namespace {

constexpr ModelRow models[] = {
    {.code = TYPE_VT450_MK3, .name = "VT450T", .reader = ReaderKind::InductiveReader},
    {.code = TYPE_VT451_MK3, .name = "VT451T", .reader = ReaderKind::InductiveReader},
};

} // namespace

// A constexpr at namespace scope has internal linkage unless first declared extern; without this
// line the table of families would not link.
extern const FamilyRow mk3_row;
constexpr FamilyRow mk3_row{
    .id = FamilyId::Mk3,
    .name = "Mk3",
    .models = models,
    .store = {.layout = StoreLayout::Mk3,
              .values = {.before = "LOGGED_DATA_Y", .numbered = false},
              .values_check = {.before = "LOG_CHECK", .numbered = false},
              .last_reading_column = "End_DateTime",
              .reader_log_column = true,
              .reader_log_version = 1,
              .opens_doubtful_unasked = true,
              .file_mark = "MK3_",
              .listed_place_column = "TagNo",
              .listed_place_is_number = true},
};

} // namespace zento
