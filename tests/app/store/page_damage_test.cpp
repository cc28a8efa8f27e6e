/*
 * Damages a tag file page by page and checks that no altered reading is then shown without a
 * warning, and that a later save does not write into a file whose records no longer open as saved.
 * history_of builds the file and notes what each download shows, damaged makes the altered bytes,
 * silently_other reads them, and saved_into_a_file_that_does_not_open saves over them. Downloads
 * are matched by issue time, not by position. The trial loop puts the undamaged bytes back after
 * each round.
 */
#include "app/store/open_tag_file.h"
#include "app/store/tag_file_formats.h"
#include "tests/app/store/store_test.h"

#include <bit>
#include <random>

namespace zento::test {
namespace {

constexpr qsizetype page_size = 1024;

/// What a download shows once it is open.
struct Shown {
    std::vector<std::int64_t> times;
    std::vector<std::vector<std::uint32_t>> values; ///< bit for bit
    QStringList comments;
    QString title;
    std::vector<float> lines;

    bool operator==(const Shown&) const = default;
};

Shown shown_now()
{
    Shown shown;
    // Times are rounded to whole seconds, so a tiny difference in the fraction of a day does not
    // count; 1.5 days gives 129600.
    for (const DayNumber date : Device_Readings[0].reading_dates)
        shown.times.push_back(std::llround(date * seconds_per_day));
    // Comparing bits lets a NaN equal itself and tells 0 from -0, which comparing floats would
    // not.
    for (const std::vector<float>& values : Device_Readings[0].channel_values) {
        std::vector<std::uint32_t>& bits = shown.values.emplace_back();
        for (const float value : values)
            bits.push_back(std::bit_cast<std::uint32_t>(value));
    }
    for (const Graph_Information& info : shown_logger()->Graph_Info)
        shown.comments << info.Comment1 << info.Comment2;
    shown.title = shown_download().graph_title;
    for (const Horizontal_Lines& lines : shown_logger()->HorzLine_Info)
        shown.lines.push_back(lines.Horizontal_Line_A_Value);
    return shown;
}

/// Damage of one kind to one page, as a sync tool, a restored backup or a disk can do it.
enum class Damage { Stale, Zeroed, Swapped, Truncated };

class PageDamage : public StoreTest {
protected:
    /// Opens each download of the file as the opener does, and counts those that show what the file never held
    /// without a word: neither a failed check nor a refusal.
    int silently_other(const QString& path, const std::map<DayNumber, Shown>& saved)
    {
        int silent = 0;
        for (int record = 1; record <= int(saved.size()); ++record) {
            clear_loggers();
            const OpenOutcome outcome = open_stored_download(shown_download(), path, record);
            // A refusal, a failed checksum or a note each count as a word to the user, so only an
            // open with none of them is compared.
            if (outcome.result != OpenOutcome::Result::Opened || shown_download().checksum_failed ||
                !outcome.notes.isEmpty())
                continue;
            const auto expected = saved.find(shown_logger()->log_summary().issued);
            if (expected == saved.end() || !(expected->second == shown_now())) {
                ADD_FAILURE() << "record " << record << " opens otherwise without a word";
                ++silent;
            }
        }
        return silent;
    }

    /// A file of three downloads of one logger, its earlier copy before the last two saves, and what each download
    /// shows.
    struct History {
        QString path;
        QByteArray earlier;
        QByteArray latest;
        std::map<DayNumber, Shown> saved;
    };

    History history_of(int type)
    {
        History history;
        SampleDownload first = sample_download(type, 300, sample_issue_time - 2);
        first.logger->Graph_Info[0].Comment1 = "Loaded at the depot";
        first.logger->HorzLine_Info[0].Horizontal_Line_A_Value = 8;
        shown_download().graph_title = "Lorry 4";
        history.path = save(first);
        save(sample_download(type, 200, sample_issue_time - 1));
        // Taken before the comments change and the third download arrives, so a stale page holds a
        // state that the file really had.
        history.earlier = read_file(history.path);

        // The comments of the first change, and a third download comes.
        EXPECT_TRUE(open(history.path, 1));
        shown_logger()->Graph_Info[0].Comment2 = "Unloaded in Hull";
        shown_download().graph_title = "Lorry 4, second trip";
        EXPECT_TRUE(save_comments());
        shown_download().graph_title.clear();
        save(sample_download(type, 250, sample_issue_time));
        history.latest = read_file(history.path);

        // The reference is read back from the undamaged file, not taken from the samples, so any
        // rounding done by storing is already in it.
        for (int record = 1; record <= 3; ++record) {
            EXPECT_TRUE(open(history.path, record));
            history.saved.emplace(shown_logger()->log_summary().issued, shown_now());
        }
        return history;
    }

    static QByteArray damaged(const History& history, Damage damage, qsizetype page, qsizetype other)
    {
        QByteArray bytes = history.latest;
        const qsizetype at = page * page_size;
        switch (damage) {
        case Damage::Stale:
            // Past the end of the earlier copy mid gives no bytes, so the page is cut out and
            // those after it move 1024 bytes towards the start.
            bytes.replace(at, page_size, history.earlier.mid(at, page_size));
            break;
        case Damage::Zeroed:
            bytes.replace(at, page_size, QByteArray(page_size, '\0'));
            break;
        case Damage::Swapped: {
            const QByteArray moved = bytes.mid(at, page_size);
            // Both pages are taken from unchanged bytes. If page and other are the same, the file
            // stays as it was and the caller skips the trial.
            bytes.replace(at, page_size, history.latest.mid(other * page_size, page_size));
            bytes.replace(other * page_size, page_size, moved);
            break;
        }
        case Damage::Truncated:
            bytes.truncate(at);
            break;
        }
        return bytes;
    }

    /// Saves a further download into the damaged file. Unless the file was set aside, every download that it held
    /// must still open as it was saved: a file with one that does not is never written into.
    bool saved_into_a_file_that_does_not_open(const History& history, int type)
    {
        const SampleDownload fourth = sample_download(type, 100, sample_issue_time + 1);
        const SaveOutcome outcome = Save_Multi_dB_File(shown_download(), *fourth.logger, fourth.readings);
        const bool set_aside = std::ranges::any_of(
            outcome.files, [](const FileFate& file) { return file.kind == FileFate::Kind::SetAside; });
        // A refused save or a file set aside is a proper outcome, so only a save into the damaged
        // file itself goes on to the check.
        if (!outcome.done() || set_aside)
            return false;
        for (int record = 1; record <= int(history.saved.size()); ++record) {
            clear_loggers();
            const OpenOutcome opened = open_stored_download(shown_download(), history.path, record);
            const auto expected = history.saved.find(shown_logger() ? shown_logger()->log_summary().issued : 0);
            if (opened.result != OpenOutcome::Result::Opened || shown_download().checksum_failed ||
                expected == history.saved.end() || !(expected->second == shown_now())) {
                ADD_FAILURE() << "\"Data Saved\" into a file whose record " << record << " no longer opens as saved";
                return true;
            }
        }
        return false;
    }
};

TEST_F(PageDamage, NoDamagedPageOpensOtherReadingsWithoutAWordNorIsAFileThatHoldsOneWrittenInto)
{
    constexpr int trials_per_family = 48;
    // The fixed seed repeats the same random numbers on each run, but the standard leaves the
    // distribution's method to the library, so the pages picked can differ between libraries.
    std::mt19937 random(35);
    int silent = 0;
    int bad_saves = 0;
    int trials = 0;
    for (const int type : {TYPE_VT9000, TYPE_VT61T, TYPE_VT64TH, TYPE_VT450_MK3}) {
        SCOPED_TRACE(type);
        const History history = history_of(type);
        const qsizetype pages = history.latest.size() / page_size;
        // Page 0 is left out, so a truncated file keeps at least its first page.
        std::uniform_int_distribution<qsizetype> any_page(1, pages - 1);
        for (int trial = 0; trial < trials_per_family; ++trial) {
            const auto damage = Damage(trial % 4);
            const qsizetype page = any_page(random);
            const QByteArray bytes = damaged(history, damage, page, any_page(random));
            // A stale page that both copies share changes nothing, so such a trial is not counted.
            if (bytes == history.latest)
                continue;
            SCOPED_TRACE(QString("damage %1 at page %2").arg(int(damage)).arg(page).toStdString());
            ++trials;
            set_read_only(history.path, false);
            write_file(history.path, bytes);
            // Reading comes first, because the save after it may alter the file or set it aside.
            silent += silently_other(history.path, history.saved);
            bad_saves += saved_into_a_file_that_does_not_open(history, type);

            // The file and the copies set aside both go, so that the next trial starts from the
            // latest bytes alone.
            remove_file(history.path);
            for (const QString& bad : files_in("Bad Files"))
                remove_file(folder + "/Bad Files/" + bad);
            write_file(history.path, history.latest);
        }
        remove_file(history.path);
    }
    // Of 4 * 48 = 192 trials more than 150 must really have changed the file, or the zeros below
    // would prove little.
    EXPECT_GT(trials, 150);
    EXPECT_EQ(silent, 0);
    EXPECT_EQ(bad_saves, 0);
}

} // namespace
} // namespace zento::test
