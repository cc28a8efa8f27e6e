/*
 * Describes the older tags, with one helper for each kind of reader, so that a model's entry holds
 * just its code, its name and at most one flag. What the helpers leave out keeps the defaults of
 * ModelRow, such as one stored channel. Several codes share a model name, so only the code tells
 * the models apart.
 */
#include "app/core/families/family_rows.h"

namespace zento {
namespace {

constexpr ModelRow inductive(LOGGER_TYPE_CODE code, const char* name, bool high_security_name = false)
{
    return {
        .code = code, .name = name, .reader = ReaderKind::InductiveReader, .high_security_name = high_security_name};
}

constexpr ModelRow infra_red(LOGGER_TYPE_CODE code, const char* name, bool process = false)
{
    return {.code = code, .name = name, .reader = ReaderKind::InfraRedReader, .process = process};
}

// The third argument means high security to inductive() but a process tag to infra_red(); these
// names keep the two apart in the table.
constexpr bool process = true;
constexpr bool hs_name = true;

constexpr ModelRow models[] = {
    inductive(TYPE_VT450_MK1, "VT450T"),
    inductive(TYPE_VT450_MK2, "VT450T"),
    inductive(TYPE_VT451_V1, "VT451T", hs_name),
    inductive(TYPE_VT451_V2, "VT451T", hs_name),
    infra_red(TYPE_VT410, "VT410T"),
    infra_red(TYPE_VT411, "VT411T"),
    infra_red(TYPE_VT430_V1, "VT430T"),
    infra_red(TYPE_VT430_V2, "VT430T"),
    infra_red(TYPE_VT410I, "VT410i", process),
    infra_red(TYPE_VT411I, "VT411i", process),
    infra_red(TYPE_VT410_V01, "VT410V1", process),
    infra_red(TYPE_VT411_V01, "VT411V1", process),
    infra_red(TYPE_VT410_V10, "VT410V10", process),
    infra_red(TYPE_VT411_V10, "VT411V10", process),
};

// Model texts are matched exactly, so the spellings with and without a hyphen each need an entry.
constexpr Designation designations[] = {
    {"VT411T", "KPX-0"}, {"VT411-T", "KPX-0"}, {"VT411TR", "KPX-1"},  {"VT411-TR", "KPX-1"},
    {"VT411i", "KPX-2"}, {"VT411-i", "KPX-2"}, {"VT411V10", "KPX-3"}, {"VT411-V10", "KPX-3"},
};

} // namespace

/// Their downloads are the records of the older files, which have columns of their own.
extern const FamilyRow older_tag_row;
// The value, check and last-reading columns stay null, as this family has no data strings.
constexpr FamilyRow older_tag_row{
    .id = FamilyId::OlderTag,
    .name = "older serial tag",
    .models = models,
    .designations = designations,
    .store = {.layout = StoreLayout::LegacyRecord, .older_records = true},
};

} // namespace zento
