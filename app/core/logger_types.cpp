/*
 * Answers questions about a stored type code by looking it up in the families' rows, so no code
 * number is spelled out here. The family, reader and model tests rest on lookups that return null
 * for a code without a row, and they turn that null into false, `None` or an empty result.
 */
#include "app/core/logger_types.h"

#include "app/core/families/family_rows.h"

namespace zento {
namespace {

/// Whether `code` is a model of its row that `holds`.
template <typename Test>
bool model_is(int code, Test holds)
{
    const ModelRow* model = model_row(code);
    return model && holds(*model);
}

} // namespace

std::span<const ModelRow> model_names(FamilyId family)
{
    return family_row(family).models;
}

std::optional<FamilyId> family_of_code(int code)
{
    const FamilyRow* row = family_row_of(code);
    return row ? std::optional(row->id) : std::nullopt;
}

bool is_onewire_type(int code)
{
    // An empty optional equals no `FamilyId`, so an unknown code gives false without a check of
    // its own.
    return family_of_code(code) == FamilyId::OneWire;
}

bool is_inductive_type(int code)
{
    // The reader alone would let the Mk3 codes 20 and 21 through, since they share the inductive
    // reader; the family rules them out.
    return family_of_code(code) == FamilyId::OlderTag && reader_kind_of(code) == ReaderKind::InductiveReader;
}

bool is_mk3_type(int code)
{
    return family_of_code(code) == FamilyId::Mk3;
}

bool is_infrared_type(int code)
{
    return reader_kind_of(code) == ReaderKind::InfraRedReader;
}

bool is_process_type(int code)
{
    return model_is(code, [](const ModelRow& model) { return model.process; });
}

bool has_humidity_channel(int code)
{
    return model_is(code, [](const ModelRow& model) { return model.humidity; });
}

ReaderKind reader_kind_of(int code)
{
    const ModelRow* model = model_row(code);
    return model ? model->reader : ReaderKind::None;
}

bool is_serial_reader(ReaderKind reader)
{
    return reader != ReaderKind::OneWireAdapter && reader != ReaderKind::UsbCable;
}

StoreLayout store_layout_of(int logger_type)
{
    // Used without a null check, unlike `model_row()`: `store_row()` has to give a row for
    // whatever code comes in.
    return store_row(logger_type).layout;
}

bool is_kept_as_older_record(int logger_type)
{
    return store_row(logger_type).older_records;
}

QString Get_Model_Name(int code, bool high_security)
{
    const ModelRow* model = model_row(code);
    if (!model)
        return {};
    const QString name = model->name;
    // Both conditions must hold, so the flag has no effect on a model that has no high-security
    // name.
    return high_security && model->high_security_name ? name + "-HS" : name;
}

QString Get_Branded_Model_Name(const QString& model)
{
    for (const FamilyRow* row : family_rows()) {
        for (const auto& [name, designation] : row->designations) {
            // The match is exact and case-sensitive, and the first one in row order wins.
            if (model == QLatin1String(name))
                return designation;
        }
    }
    return model;
}

} // namespace zento
