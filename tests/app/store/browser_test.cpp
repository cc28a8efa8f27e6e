/*
 * Saves sample downloads as real files, shows the browser window over their folder and checks what
 * the grid lists, which messages appear and which graph opens. show() sets the clock and the
 * search period and then fills window and grid, which the other helpers use, so it has to run
 * first, and again after an opening has closed the window. Requests for a graph are collected in
 * shell.graphs, and the opened loggers in Device_Collection. Several tests put damaged, locked or
 * irregular files beside a good one and check that it is still found.
 */
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/loggers/safe_file_name.h"
#include "app/loggers/shown_download.h"
#include "app/loggers/vt9000_logger.h"
#include "app/store/download_save.h"
#include "app/store/legacy_file.h"
#include "app/store/windows/download_grid.h"
#include "app/store/windows/open_record_window.h"
#include "platform/user_settings.h"
#include "tests/app/store/store_test.h"
#include "tests/support/core/fake_shell.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zento::test {
namespace {

using testing::ElementsAre;
using Field = DownloadListModel::Field;

class Browser : public StoreTest {
protected:
    void save_legacy(int type)
    {
        load_sample_tag(type, 60, sample_issue_time - 100);
        messages.expect("Data Saved");
        ASSERT_TRUE(save_legacy_tag());
    }

    void show()
    {
        // The files have just been written, so the range has to reach the real present.
        clock.set_now(day_number(QDate::currentDate()));
        // The range the browser opens with must reach from the present back to sample_issue_time,
        // or the grid would be empty.
        Software_Settings.default_file_period = 1200;
        window = show_form<frmOpen_tag_file>();
        grid = window->findChild<DownloadGrid*>();
    }

    QStringList column(int field) const
    {
        QStringList texts;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            texts << grid->model()->index(row, field).data().toString();
        return texts;
    }

    void click_mark(int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 0)).center());
    }

    QPushButton& button(const char* name) { return *window->findChild<QPushButton*>(name); }

    FakeShell shell;
    frmOpen_tag_file* window = nullptr;
    DownloadGrid* grid = nullptr;
};

TEST_F(Browser, ListsEverySavedModelNewestFirstAndFilters)
{
    // The title is taken from the shown download at each save, so both type 18 rows carry Audit
    // and the samples saved after the clear carry none.
    shown_download().graph_title = "Audit";
    save(sample_download(18, 9, sample_issue_time - 400));
    SampleDownload alarmed = sample_download(18, 100, sample_issue_time + 2);
    alarmed.logger->as<VT9000_Class>()->Log_Params.Alarm_Flags = 1;
    save(alarmed);
    shown_download().graph_title.clear();
    save(sample_download(11, 20, sample_issue_time + 1));
    for (const int type : {19, 12, 20})
        save(sample_download(type));
    shown_download().legacy.high_alarm_events = 2;
    for (const int type : {10, 5, 3})
        save_legacy(type);

    show();
    // The Mk3 tag and the VT62T are listed like every other saved download; older tags of two models are not.
    EXPECT_THAT(column(Field::Model), ElementsAre("QMX-114", "WNT-1", "VT450T", "VT62T", "WNT-2", "KPX-2", "QMX-114"));
    EXPECT_THAT(column(Field::Alarms), ElementsAre("Alarm", "", "", "", "", "High", ""));
    EXPECT_THAT(column(Field::TagNumber), ElementsAre("Cold room 2", "", "42", "", "", "42", "Cold room 2"));
    EXPECT_THAT(column(Field::Descriptor), ElementsAre("Audit", "", "", "", "", "Lorry 4", "Audit"));
    EXPECT_THAT(column(Field::FileVersion), ElementsAre("3", "6", "5", "6", "7", "2", "3"));

    // One click on the header sorts by number from high to low; sorted as text, 9 would come first
    // and 100 last.
    emit grid->horizontalHeader()->sectionClicked(Field::Readings);
    EXPECT_THAT(column(Field::Readings), ElementsAre("100", "60", "60", "60", "60", "20", "9"));

    // Both filters are needed to leave one row: the model group keeps the two QMX-114 downloads,
    // and the start date drops the one issued 400 earlier, leaving the second one saved, record 2.
    window->findChild<QComboBox*>("cmbShow_Files")->setCurrentText("QMX-xxx");
    window->findChild<QDateEdit*>("datStart")->setDate(date_of(sample_issue_time));
    button("cmdApplyFilter").click();
    EXPECT_THAT(column(Field::RecordNumber), ElementsAre("2"));
    EXPECT_EQ(user_setting("FileOpen", "Default_File"), "6");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Is_Form_Loaded("frmScan_Files") || db_busy);
}

TEST_F(Browser, BadFilesNeverHideOthersAndOnlyDamagedOnesAreMoved)
{
    const QByteArray whole = read_file(save(sample_download(11)));
    // With the good file and these five, six stand in the folder. The empty and the truncated one
    // are moved, which leaves four, and only the good one becomes a row. B is found although its
    // ending is in lower case.
    write_file(folder + "/A empty.SDB", {});
    write_file(folder + "/B truncated.sdb", whole.left(whole.size() / 2));
    write_file(folder + "/C foreign.SDB", QByteArray(4096, 'J'));
    write_file(folder + "/D locked.SDB", whole);
    write_file(folder + "/E null cell.SDB", whole);
    tamper(folder + "/E null cell.SDB", *current_format(11), "Readings", {});
    // The hook returns an errno value to make an operation on that path fail, or 0 to let it
    // through.
    set_file_fault_hook([](FileOperation, const QString& path) { return path.contains("locked") ? EACCES : 0; });

    messages.expect("___A empty.SDB");
    messages.expect("___B truncated.sdb");
    messages.expect("Unable to open all tag files");
    show();
    EXPECT_THAT(column(Field::Model), ElementsAre("WNT-1"));
    EXPECT_EQ(files_in("Bad Files").size(), 2);
    EXPECT_EQ(files_in("").size(), 4);
    // Nothing was being saved, so the message says only what became of the file.
    const QString told = messages.shown.at(1).text;
    EXPECT_TRUE(told.startsWith("Error reading logger file.\n\n")) << told.toStdString();
    EXPECT_TRUE(told.contains("\n\nBad file will be moved to the following location:\n" + folder + "/Bad Files/"))
        << told.toStdString();
    EXPECT_FALSE(told.contains("added")) << told.toStdString();

    // Files already moved there give neither rows nor problems when that folder is listed itself.
    const Listing bad = list_tag_files(folder + "/Bad Files", {formats_of_family(family_all), 0, 1e6});
    EXPECT_TRUE(bad.downloads.empty() && bad.problems.isEmpty());
}

TEST_F(Browser, OpensOneRowInItsGraphAndSeveralInTheOverlay)
{
    save(sample_download(18, 10, sample_issue_time + 1));
    save(sample_download(11));
    save_legacy(10);
    // Newest first, the rows are 0 for type 18, 1 for type 11 and 2 for the legacy tag. The legacy
    // tag opens as a report of its own, which leaves Device_Collection empty, hence 0 loggers.
    const struct {
        std::vector<int> rows;
        GraphWindow graph;
        std::size_t loggers;
    } cases[] = {
        {{1}, GraphWindow::MultiTrace, 1}, {{0, 1}, GraphWindow::Overlay, 2}, {{2}, GraphWindow::TagReport, 0}};
    for (const auto& [rows, graph, loggers] : cases) {
        show();
        EXPECT_FALSE(button("cmdOpenFiles").isEnabled());
        for (const int row : rows)
            click_mark(row);
        button("cmdOpenFiles").click();
        EXPECT_FALSE(Is_Form_Loaded("frmOpen_tag_file"));
        // Taking the graphs out empties the list, so each round sees its own graph alone and the
        // last check can demand that no graph was asked for.
        ASSERT_THAT(std::exchange(shell.graphs, {}), ElementsAre(graph));
        EXPECT_EQ(Device_Collection.size(), loggers);
        EXPECT_TRUE(shown_download().data_in_file);
    }

    // A legacy tag cannot join another download in the overlay: KPX-2 is named in the message,
    // nothing opens, and the browser closes all the same.
    show();
    click_mark(0);
    click_mark(2);
    messages.expect("KPX-2");
    button("cmdOpenFiles").click();
    EXPECT_TRUE(Device_Collection.empty() && shell.graphs.empty() && !Is_Form_Loaded("frmOpen_tag_file"));
}

TEST_F(Browser, AMk3TagOpensInItsGraphAndInTheOverlay)
{
    save(sample_download(TYPE_VT9000, 10, sample_issue_time + 1));
    save(sample_download(TYPE_VT450_MK3));
    for (const auto& [rows, graph] :
         {std::pair{std::vector{1}, GraphWindow::MultiTrace}, {{0, 1}, GraphWindow::Overlay}}) {
        show();
        ASSERT_THAT(column(Field::Model), ElementsAre("QMX-114", "VT450T"));
        for (const int row : rows)
            click_mark(row);
        button("cmdOpenFiles").click();
        ASSERT_THAT(std::exchange(shell.graphs, {}), ElementsAre(graph));
        // Row 1, the Mk3 tag, is marked last in both cases, so back() is that tag whether one or
        // two loggers were opened.
        ASSERT_EQ(Device_Collection.size(), rows.size());
        EXPECT_EQ(Device_Collection.back()->logger_type, TYPE_VT450_MK3);
        EXPECT_EQ(Device_Readings.back().reading_dates.size(), 60U);
    }
}

TEST_F(Browser, AnOldMonthIsFoundInAFileChangedSinceAndWhatIsNoTagFileIsNamedNotOpened)
{
    save(sample_download(TYPE_VT9000));
    const QByteArray whole = read_file(save(sample_download(TYPE_VT61T)));
    QByteArray no_first_page = whole;
    // With the first 1024 bytes gone no password fits, which is reported as No password, but the
    // file stays where it is with its bytes unchanged.
    no_first_page.replace(0, 1024, QByteArray(1024, '\0'));
    write_file(folder + "/V6_WNT-1_FIRSTPAGE.SDB", no_first_page);
    write_file(folder + "/Notes.SDB", "not a logger file");

    const QString outside = sandbox.path("elsewhere.SDB");
    write_file(outside, whole);
    const auto mode_outside = QFileInfo(outside).permissions();
    QFile::link(outside, folder + "/V6_WNT-1_LINK.SDB");
    // Opening a pipe for reading waits for a writer, so a scan that opened this one would hang
    // here.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/V6_WNT-1_PIPE.SDB").constData(), 0644), 0);
    QDir(folder).mkdir("V6_WNT-1_FOLDER.SDB");

    const AnyMessages boxes;
    show();
    // January 2024, long before the files were last changed.
    window->findChild<QDateEdit*>("datStart")->setDate(QDate(2024, 1, 1));
    window->findChild<QDateEdit*>("datStop")->setDate(QDate(2024, 1, 31));
    button("cmdApplyFilter").click();
    EXPECT_THAT(column(Field::Model), ElementsAre("QMX-114", "WNT-1"));

    const QString told = boxes.texts.join('\n');
    EXPECT_TRUE(told.contains("V6_WNT-1_FIRSTPAGE.SDB: No password")) << told.toStdString();
    EXPECT_TRUE(told.contains("V6_WNT-1_LINK.SDB: Not a regular file")) << told.toStdString();
    EXPECT_TRUE(told.contains("V6_WNT-1_PIPE.SDB: Not a regular file")) << told.toStdString();
    EXPECT_FALSE(told.contains("Notes.SDB") || told.contains("FOLDER"));
    // A change of permissions made through the link would land on the file outside the folder, so
    // its mode is compared too.
    EXPECT_EQ(QFileInfo(outside).permissions(), mode_outside);
    EXPECT_TRUE(read_file(folder + "/V6_WNT-1_FIRSTPAGE.SDB") == no_first_page);
    EXPECT_THAT(files_in("Bad Files"), ElementsAre());
}

TEST_F(Browser, AFileWhoseNameIsNotUtf8IsNamedNotLeftOut)
{
    const QByteArray whole = read_file(save(sample_download(TYPE_VT61T)));
    // As a Windows program of another code page wrote it: "Kühlraum" in Windows-1252.
    const QByteArray raw = QFile::encodeName(folder) + "/V6_WNT-1_K\xFChlraum.SDB";
    // The raw bytes go straight to the system call, because encodeName() would turn ü into its two
    // UTF-8 bytes. The escape \xFC ends before the h, which is no hex digit. O_EXCL makes the call
    // fail if the name exists already.
    const int file = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, whole.constData(), std::size_t(whole.size())), whole.size());
    ::close(file);

    const Listing listing = list_tag_files(folder, {formats_of_family(family_all), 0, 1e6});
    EXPECT_EQ(listing.downloads.size(), 1u);
    ASSERT_EQ(listing.problems.size(), 1);
    EXPECT_TRUE(listing.problems[0].startsWith("V6_WNT-1_Kühlraum.SDB: Its name is not valid UTF-8 text"))
        << listing.problems[0].toStdString();
    const AnyMessages boxes;
    show();
    EXPECT_THAT(column(Field::Model), ElementsAre("WNT-1"));
    EXPECT_TRUE(boxes.texts.join('\n').contains("V6_WNT-1_Kühlraum.SDB: Its name is not valid UTF-8 text"));
}

TEST_F(Browser, WhatCannotBeReadIsNamedInTheUsersLanguage)
{
    const QByteArray whole = read_file(save(sample_download(TYPE_VT61T)));
    write_file(folder + "/V6_WNT-1_FIRSTPAGE.SDB", QByteArray(1024, '\0') + whole.mid(1024));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/V6_WNT-1_PIPE.SDB").constData(), 0644), 0);

    Software_Settings.language_offset = FRENCH;
    const AnyMessages boxes;
    show();
    const QString told = boxes.texts.join('\n');
    EXPECT_TRUE(told.contains("V6_WNT-1_FIRSTPAGE.SDB: Aucun mot de passe")) << told.toStdString();
    EXPECT_TRUE(told.contains("V6_WNT-1_PIPE.SDB: Ce n'est pas un fichier ordinaire")) << told.toStdString();
}

TEST_F(Browser, ASaveNeverOpensAPipeALinkOrAFolderInPlaceOfItsFileButGoesOnToTheNextName)
{
    const SampleDownload download = sample_download(TYPE_VT61T);
    const QString name = tag_file_name(*download.logger).toUpper();
    // Path of the number-th name a save tries. With a link at copy(1) and a folder at copy(2), the
    // download must land in copy(3), and the message names the first and the last of these.
    const auto copy = [&](int number) { return folder + '/' + file_name_of_copy(name, number); };
    const QString outside = sandbox.path("elsewhere.SDB");
    write_file(outside, "mine");
    const std::function<void(const QString&)> pipe = [](const QString& path) {
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    };
    const std::function<void(const QString&)> link = [&](const QString& path) {
        ASSERT_TRUE(QFile::link(outside, path));
    };
    const std::function<void(const QString&)> folder_at = [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); };
    struct Case {
        const char* what;
        std::vector<std::function<void(const QString&)>> standing;
    };
    const Case cases[] = {
        {"a pipe", {pipe}},
        {"a link", {link}},
        {"a folder", {folder_at}},
        {"a link, then a folder", {link, folder_at}},
        {"a pipe, then a link", {pipe, link}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        for (std::size_t number = 0; number < test.standing.size(); ++number)
            test.standing[number](copy(int(number) + 1));
        const QString saved_in = copy(int(test.standing.size()) + 1);
        messages.expect(
            QFileInfo(copy(1)).fileName() +
            " is not an ordinary file, so it was left alone, and the download is saved in the logger file " +
            QFileInfo(saved_in).fileName());
        messages.expect("Data Saved");
        EXPECT_TRUE(try_to_save(download));
        EXPECT_TRUE(is_regular_file(saved_in));
        ASSERT_TRUE(open(saved_in));
        for (std::size_t number = 0; number < test.standing.size(); ++number) {
            const QString path = copy(int(number) + 1);
            // What stood there is still no regular file, so the save did not replace it. Of the
            // two calls that clear it away, unlink() works on pipes and links and rmdir() on
            // folders; the other one just fails.
            EXPECT_FALSE(is_regular_file(path));
            ::unlink(QFile::encodeName(path).constData());
            ::rmdir(QFile::encodeName(path).constData());
        }
        remove_file(saved_in);
    }
    EXPECT_TRUE(read_file(outside) == "mine");
}

TEST(CopyNames, TheNinetyNinthCopyOfTheLongestNameStillFitsAFolder)
{
    // The character takes three bytes in UTF-8, so the name has 84 × 3 + 4 = 256 bytes. The copy
    // number adds another 5, so the name has to be shortened, and by whole characters, as the last
    // check shows.
    const QString longest = QString(84, QChar(0x51B7)) + ".SDB";
    ASSERT_EQ(longest.toUtf8().size(), 256);
    const QString copy = file_name_of_copy(safe_file_name(longest), 99);
    EXPECT_LE(copy.toUtf8().size(), longest_file_name_bytes);
    EXPECT_TRUE(copy.endsWith(QChar(0x51B7) + QString(" (99).SDB")));
}

TEST_F(Browser, StaysWithItsMarksWhenARowDoesNotOpen)
{
    save(sample_download(18, 10, sample_issue_time + 1));
    save(sample_download(11, 1));
    show();
    click_mark(0);
    click_mark(1);
    // Opening is all or nothing: the one-reading download in row 1 fails, so the logger of row 0
    // is not kept either.
    messages.expect("Error opening logger file.");
    button("cmdOpenFiles").click();

    EXPECT_THAT(column(Field::Mark), ElementsAre("X", "X"));
    EXPECT_TRUE(Device_Collection.empty() && button("cmdOpenFiles").isEnabled());
    EXPECT_FALSE(shown_download().data_in_file);
}

TEST_F(Browser, RemembersColumnWidthsAndMarksAtMostThirtyTwoRows)
{
    show();
    grid->setColumnWidth(Field::Serial, 222);
    button("cmdExit_From").click();
    // The width is stored when the window closes, as fifteen times the pixels: 222 × 15 = 3330.
    // The next show() turns it back into 222.
    EXPECT_EQ(user_setting("FileOpenGrid", "Col1"), "3330");
    show();
    EXPECT_EQ(grid->columnWidth(Field::Serial), 222);

    grid->set_downloads(std::vector<ListedDownload>(40));
    for (int row = 0; row < 40; ++row)
        grid->downloads().toggle_mark(row);
    EXPECT_EQ(grid->downloads().Get_Marked_Rows().size(), 32U);
}

TEST(CleanGridText, PutsAManifestOnOneLine)
{
    // Each line break character becomes a space, giving two for \r\n; the run of six spaces
    // shrinks to two while the run of three stays; the leading space and the trailing ÿ and null
    // characters go.
    EXPECT_EQ(Clean_Grid_Text(" a\r\nb      c   dÿÿ" + QString(2, QChar(0))), "a  b  c   d");
}

} // namespace
} // namespace zento::test
