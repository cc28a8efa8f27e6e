#include "app/core/logger_types.h"
#include "app/issuing/tag_mission_plan.h"
#include "app/issuing/windows/mission_questions.h"
#include "app/mk3/mk3_family.h"
#include "app/shell/families/families.h"
#include "app/vt9000/vt9000_mission_plan.h"

#include <gtest/gtest.h>

#include <ranges>
#include <utility>
#include <vector>

namespace zento {
namespace {

TEST(LoggerFamilies, EveryStoredTypeCodeHasExactlyOneFamily)
{
    for (int code = TYPE_UNKNOWN + 1; code < TYPE_CODES_END; ++code) {
        const auto owners = std::ranges::count_if(logger_families().all(),
                                                  [&](const LoggerFamily* family) { return family->owns(code); });
        EXPECT_EQ(owners, 1) << "type " << code;
        ASSERT_NE(logger_families().of_type(code), nullptr) << "type " << code;
        EXPECT_FALSE(Get_Model_Name(code).isEmpty()) << "type " << code;
    }
    EXPECT_EQ(logger_families().of_type(TYPE_UNKNOWN), nullptr);
    EXPECT_EQ(logger_families().of_type(TYPE_CODES_END), nullptr);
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

TEST(LoggerFamilies, TheReadCommandTriesTheFamiliesOfItsReaderInTheirOrder)
{
    using Owners = std::vector<FamilyId>;
    const std::pair<int, Owners> readers[] = {
        // The Mk3 tags are looked for first on the older tags' inductive reader.
        {TYPE_VT450_MK2, {FamilyId::Mk3, FamilyId::OlderTag}},
        {TYPE_VT451_MK3, {FamilyId::Mk3}},
        {TYPE_VT411, {FamilyId::OlderTag}},
        {TYPE_VT61T, {FamilyId::OneWire}},
        // The USB loggers are read from the explorer.
        {TYPE_VT9000, {}},
        {TYPE_UNKNOWN, {}},
    };
    ASSERT_EQ(installed_logger_families().all().size(), logger_families().all().size());
    for (const auto& [reader, expected] : readers) {
        Owners owners;
        for (const LoggerFamily* family : installed_logger_families().of_reader(reader))
            owners.push_back(family->id());
        EXPECT_EQ(owners, expected) << "reader " << reader;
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

class SilentProgress : public AskingIssueProgress {
public:
    void print(const QString&) override { ++calls; }
    void advance(int) override { ++calls; }
    void complete() override { ++calls; }
    void withdraw() override { ++calls; }
    QString ask_owner_manifest(int) override
    {
        ++calls;
        return {};
    }

    int calls = 0;
};

Mission mission_for(int logger_type)
{
    Mission mission;
    mission.logger_type = logger_type;
    return mission;
}

TEST(LoggerFamilies, APlanOfAnotherFamilyIsRefusedUnsent)
{
    SilentProgress progress;
    const Vt9000MissionPlan usb_plan;
    const TagMissionPlan button_plan(mission_for(TYPE_VT61T), progress);
    const TagMissionPlan older_plan(mission_for(TYPE_VT411), progress);
    const Mk3MissionPlan mk3_plan(mission_for(TYPE_VT450_MK3), progress, VT45xMk3TagClass());
    const std::pair<FamilyId, const MissionPlan*> refused[] = {
        {FamilyId::Mk3, &usb_plan},       {FamilyId::OneWire, &usb_plan}, {FamilyId::OlderTag, &usb_plan},
        {FamilyId::Vt9000, &button_plan}, {FamilyId::Mk3, &button_plan},  {FamilyId::OlderTag, &button_plan},
        {FamilyId::OneWire, &older_plan}, {FamilyId::Mk3, &older_plan},   {FamilyId::OneWire, &mk3_plan},
        {FamilyId::OlderTag, &mk3_plan},
    };
    for (const auto& [family, plan] : refused)
        EXPECT_FALSE(logger_families().of(family).issue(*plan).ok())
            << logger_families().of(family).name().toStdString();
    EXPECT_EQ(progress.calls, 0);
}

} // namespace
} // namespace zento
