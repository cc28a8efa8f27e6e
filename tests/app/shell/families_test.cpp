#include "app/core/logger_types.h"
#include "app/shell/families/families.h"
#include "app/shell/families/mission_plans.h"

#include <gtest/gtest.h>

#include <ranges>

namespace zento {
namespace {

constexpr int first_type = TYPE_VT450_MK1;
constexpr int last_type = TYPE_VT66T;

TEST(LoggerFamilies, EveryStoredTypeCodeHasExactlyOneFamily)
{
    for (int code = first_type; code <= last_type; ++code) {
        const auto owners = std::ranges::count_if(logger_families().all(),
                                                  [&](const LoggerFamily* family) { return family->owns(code); });
        EXPECT_EQ(owners, 1) << "type " << code;
        ASSERT_NE(logger_families().of_type(code), nullptr) << "type " << code;
        EXPECT_FALSE(Get_Model_Name(code).isEmpty()) << "type " << code;
    }
    EXPECT_EQ(logger_families().of_type(TYPE_UNKNOWN), nullptr);
    EXPECT_EQ(logger_families().of_type(last_type + 1), nullptr);
}

TEST(LoggerFamilies, EachFamilyIsListedOnceAndAnswersForItsOwnModels)
{
    for (const FamilyId id : {FamilyId::Vt9000, FamilyId::Mk3, FamilyId::OneWire, FamilyId::OlderTag}) {
        const auto listed = std::ranges::count(logger_families().all(), id, &LoggerFamily::id);
        EXPECT_EQ(listed, 1);
        const LoggerFamily& family = logger_families().of(id);
        ASSERT_FALSE(family.model_names().empty()) << family.name().toStdString();
        for (const ModelName& model : family.model_names()) {
            EXPECT_EQ(logger_families().of_type(model.code), &family);
            EXPECT_EQ(Get_Model_Name(model.code), model.name);
        }
    }
}

TEST(LoggerFamilies, TheHelpersAndTheStoreFollowTheFamilies)
{
    struct Case {
        int code;
        FamilyId family;
        StoreLayout layout;
    };
    const Case cases[] = {
        {TYPE_VT9000, FamilyId::Vt9000, StoreLayout::Vt9000},
        {TYPE_VT450_MK3, FamilyId::Mk3, StoreLayout::Mk3},
        {TYPE_VT451_MK3, FamilyId::Mk3, StoreLayout::Mk3},
        {TYPE_VT61T, FamilyId::OneWire, StoreLayout::OneWire},
        {TYPE_VT64TH, FamilyId::OneWire, StoreLayout::OneWire},
        {TYPE_VT66T, FamilyId::OneWire, StoreLayout::OneWire},
        {TYPE_VT450_MK1, FamilyId::OlderTag, StoreLayout::LegacyRecord},
        {TYPE_VT430_V2, FamilyId::OlderTag, StoreLayout::LegacyRecord},
        {TYPE_VT411_V10, FamilyId::OlderTag, StoreLayout::LegacyRecord},
    };
    for (const Case& c : cases) {
        const LoggerFamily& family = *logger_families().of_type(c.code);
        EXPECT_EQ(family.id(), c.family) << "type " << c.code;
        EXPECT_EQ(family.store_layout(), c.layout) << "type " << c.code;
        EXPECT_EQ(store_layout_of(c.code), c.layout) << "type " << c.code;
        EXPECT_EQ(is_onewire_type(c.code), c.family == FamilyId::OneWire) << "type " << c.code;
        EXPECT_EQ(is_mk3_type(c.code), c.family == FamilyId::Mk3) << "type " << c.code;
        EXPECT_EQ(is_inductive_type(c.code) || is_infrared_type(c.code), c.family == FamilyId::OlderTag)
            << "type " << c.code;
    }
}

TEST(LoggerFamilies, APlanOfAnotherFamilyIsRefusedUnsent)
{
    const Vt9000MissionPlan usb_plan;
    for (const FamilyId id : {FamilyId::Mk3, FamilyId::OneWire, FamilyId::OlderTag})
        EXPECT_FALSE(logger_families().of(id).issue(usb_plan).done);
}

} // namespace
} // namespace zento
