#include "app/store/tag_file_formats.h"
#include "tests/app/store/store_test.h"

namespace zento::test {
namespace {

using testing::ElementsAre;

constexpr qsizetype page_size = 1024;

class WholeFile : public StoreTest {
protected:
    /// The issue times of the downloads that the file shows, in stored order.
    static std::vector<DayNumber> visible(const QString& path)
    {
        std::vector<DayNumber> issued;
        const Database database(path, current_format(TYPE_VT9000)->password(), Database::Access::Read);
        for (const Record& row : database.select(logger_table, {"Issued_DateTime"}))
            issued.push_back(row.real("Issued_DateTime"));
        return issued;
    }

    /// The next save sets the damaged file aside exactly as it was, and its download goes into a fresh file.
    void expect_set_aside_whole(const QString& path, const QByteArray& damaged)
    {
        messages.expect("failed its checks");
        messages.expect("Data Saved");
        ASSERT_TRUE(try_to_save(sample_download(TYPE_VT9000, 10)));
        EXPECT_THAT(visible(path), ElementsAre(sample_issue_time));
        const QStringList set_aside = files_in("Bad Files");
        ASSERT_EQ(set_aside.size(), 1);
        EXPECT_TRUE(read_file(folder + "/Bad Files/" + set_aside[0]) == damaged);
    }

    static bool reads_without_error(const QString& path)
    {
        try {
            verify_tag_file(Database(path, current_format(TYPE_VT9000)->password(), Database::Access::Read));
            return true;
        } catch (const Failure&) {
            return false;
        }
    }
};

TEST_F(WholeFile, AStalePageThatHidesADownloadIsFoundAndTheFileSetAside)
{
    const QString path = save(sample_download(TYPE_VT9000, 10, sample_issue_time - 9));
    const QByteArray older = read_file(path);
    save(sample_download(TYPE_VT9000, 10, sample_issue_time - 8));
    const QByteArray newer = read_file(path);

    // A page of the file as it was before the second save: the engine reads it without a fault, but one download
    // is then no longer there.
    QByteArray stale;
    for (qsizetype page = page_size; page < std::min(older.size(), newer.size()) && stale.isEmpty();
         page += page_size) {
        QByteArray trial = newer;
        trial.replace(page, page_size, older.mid(page, page_size));
        write_file(path, trial);
        if (trial != newer && reads_without_error(path) && visible(path).size() == 1)
            stale = trial;
    }
    ASSERT_FALSE(stale.isEmpty());
    write_file(path, stale);

    expect_set_aside_whole(path, stale);
}

TEST_F(WholeFile, AZeroedPageInTheReadingsOfAnotherDownloadSetsTheFileAsideBeforeItIsWrittenInto)
{
    save(sample_download(TYPE_VT9000, 2000, sample_issue_time - 9));
    const QString path = save(sample_download(TYPE_VT9000, 2000, sample_issue_time - 8));
    const QByteArray whole = read_file(path);

    // The cipher takes a page of zeros for a free one, and the engine finds every row still there.
    QByteArray zeroed;
    for (qsizetype page = page_size; page < whole.size() && zeroed.isEmpty(); page += page_size) {
        QByteArray trial = whole;
        trial.replace(page, page_size, QByteArray(page_size, '\0'));
        write_file(path, trial);
        if (reads_without_error(path) && visible(path).size() == 2 &&
            Database(path, current_format(TYPE_VT9000)->password(), Database::Access::Read).is_whole())
            zeroed = trial;
    }
    ASSERT_FALSE(zeroed.isEmpty());
    write_file(path, zeroed);

    expect_set_aside_whole(path, zeroed);
}

TEST_F(WholeFile, ACopyThatLostAnEarlierRowNeverReplacesTheFile)
{
    const QString path = save(sample_download(TYPE_VT9000, 10, sample_issue_time - 9));
    save(sample_download(TYPE_VT9000, 10, sample_issue_time - 8));
    const QByteArray before = read_file(path);

    // The changed copy loses an earlier row just before it is read back, and reads back without a fault: the
    // copy is compared, written, then read back.
    int reads = 0;
    set_file_fault_hook([&](FileOperation operation, const QString& staged) {
        if (operation == FileOperation::Read && staged.contains("/Temp/") && ++reads == 3) {
            Database copy(staged, current_format(TYPE_VT9000)->password(), Database::Access::Write);
            copy.remove(comment_table, copy.select(comment_table, {}).front().id());
        }
        return 0;
    });
    messages.expect("is missing");
    messages.expect("Error attempting to add data");
    EXPECT_FALSE(try_to_save(sample_download(TYPE_VT9000, 10)));
    set_file_fault_hook({});
    EXPECT_TRUE(read_file(path) == before);
    EXPECT_THAT(files_in("Bad Files"), ElementsAre());
}

} // namespace
} // namespace zento::test
