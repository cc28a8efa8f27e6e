#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/store/legacy_file.h"
#include "app/store/probe.h"
#include "tests/app/store/store_test.h"
#include "tests/support/power/power_cut.h"

namespace zento::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Eq;
using testing::IsEmpty;

struct Format {
    const char* name;
    int logger_type;
    bool legacy = false;
};

/// A logger of each format of tag file.
const Format formats[] = {
    {"Version3", TYPE_VT9000}, {"Version5", TYPE_VT450_MK3},  {"Version6", TYPE_VT61T},
    {"Version7", TYPE_VT64TH}, {"Legacy", TYPE_VT411I, true},
};

/// Downloads are told apart by their number of readings, and matched by their issue time.
struct Download {
    int readings;
    DayNumber issued;
};

struct Scenario {
    const char* name;
    std::vector<Download> earlier; ///< in the tag file before the save
    Download saved;
};

const Download older{10, sample_issue_time - 7};
const Download recent{20, sample_issue_time};
const Scenario scenarios[] = {
    {"Added", {older, recent}, {30, sample_issue_time + 5}},
    {"Replaced", {older, recent}, {40, sample_issue_time}},
    {"First", {}, {50, sample_issue_time}},
};
const Download next_one{60, sample_issue_time + 9};

class PowerCuts : public StoreTest, public testing::WithParamInterface<std::tuple<Format, Scenario>> {
protected:
    const Format& format = std::get<0>(GetParam());
    const Scenario& scenario = std::get<1>(GetParam());

    bool save_quietly(const Download& download) const
    {
        const AnyMessages boxes;
        if (format.legacy) {
            load_sample_tag(format.logger_type, download.readings, download.issued);
            return save_legacy_tag();
        }
        return try_to_save(sample_download(format.logger_type, download.readings, download.issued));
    }

    QString tag_file_name() const
    {
        if (format.legacy) {
            load_sample_tag(format.logger_type);
            return legacy_file_name(Current_Tag_Info).toUpper();
        }
        return zento::tag_file_name(*sample_download(format.logger_type).logger).toUpper();
    }

    /// A record as the opener gives it: its number of readings and all that it holds of them.
    std::optional<std::pair<int, QByteArray>> opened(int record) const
    {
        const AnyMessages boxes;
        clear_loggers();
        Current_Tag_Info = {};
        shown_download().checksum_failed = false;
        if (!Open_Tag_File(logger_files + '/' + name, record))
            return std::nullopt;
        EXPECT_FALSE(shown_download().checksum_failed) << "record " << record;
        if (format.legacy)
            return std::pair{Current_Tag_Info.temperature_log_size, Raw_Log_Bytes};

        const DEVICE_READINGS& readings = Device_Readings.at(0);
        QByteArray held;
        QDataStream stream(&held, QIODevice::WriteOnly);
        for (const DayNumber moment : readings.reading_dates)
            stream << moment;
        for (const std::vector<float>& channel : readings.channel_values) {
            for (const float value : channel)
                stream << value;
        }
        return std::pair{static_cast<int>(readings.reading_dates.size()), held};
    }

    /// The downloads in the tag file, each of which must be as it was when it was first seen whole.
    std::vector<int> stored()
    {
        std::vector<int> counts;
        if (!QFile::exists(logger_files + '/' + name))
            return counts;
        while (const auto download = opened(static_cast<int>(counts.size()) + 1)) {
            const auto [seen, first_sight] = whole.try_emplace(download->first, download->second);
            EXPECT_TRUE(seen->second == download->second) << download->first << " readings are not as saved";
            counts.push_back(download->first);
        }
        return counts;
    }

    /// What the next start finds: the tag file alone, without a journal, listed in full, and nothing set aside.
    void expect_no_leftovers() const
    {
        const QStringList files = QDir(logger_files).entryList({"*.SDB*"}, QDir::Files | QDir::Hidden | QDir::System);
        EXPECT_THAT(files, AnyOf(IsEmpty(), ElementsAre(name)));
        EXPECT_THAT(QDir(logger_files + "/Bad Files").entryList(QDir::Files), IsEmpty());

        const AnyMessages boxes;
        const Listing listing =
            list_tag_files(logger_files, {formats_of_family(family_all), 0, sample_issue_time + 365});
        EXPECT_THAT(listing.problems, IsEmpty());
        EXPECT_THAT(boxes.texts, IsEmpty());
    }

    int try_scenario()
    {
        Software_Settings.logger_file_folder = logger_files;
        make_folder(logger_files);
        std::vector<int> before;
        for (const Download& download : scenario.earlier) {
            EXPECT_TRUE(save_quietly(download));
            before.push_back(download.readings);
        }
        EXPECT_EQ(stored(), before);

        std::vector<int> after;
        for (const Download& download : scenario.earlier) {
            if (download.issued != scenario.saved.issued)
                after.push_back(download.readings);
        }
        after.push_back(scenario.saved.readings);

        const FolderState pristine = files_below(logger_files);
        const auto prepare = [&] {
            put_files(logger_files, pristine);
            clear_loggers();
        };
        const auto check = [&](bool done) {
            const std::vector<int> now = stored();
            if (done)
                EXPECT_EQ(now, after);
            else
                EXPECT_THAT(now, AnyOf(Eq(before), Eq(after)));
            expect_no_leftovers();

            EXPECT_TRUE(save_quietly(next_one));
            std::vector<int> next = now;
            next.push_back(next_one.readings);
            EXPECT_EQ(stored(), next);
            EXPECT_THAT(QDir(logger_files + "/Temp").entryList(QDir::Files), IsEmpty());
        };
        return try_every_cut(
            logger_files, prepare, [&] { return save_quietly(scenario.saved); }, check);
    }

    const DiskFolder disk;
    const QString logger_files = disk.path() + "/Logger Files";
    const QString name = tag_file_name();
    /// What each download held when it was first read back, by its number of readings.
    std::map<int, QByteArray> whole;
};

TEST_P(PowerCuts, ASaveCutOffAnywhereKeepsEveryEarlierDownloadAndTheNewOneWholeOrNotAtAll)
{
    const int tried = try_scenario();
    RecordProperty("cut_points", tried);
    EXPECT_GT(tried, 10);
}

INSTANTIATE_TEST_SUITE_P(EachFormat, PowerCuts,
                         testing::Combine(testing::ValuesIn(formats), testing::ValuesIn(scenarios)),
                         [](const testing::TestParamInfo<std::tuple<Format, Scenario>>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace zento::test
