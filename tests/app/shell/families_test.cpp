/*
 * Checks that the table of family rows, the list of logger families and the helpers that take a
 * type code all agree. The first two tests walk every stored type code and every row, so a new
 * logger type is covered without a change here, while the next three compare with hand-written
 * tables of readers, layouts and column names. The last test hands plans to families they were not
 * made for and expects a refusal before any progress is reported.
 */
#include "app/core/families/family_rows.h"
#include "app/core/logger_types.h"
#include "app/issuing/tag_mission_plan.h"
#include "app/issuing/windows/mission_questions.h"
#include "app/loggers/horizontal_lines.h"
#include "app/mk3/mk3_family.h"
#include "app/shell/families/families.h"
#include "app/store/logger_columns.h"
#include "app/store/tag_file_formats.h"
#include "app/vt9000/vt9000_mission_plan.h"

#include <gtest/gtest.h>

#include <ranges>
#include <utility>
#include <vector>

namespace zento {
namespace {

TEST(LoggerFamilies, EveryStoredTypeCodeHasExactlyOneRowAndOneFamily)
{
    // The loop takes in each code between the two end marks, which are not types themselves. A
    // code added between them without a row gives a count of 0, and one claimed by two rows gives
    // 2; both fail.
    for (int code = TYPE_UNKNOWN + 1; code < TYPE_CODES_END; ++code) {
        const auto rows = std::ranges::count_if(family_rows(), [&](const FamilyRow* row) { return row->owns(code); });
        EXPECT_EQ(rows, 1) << "type " << code;
        const auto owners = std::ranges::count_if(logger_families().all(),
                                                  [&](const LoggerFamily* family) { return family->owns(code); });
        EXPECT_EQ(owners, 1) << "type " << code;
        ASSERT_NE(logger_families().of_type(code), nullptr) << "type " << code;
        EXPECT_FALSE(Get_Model_Name(code).isEmpty()) << "type " << code;
    }
    // The marks themselves must find nothing: a lookup by either gives null, not the nearest row.
    for (const int code : {int(TYPE_UNKNOWN), int(TYPE_CODES_END)}) {
        EXPECT_EQ(logger_families().of_type(code), nullptr);
        EXPECT_EQ(family_row_of(code), nullptr);
    }
}

/// A plan that no family takes.
struct NoPlan : MissionPlan {};

/// The formats that a file of `code` may be in.
std::vector<TAG_FILE_CANDIDATE> formats_of(const FamilyRow& row, int code)
{
    // Rows that keep older records file their formats under the type that legacy_format gives,
    // which can differ from the code asked for. The other rows use the code itself.
    const int named = row.store.older_records ? legacy_format(code).logger_type : code;
    return tag_file_formats([&](const TAG_FILE_CANDIDATE& format) { return format.logger_type == named; });
}

TEST(LoggerFamilies, EveryRowHasItsFamilyLayoutFormatsKeysAndTexts)
{
    // Equal sizes, one listing for each id and the address check on row() below together make rows
    // and families pair off one to one. Without the size check, a family that has no row would go
    // unnoticed.
    ASSERT_EQ(logger_families().all().size(), family_rows().size());
    for (const FamilyRow* row : family_rows()) {
        SCOPED_TRACE(row->name);
        const auto listed = std::ranges::count(logger_families().all(), row->id, &LoggerFamily::id);
        ASSERT_EQ(listed, 1);
        const LoggerFamily& family = logger_families().of(row->id);
        // Addresses are compared, not contents, so a family that held its own copy of the row
        // would fail. The same goes for the model list below.
        EXPECT_EQ(&family.row(), row);
        EXPECT_EQ(family.name(), row->name);
        EXPECT_EQ(family.store_layout(), row->store.layout);
        EXPECT_EQ(family.model_names().data(), row->models.data());
        // Its drivers' codes have words: a refusal is made of one.
        const DeviceStatus refused = family.issue(NoPlan());
        EXPECT_FALSE(refused.ok());
        EXPECT_FALSE(refused.error_text.isEmpty());

        // An empty list would let the loop below pass without checking a thing.
        ASSERT_FALSE(row->models.empty());
        for (const ModelRow& model : row->models) {
            SCOPED_TRACE(model.name);
            EXPECT_EQ(logger_families().of_type(model.code), &family);
            EXPECT_EQ(Get_Model_Name(model.code), model.name);
            EXPECT_EQ(store_layout_of(model.code), row->store.layout);
            EXPECT_NE(model.reader, ReaderKind::None);
            EXPECT_LE(model.most_channels(), max_channels);
            EXPECT_LE(model.line_axes, max_line_axes);
            // A row's version 0 stands for never, in whatever format.
            const TAG_FILE_CANDIDATE no_format{model.code, 0};
            // Both lines read as "if the row's version is 0, the answer is no". They are tried
            // with file version 0 because a bare comparison such as 0 <= 0 would hold there and
            // turn never into yes.
            EXPECT_TRUE(model.old_log_until_version != 0 || !has_old_temperature_log(no_format));
            EXPECT_TRUE(model.listed_title_version != 0 || !model.lists_title_in(no_format.file_version));

            const std::vector<TAG_FILE_CANDIDATE> formats = formats_of(*row, model.code);
            ASSERT_FALSE(formats.empty());
            for (const TAG_FILE_CANDIDATE& format : formats)
                EXPECT_FALSE(format.password().isEmpty()) << "version " << format.file_version;
            EXPECT_EQ(is_current_family(model.code), !row->store.older_records);
            // A code may have no current format, and then the store checks are skipped.
            if (const std::optional<TAG_FILE_CANDIDATE> current = current_format(model.code)) {
                // The store has a layout for it, and names each channel's data string.
                EXPECT_NO_THROW(logger_table_columns(*current));
                ASSERT_NE(row->store.values.before, nullptr);
                EXPECT_NE(row->store.last_reading_column, nullptr);
            }
        }
    }
}

TEST(LoggerFamilies, TheReadCommandTriesTheFamiliesOfItsReaderInTheirOrder)
{
    using Owners = std::vector<FamilyId>;
    // The first number is the type set for the reader, not the tag found on it, so TYPE_VT450_MK2
    // can lead to two families.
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
    // A family left out of the installed list would otherwise show up only if a reader below
    // expects it, and Vt9000 is expected by none.
    ASSERT_EQ(installed_logger_families().all().size(), logger_families().all().size());
    for (const auto& [reader, expected] : readers) {
        // The ids are gathered in the order of_reader() gives them and compared as a whole, so a
        // swapped pair fails as much as a missing family.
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
        // The helpers are compared with the expected family by ==, so each must say yes for its
        // own types and no for the others. For TYPE_VT9000 all of them have to be false.
        EXPECT_EQ(is_onewire_type(c.code), c.family == FamilyId::OneWire) << "type " << c.code;
        EXPECT_EQ(is_mk3_type(c.code), c.family == FamilyId::Mk3) << "type " << c.code;
        EXPECT_EQ(is_inductive_type(c.code) || is_infrared_type(c.code), c.family == FamilyId::OlderTag)
            << "type " << c.code;
    }
}

TEST(LoggerFamilies, TheStoreNamesEachFormatsColumnsFromItsFamilysRow)
{
    struct Case {
        TAG_FILE_CANDIDATE format;
        const char* serial;
        const char* second_values; ///< of the second channel, or of the only one
        const char* second_check;
        int channels;
        bool old_log;
    };
    // The channel count hangs on the file version as well as the type: TYPE_VT64TH has 3 in
    // version 5 and 4 in version 6. A column can be named for a channel that the format does not
    // store: TYPE_VT61T has 1 channel, yet channel 2 still gives LOGGED_DATA_Y_CH2. TYPE_VT450_MK3
    // has names with no channel in them.
    const Case cases[] = {
        {{TYPE_VT9000, 3}, "Serial_No", "LOGGED_DATA_Y_CH2", "CH2_CHECK", 9, false},
        {{TYPE_VT450_MK3, 5}, "Manufacturer_Serial_No", "LOGGED_DATA_Y", "LOG_CHECK", 1, false},
        {{TYPE_VT64TH, 5}, "Manufacturer_Serial_No", "LOGGED_DATA_Y_CH2", "CH2_CHECK", 3, false},
        {{TYPE_VT64TH, 6}, "Manufacturer_Serial_No", "LOGGED_DATA_Y_CH2", "CH2_CHECK", 4, false},
        {{TYPE_VT61T, 2}, "Manufacturer_Serial_No", "LOGGED_DATA_Y_CH2", "CH2_CHECK", 1, true},
        {{TYPE_VT63T, 6}, "Manufacturer_Serial_No", "LOGGED_DATA_Y_CH2", "CH2_CHECK", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("type %1, version %2").arg(c.format.logger_type).arg(c.format.file_version).toStdString());
        EXPECT_EQ(serial_column(c.format.logger_type), c.serial);
        EXPECT_EQ(values_column(c.format.logger_type, 2), c.second_values);
        EXPECT_EQ(values_check_column(c.format.logger_type, 2), c.second_check);
        EXPECT_EQ(stored_channels(c.format), c.channels);
        EXPECT_EQ(has_old_temperature_log(c.format), c.old_log);
    }
}

// Counts each call instead of showing anything, so a count of 0 proves that no step was reported
// and no question asked. The owner manifest still needs an answer, and it is empty.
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

// Sets the type and leaves the rest of the mission at its defaults, which is enough for a plan
// that is to be turned down.
Mission mission_for(int logger_type)
{
    Mission mission;
    mission.logger_type = logger_type;
    return mission;
}

TEST(LoggerFamilies, APlanOfAnotherFamilyIsRefusedUnsent)
{
    // One progress goes to the three tag plans, so its single count covers them all. The Vt9000
    // plan takes none.
    SilentProgress progress;
    const Vt9000MissionPlan usb_plan;
    const TagMissionPlan button_plan(mission_for(TYPE_VT61T), progress);
    const TagMissionPlan older_plan(mission_for(TYPE_VT411), progress);
    const Mk3MissionPlan mk3_plan(mission_for(TYPE_VT450_MK3), progress, VT45xMk3TagClass());
    // Each plan is paired with families other than its own. button_plan and older_plan are both of
    // class TagMissionPlan, so OneWire and OlderTag cannot tell them apart by class: the refusal
    // has to rest on the mission inside.
    const std::pair<FamilyId, const MissionPlan*> refused[] = {
        {FamilyId::Mk3, &usb_plan},       {FamilyId::OneWire, &usb_plan}, {FamilyId::OlderTag, &usb_plan},
        {FamilyId::Vt9000, &button_plan}, {FamilyId::Mk3, &button_plan},  {FamilyId::OlderTag, &button_plan},
        {FamilyId::OneWire, &older_plan}, {FamilyId::Mk3, &older_plan},   {FamilyId::OneWire, &mk3_plan},
        {FamilyId::OlderTag, &mk3_plan},
    };
    for (const auto& [family, plan] : refused)
        EXPECT_FALSE(logger_families().of(family).issue(*plan).ok())
            << logger_families().of(family).name().toStdString();
    // Checked once after the ten refusals: a call made in any of them leaves the count above 0.
    EXPECT_EQ(progress.calls, 0);
}

} // namespace
} // namespace zento
