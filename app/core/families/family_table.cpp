/*
 * Finds a logger's family, model and store facts from its type code or family id. The rows are
 * constants from the family files, held here as pointers. A code is resolved by asking each row in
 * turn, so if two families listed the same code the earlier row would win. An unmatched code gives
 * null, except in store_row, which falls back to a default row; an unmatched id throws.
 */
#include "app/core/families/family_rows.h"

#include <algorithm>
#include <stdexcept>

namespace zento {

// Each in its family's file.
extern const FamilyRow vt9000_row;
extern const FamilyRow mk3_row;
extern const FamilyRow onewire_row;
extern const FamilyRow older_tag_row;

namespace {

// Only addresses are stored, so this can be constexpr although the rows are merely declared here.
constexpr const FamilyRow* rows[] = {&vt9000_row, &mk3_row, &onewire_row, &older_tag_row};

/// Where a download of a code that no family has is kept.
constexpr const FamilyRow* unknown_code_row = &onewire_row;

} // namespace

QString ChannelColumn::of(int channel) const
{
    return numbered ? before + QString::number(channel) + after : QString(before);
}

int ModelRow::channels_in(int file_version) const
{
    // With 3 stored channels and an extra one from version 6, version 5 has 3 and version 6 has 4.
    return stored_channels + (extra_channel_version != 0 && file_version >= extra_channel_version ? 1 : 0);
}

const ModelRow* FamilyRow::model(int code) const
{
    const auto found = std::ranges::find(models, code, &ModelRow::code);
    return found != models.end() ? &*found : nullptr;
}

std::span<const FamilyRow* const> family_rows()
{
    return rows;
}

const FamilyRow& family_row(FamilyId id)
{
    const auto found = std::ranges::find(rows, id, &FamilyRow::id);
    if (found == std::end(rows))
        throw std::logic_error("a logger family has no row");
    return **found;
}

const FamilyRow* family_row_of(int code)
{
    const auto found = std::ranges::find_if(rows, [code](const FamilyRow* row) { return row->owns(code); });
    return found != std::end(rows) ? *found : nullptr;
}

const ModelRow* model_row(int code)
{
    const FamilyRow* row = family_row_of(code);
    return row ? row->model(code) : nullptr;
}

const StoreRow& store_row(int code)
{
    const FamilyRow* row = family_row_of(code);
    return (row ? row : unknown_code_row)->store;
}

} // namespace zento
