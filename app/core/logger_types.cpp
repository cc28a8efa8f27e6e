#include "app/core/logger_types.h"

#include <algorithm>
#include <utility>

namespace zento {
namespace {

// Each family's own table of models; the families answer with these.
constexpr ModelName vt9000_models[] = {{TYPE_VT9000, "VT9000"}};
constexpr ModelName mk3_models[] = {{TYPE_VT450_MK3, "VT450T"}, {TYPE_VT451_MK3, "VT451T"}};
constexpr ModelName onewire_models[] = {
    {TYPE_VT61T, "VT61T"},   {TYPE_VT62T, "VT62T"},   {TYPE_VT63T, "VT63T"},
    {TYPE_VT64TH, "VT64TH"}, {TYPE_VT65T, "VT65T-A"}, {TYPE_VT66T, "VT66T-A"},
};
constexpr ModelName older_tag_models[] = {
    {TYPE_VT450_MK1, "VT450T"},   {TYPE_VT450_MK2, "VT450T"},   {TYPE_VT451_V1, "VT451T"},
    {TYPE_VT451_V2, "VT451T"},    {TYPE_VT410, "VT410T"},       {TYPE_VT411, "VT411T"},
    {TYPE_VT430_V1, "VT430T"},    {TYPE_VT430_V2, "VT430T"},    {TYPE_VT410I, "VT410i"},
    {TYPE_VT411I, "VT411i"},      {TYPE_VT410_V01, "VT410V1"},  {TYPE_VT411_V01, "VT411V1"},
    {TYPE_VT410_V10, "VT410V10"}, {TYPE_VT411_V10, "VT411V10"},
};

constexpr std::pair<FamilyId, std::span<const ModelName>> families[] = {
    {FamilyId::Vt9000, vt9000_models},
    {FamilyId::Mk3, mk3_models},
    {FamilyId::OneWire, onewire_models},
    {FamilyId::OlderTag, older_tag_models},
};

/// The older serial tags by the reader that they lie on; the process tags are infra-red tags too.
enum class OlderTagKind { Inductive, InfraRed, Process };

constexpr std::pair<LOGGER_TYPE_CODE, OlderTagKind> older_tag_kinds[] = {
    {TYPE_VT450_MK1, OlderTagKind::Inductive}, {TYPE_VT450_MK2, OlderTagKind::Inductive},
    {TYPE_VT451_V1, OlderTagKind::Inductive},  {TYPE_VT451_V2, OlderTagKind::Inductive},
    {TYPE_VT410, OlderTagKind::InfraRed},      {TYPE_VT411, OlderTagKind::InfraRed},
    {TYPE_VT430_V1, OlderTagKind::InfraRed},   {TYPE_VT430_V2, OlderTagKind::InfraRed},
    {TYPE_VT410I, OlderTagKind::Process},      {TYPE_VT411I, OlderTagKind::Process},
    {TYPE_VT410_V01, OlderTagKind::Process},   {TYPE_VT411_V01, OlderTagKind::Process},
    {TYPE_VT410_V10, OlderTagKind::Process},   {TYPE_VT411_V10, OlderTagKind::Process},
};

const ModelName* model_of(int code)
{
    for (const auto& [family, models] : families) {
        if (const auto found = std::ranges::find(models, code, &ModelName::code); found != models.end())
            return &*found;
    }
    return nullptr;
}

std::optional<OlderTagKind> older_tag_kind(int code)
{
    const auto found = std::ranges::find(older_tag_kinds, code, &std::pair<LOGGER_TYPE_CODE, OlderTagKind>::first);
    return found != std::end(older_tag_kinds) ? std::optional(found->second) : std::nullopt;
}

constexpr std::pair<const char*, const char*> designations[] = {
    {"VT9000", "QMX-000"}, {"VT9001", "QMX-010"},  {"VT9002", "QMX-002"}, {"VT9003", "QMX-012"}, {"VT9004", "QMX-004"},
    {"VT9005", "QMX-014"}, {"VT9100", "QMX-100"},  {"VT9101", "QMX-110"}, {"VT9102", "QMX-102"}, {"VT9103", "QMX-112"},
    {"VT9104", "QMX-104"}, {"VT9105", "QMX-114"},  {"VT61T", "WNT-1"},    {"VT64TH", "WNT-2"},   {"VT411T", "KPX-0"},
    {"VT411-T", "KPX-0"},  {"VT411TR", "KPX-1"},   {"VT411-TR", "KPX-1"}, {"VT411i", "KPX-2"},   {"VT411-i", "KPX-2"},
    {"VT411V10", "KPX-3"}, {"VT411-V10", "KPX-3"},
};

} // namespace

std::span<const ModelName> model_names(FamilyId family)
{
    return std::ranges::find(families, family, &std::pair<FamilyId, std::span<const ModelName>>::first)->second;
}

std::optional<FamilyId> family_of_code(int code)
{
    for (const auto& [family, models] : families) {
        if (std::ranges::find(models, code, &ModelName::code) != models.end())
            return family;
    }
    return std::nullopt;
}

bool is_onewire_type(int code)
{
    return family_of_code(code) == FamilyId::OneWire;
}

bool is_inductive_type(int code)
{
    return older_tag_kind(code) == OlderTagKind::Inductive;
}

bool is_mk3_type(int code)
{
    return family_of_code(code) == FamilyId::Mk3;
}

bool is_infrared_type(int code)
{
    return older_tag_kind(code) == OlderTagKind::InfraRed || is_process_type(code);
}

bool is_process_type(int code)
{
    return older_tag_kind(code) == OlderTagKind::Process;
}

ReaderKind reader_kind_of(int code)
{
    const std::optional<FamilyId> family = family_of_code(code);
    if (!family)
        return ReaderKind::None;
    switch (*family) {
    case FamilyId::Vt9000:
        return ReaderKind::UsbCable;
    case FamilyId::Mk3:
        return ReaderKind::InductiveReader;
    case FamilyId::OneWire:
        return ReaderKind::OneWireAdapter;
    case FamilyId::OlderTag:
        return is_inductive_type(code) ? ReaderKind::InductiveReader : ReaderKind::InfraRedReader;
    }
    return ReaderKind::None;
}

bool is_serial_reader(ReaderKind reader)
{
    return reader != ReaderKind::OneWireAdapter && reader != ReaderKind::UsbCable;
}

bool has_humidity_channel(int code)
{
    return code == TYPE_VT64TH;
}

QString Get_Model_Name(int code, bool high_security)
{
    const ModelName* model = model_of(code);
    const QString name = model ? model->name : "";
    return high_security && (code == TYPE_VT451_V1 || code == TYPE_VT451_V2) ? name + "-HS" : name;
}

QString Get_Branded_Model_Name(const QString& model)
{
    for (const auto& [name, designation] : designations) {
        if (model == QLatin1String(name))
            return designation;
    }
    return model;
}

} // namespace zento
