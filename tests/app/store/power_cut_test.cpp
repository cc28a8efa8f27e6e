#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/store/legacy_file.h"
#include "app/store/probe.h"
#include "app/store/tag_file_update.h"
#include "tests/app/store/store_test.h"
#include "tests/support/power/power_cut.h"

#include <QSysInfo>

#include <unistd.h>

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

void PrintTo(const Format& format, std::ostream* out)
{
    *out << format.name;
}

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
    Download saved;                ///< or, when `annotated`, the stored download whose title and lines are saved
    bool annotated = false;
    bool damaged = false; ///< the tag file is damaged, so the save sets it aside and starts a new one
};

void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

const Download older{10, sample_issue_time - 7};
const Download recent{20, sample_issue_time};
const Scenario scenarios[] = {
    {"Added", {older, recent}, {30, sample_issue_time + 5}},
    {"Replaced", {older, recent}, {40, sample_issue_time}},
    {"First", {}, {50, sample_issue_time}},
};
const Download next_one{60, sample_issue_time + 9};
const Scenario set_aside{"SetAside", {}, {50, sample_issue_time}, false, true};
const QByteArray damaged_file = QByteArray("no logger file ").repeated(300);

/// The title and comments, then the lines, of a stored download are saved in its file.
const Scenario annotations{"Annotated", {older, recent}, recent, true};
/// Legacy files hold neither.
const Format annotated_formats[] = {formats[0], formats[1], formats[2], formats[3]};

/// What the title and lines saves change.
struct Annotations {
    QString title;
    double line = 0;
    bool operator==(const Annotations&) const = default;
};
const Annotations new_annotations{"Audit", 111};
constexpr int annotated_line = 0;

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
            return legacy_file_name(shown_download().legacy_tag().Current_Tag_Info).toUpper();
        }
        return zento::tag_file_name(*sample_download(format.logger_type).logger).toUpper();
    }

    /// A record as the opener gives it: its number of readings and all that it holds of them.
    std::optional<std::pair<int, QByteArray>> opened(int record) const
    {
        const AnyMessages boxes;
        clear_loggers();
        shown_download().legacy_tag().Current_Tag_Info = {};
        shown_download().checksum_failed = false;
        if (!Open_Tag_File(logger_files + '/' + name, record))
            return std::nullopt;
        EXPECT_FALSE(shown_download().checksum_failed) << "record " << record;
        if (format.legacy)
            return std::pair{shown_download().legacy_tag().Current_Tag_Info.temperature_log_size,
                             shown_download().legacy_tag().Raw_Log_Bytes};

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

    /// Of the download that the scenario annotates, as the opener gives it.
    Annotations annotations_stored() const
    {
        const AnyMessages boxes;
        clear_loggers();
        if (!Open_Tag_File(logger_files + '/' + name, annotated_record))
            return {};
        return {shown_download().graph_title, shown_logger()->HorzLine_Info.at(annotated_line).Horizontal_Line_A_Value};
    }

    bool annotate() const
    {
        const AnyMessages boxes;
        return save_comments() && save_lines();
    }

    /// Opens the download, as the graph window holds it, and gives it a new title and line.
    void open_to_annotate() const
    {
        const AnyMessages boxes;
        clear_loggers();
        ASSERT_TRUE(Open_Tag_File(logger_files + '/' + name, annotated_record));
        shown_download().graph_title = new_annotations.title;
        shown_logger()->HorzLine_Info.at(annotated_line).Horizontal_Line_A_Value = new_annotations.line;
    }

    /// A lock file is synced before it takes its name, so the disk keeps it whole. The program that held it ran before
    /// the machine started again, and its number may belong to another program now: to the one that started this.
    int leave_locks_as_the_restart_finds_them() const
    {
        if (!QFile::exists("/proc/sys/kernel/random/boot_id"))
            return 0;
        const QString staging = staging_folder(logger_files);
        const QByteArray earlier_run = QByteArray::number(getppid()) + '\n' + QSysInfo::machineHostName().toUtf8() +
                                       "\n00000000-0000-4000-8000-000000000000\n";
        const QStringList locks = QDir(staging).entryList({"*.lock"}, QDir::Files);
        for (const QString& lock : locks)
            write_file(staging + '/' + lock, earlier_run);
        return static_cast<int>(locks.size());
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

    /// How many whole copies of the damaged file there are, in its place or set aside.
    int damaged_copies() const
    {
        int copies = QFile::exists(logger_files + '/' + name) && read_file(logger_files + '/' + name) == damaged_file;
        const QString bad_files = logger_files + "/Bad Files";
        for (const QString& file : QDir(bad_files).entryList(QDir::Files))
            copies += read_file(bad_files + '/' + file) == damaged_file;
        return copies;
    }

    /// The damaged file is never lost, and the new download is in a new file or nowhere.
    void check_set_aside(bool done)
    {
        const QString path = logger_files + '/' + name;
        EXPECT_GE(damaged_copies(), 1);
        const bool replaced = QFile::exists(path) && read_file(path) != damaged_file;
        const std::vector<int> saved{scenario.saved.readings};
        if (replaced || done) {
            EXPECT_EQ(stored(), saved);
        }
        EXPECT_THAT(QDir(logger_files).entryList({"*.SDB*"}, QDir::Files | QDir::Hidden | QDir::System),
                    AnyOf(IsEmpty(), ElementsAre(name)));

        // At the next start, a second later at least.
        clock.advance(std::chrono::minutes(1));
        leave_locks_as_the_restart_finds_them();
        EXPECT_TRUE(save_quietly(next_one));
        std::vector<int> next = replaced ? saved : std::vector<int>();
        next.push_back(next_one.readings);
        EXPECT_EQ(stored(), next);
        EXPECT_GE(damaged_copies(), 1);
        EXPECT_THAT(QDir(logger_files + "/Temp").entryList(QDir::Files), IsEmpty());
    }

    int try_scenario()
    {
        Software_Settings.logger_file_folder = logger_files;
        make_folder(logger_files);
        if (scenario.damaged) {
            write_file(logger_files + '/' + name, damaged_file);
            const FolderState pristine = files_below(logger_files);
            return try_every_cut(
                logger_files, [&] { put_files(logger_files, pristine); }, [&] { return save_quietly(scenario.saved); },
                [&](bool done) { check_set_aside(done); });
        }
        std::vector<int> before;
        for (const Download& download : scenario.earlier) {
            EXPECT_TRUE(save_quietly(download));
            before.push_back(download.readings);
        }
        EXPECT_EQ(stored(), before);

        std::vector<int> after;
        for (const Download& download : scenario.earlier) {
            if (download.issued != scenario.saved.issued || scenario.annotated)
                after.push_back(download.readings);
        }
        if (!scenario.annotated)
            after.push_back(scenario.saved.readings);
        const Annotations old_annotations = scenario.annotated ? annotations_stored() : Annotations();
        EXPECT_NE(old_annotations, new_annotations);

        const FolderState pristine = files_below(logger_files);
        const auto prepare = [&] {
            put_files(logger_files, pristine);
            // As every start leaves it, unless this is the first save into a new folder.
            if (!scenario.earlier.empty())
                make_folder(staging_folder(logger_files));
            clear_loggers();
            if (scenario.annotated)
                open_to_annotate();
        };
        const auto check = [&](bool done) {
            const std::vector<int> now = stored();
            if (done)
                EXPECT_EQ(now, after);
            else
                EXPECT_THAT(now, AnyOf(Eq(before), Eq(after)));
            if (scenario.annotated) {
                // The title is saved before the lines.
                const Annotations seen = annotations_stored();
                const Annotations title_only{new_annotations.title, old_annotations.line};
                if (done)
                    EXPECT_EQ(seen, new_annotations);
                else
                    EXPECT_THAT(seen, AnyOf(Eq(old_annotations), Eq(title_only), Eq(new_annotations)));
            }
            expect_no_leftovers();
            const int locks = leave_locks_as_the_restart_finds_them();

            EXPECT_TRUE(save_quietly(next_one)) << locks << " lock files were left";
            std::vector<int> next = now;
            next.push_back(next_one.readings);
            EXPECT_EQ(stored(), next);
            EXPECT_THAT(QDir(logger_files + "/Temp").entryList(QDir::Files), IsEmpty());
        };
        return try_every_cut(
            logger_files, prepare, [&] { return scenario.annotated ? annotate() : save_quietly(scenario.saved); },
            check);
    }

    /// The recent download, the second in the file.
    static constexpr int annotated_record = 2;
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

std::string case_name(const testing::TestParamInfo<std::tuple<Format, Scenario>>& info)
{
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EachFormat, PowerCuts,
                         testing::Combine(testing::ValuesIn(formats), testing::ValuesIn(scenarios)), case_name);

INSTANTIATE_TEST_SUITE_P(Damaged, PowerCuts, testing::Combine(testing::ValuesIn(formats), testing::Values(set_aside)),
                         case_name);

INSTANTIATE_TEST_SUITE_P(InPlace, PowerCuts,
                         testing::Combine(testing::ValuesIn(annotated_formats), testing::Values(annotations)),
                         case_name);

} // namespace
} // namespace zento::test
