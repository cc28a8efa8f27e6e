#include "app/core/logger_types.h"

#include <algorithm>
#include <utility>

namespace zento {
namespace {

enum class Family { None, Inductive, Mk3, InfraRed, Process, OneWire, Usb };

struct Model {
    LOGGER_TYPE_CODE code;
    Family family;
    const char* name;
};

constexpr Model models[] = {
    {TYPE_VT450_MK1, Family::Inductive, "VT450T"}, {TYPE_VT450_MK2, Family::Inductive, "VT450T"},
    {TYPE_VT451_V1, Family::Inductive, "VT451T"},  {TYPE_VT451_V2, Family::Inductive, "VT451T"},
    {TYPE_VT410, Family::InfraRed, "VT410T"},      {TYPE_VT411, Family::InfraRed, "VT411T"},
    {TYPE_VT430_V1, Family::InfraRed, "VT430T"},   {TYPE_VT430_V2, Family::InfraRed, "VT430T"},
    {TYPE_VT410I, Family::Process, "VT410i"},      {TYPE_VT411I, Family::Process, "VT411i"},
    {TYPE_VT61T, Family::OneWire, "VT61T"},        {TYPE_VT62T, Family::OneWire, "VT62T"},
    {TYPE_VT63T, Family::OneWire, "VT63T"},        {TYPE_VT410_V01, Family::Process, "VT410V1"},
    {TYPE_VT411_V01, Family::Process, "VT411V1"},  {TYPE_VT410_V10, Family::Process, "VT410V10"},
    {TYPE_VT411_V10, Family::Process, "VT411V10"}, {TYPE_VT9000, Family::Usb, "VT9000"},
    {TYPE_VT64TH, Family::OneWire, "VT64TH"},      {TYPE_VT450_MK3, Family::Mk3, "VT450T"},
    {TYPE_VT451_MK3, Family::Mk3, "VT451T"},       {TYPE_VT65T, Family::OneWire, "VT65T-A"},
    {TYPE_VT66T, Family::OneWire, "VT66T-A"},
};

constexpr std::pair<const char*, const char*> designations[] = {
    {"VT9000", "QMX-000"}, {"VT9001", "QMX-010"},  {"VT9002", "QMX-002"}, {"VT9003", "QMX-012"}, {"VT9004", "QMX-004"},
    {"VT9005", "QMX-014"}, {"VT9100", "QMX-100"},  {"VT9101", "QMX-110"}, {"VT9102", "QMX-102"}, {"VT9103", "QMX-112"},
    {"VT9104", "QMX-104"}, {"VT9105", "QMX-114"},  {"VT61T", "WNT-1"},    {"VT64TH", "WNT-2"},   {"VT411T", "KPX-0"},
    {"VT411-T", "KPX-0"},  {"VT411TR", "KPX-1"},   {"VT411-TR", "KPX-1"}, {"VT411i", "KPX-2"},   {"VT411-i", "KPX-2"},
    {"VT411V10", "KPX-3"}, {"VT411-V10", "KPX-3"},
};

Model model_of(int code)
{
    const auto found = std::ranges::find(models, code, &Model::code);
    return found != std::end(models) ? *found : Model{TYPE_UNKNOWN, Family::None, ""};
}

} // namespace

bool is_onewire_type(int code)
{
    return model_of(code).family == Family::OneWire;
}

bool is_inductive_type(int code)
{
    return model_of(code).family == Family::Inductive;
}

bool is_mk3_type(int code)
{
    return model_of(code).family == Family::Mk3;
}

bool is_infrared_type(int code)
{
    return model_of(code).family == Family::InfraRed || is_process_type(code);
}

bool is_process_type(int code)
{
    return model_of(code).family == Family::Process;
}

QString Get_Model_Name(int code, bool high_security)
{
    const QString name = model_of(code).name;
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
