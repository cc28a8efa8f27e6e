/*
 * Cuts the power at one point after another while an output file is being written, and checks that
 * the folder then holds the old contents or the new ones, whole. Each test gives try_output one
 * function that makes the older state and one that does the write. The same procedure covers the
 * archive, the CSV and PDF exports, and the records of returned loggers, with an extra check for
 * archived files, which move from one folder to another.
 */
#include "app/core/settings.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/vt9000_logger.h"
#include "app/output/archive.h"
#include "app/output/graph_pdf.h"
#include "app/output/report_pdf.h"
#include "app/output/return_records.h"
#include "app/output/tag_csv.h"
#include "app/output/windows/pdf_reports.h"
#include "app/output/windows/tag_csv_export.h"
#include "platform/desktop.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/power/power_cut.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QRegularExpression>

namespace zento::test {
namespace {

// The first type has a record before the power is cut; the second has none, so its record must be
// created.
const onewire::BUTTON_TYPES known_logger = onewire::DS1921G_F5;
const onewire::BUTTON_TYPES new_logger = onewire::DS1923;

// Only the type and the cycles vary, so two calls for one type describe the same mission of the
// same logger, read at different times.
RMA_READ_RECORD read_of(onewire::BUTTON_TYPES type, int cycles)
{
    return {.serial_number = "5A0000001C3D2241",
            .button_type = type,
            .mission_start = sample_issue_time,
            .last_reading = sample_issue_time + 1,
            .temp_max = 8.5F,
            .cycles = cycles};
}

class OutputPowerCuts : public SandboxTest {
protected:
    OutputPowerCuts()
    {
        logger.logger_type = TYPE_VT9000;
        logger.Serial_No = "A1";
        report.graph = [](QPainter&, const QRectF&) {};
        report.statistics_headings = {"Channel", "Name", "Max", "Min"};
        report.channels = {{{"CH1", "Fridge", "8", "2"}}};
        load_sample_tag(TYPE_VT411I, 200);
    }
    ~OutputPowerCuts() override { set_url_opener(previous_opener); }

    void give_readings(int rows)
    {
        report.readings = {rows, 3, [](int row, int column) { return QString("r%1c%2").arg(row).arg(column); }};
    }

    /// Sets up the folder with `make_older`, and cuts the power all through `write`. Returns the cut points tried.
    int try_output(const char* output, const QString& folder, const std::function<void()>& make_older,
                   const std::function<bool()>& write, const std::function<void(bool done)>& also_check = {})
    {
        SCOPED_TRACE(output);
        QDir().mkpath(folder);
        make_older();
        const FolderState before = files_below(folder);
        // One run without a cut gives the finished state that later runs are compared with.
        EXPECT_TRUE(write());
        const FolderState after = files_below(folder);
        // If the two states were equal, the check for old or new would pass whatever the write
        // did.
        EXPECT_NE(before, after);

        // The older files are put back before each try, so that one cut does not affect the next.
        const int tried = try_every_cut(
            folder, [&] { put_files(folder, before); }, write,
            [&](bool done) {
                expect_old_or_new(comparable(files_below(folder)), comparable(before), comparable(after), done);
                if (also_check)
                    also_check(done);
            });
        // The count goes into the test report. Callers also demand a minimum, so a write that
        // offers hardly any points to cut at fails the test.
        RecordProperty(output, tried);
        return tried;
    }

    /// A PDF file holds the moment at which it was made, to the second.
    static FolderState comparable(FolderState files)
    {
        // Matches a moment with or without its separators, so 20260615100000 and
        // 2026-06-15T10:00:00 are both replaced by the same digits. Latin-1 maps each byte to one
        // character and back, which leaves the binary parts of the PDF intact.
        static const QRegularExpression moment("\\d{4}-?\\d\\d-?\\d\\dT?\\d\\d:?\\d\\d:?\\d\\d");
        for (auto& [name, contents] : files) {
            if (name.endsWith(".pdf"))
                contents = QString::fromLatin1(contents).replace(moment, "20260615100000").toLatin1();
        }
        return files;
    }

    NoLoggersInMemory nothing_loaded;
    AnyMessages boxes;
    VT9000_Class logger;
    GraphReport report;
    // Accepts the finished PDF without starting a viewer; the destructor puts the former opener
    // back.
    UrlOpener previous_opener = set_url_opener([](const QUrl&) { return true; });
};

TEST_F(OutputPowerCuts, AnArchivedFileIsInItsFolderOrInTheArchiveWholeWhereverThePowerGoes)
{
    const QString folder = sandbox.path("Logger Files");
    const QStringList names = {"V3_VT9000_A1.SDB", "V6_VT61T_B2.SDB"};
    const auto make_older = [&] {
        // Each file repeats its own name, 4800 bytes for the first, so that a shortened or
        // mixed-up file differs from the original.
        for (const QString& name : names)
            write_file(folder + '/' + name, name.toUtf8().repeated(300));
    };
    const auto archive = [&] {
        return succeeds([&] {
            // The archive folder has to exist before the first file can go into it.
            make_folder(archive_folder(folder));
            for (const QString& name : names)
                archive_tag_file(folder, name, sample_issue_time);
        });
    };
    // A file may be in both places for a while, but a cut must not leave it in neither.
    const auto never_lost = [&](bool) {
        for (const QString& name : names) {
            const bool copied =
                QFile::exists(archive_folder(folder) + '/' + Make_Archive_Name(name, sample_issue_time));
            EXPECT_TRUE(copied || QFile::exists(folder + '/' + name)) << name.toStdString();
        }
    };
    EXPECT_GT(try_output("archive", folder, make_older, archive, never_lost), 10);
}

TEST_F(OutputPowerCuts, AnExportIsTheOldFileOrTheNewWholeWhereverThePowerGoes)
{
    const QString folder = sandbox.path("Exports");
    const auto csv = [&] { return Write_Tag_CSV(folder + "/Zyntra_310010.csv"); };
    const auto older_csv = [&] {
        shown_download().legacy_tag().Current_Tag_Info.user_manifest_text = "Chilled, batch 16";
        csv();
        // Loading the sample again restores its own manifest text. Otherwise the second export
        // would equal the first and there would be no change to test.
        load_sample_tag(TYPE_VT411I, 200);
    };
    EXPECT_GT(try_output("csv", folder, older_csv, csv), 3);

    const auto pdf = [&] { return Make_Single_Graph_PDF(logger, report); };
    // Five rows against 300 make the two files differ in more than their time, which comparable()
    // evens out.
    const auto older_pdf = [&] {
        give_readings(5);
        pdf();
        give_readings(300);
    };
    EXPECT_GT(try_output("pdf", pdf_report_folder(), older_pdf, pdf), 3);
}

TEST_F(OutputPowerCuts, AReturnRecordIsTheOldOneOrTheNewWholeWhereverThePowerGoes)
{
    const QString folder = Get_RMA_Root_Folder();
    const auto make_older = [] { Add_RMA_Read_History(read_of(known_logger, 4)); };
    const auto add_read = [] {
        // The same mission with 12 cycles after 4 changes a record that is already there.
        Add_RMA_Read_History(read_of(known_logger, 12));
        return true;
    };
    EXPECT_GT(try_output("return_record", folder, make_older, add_read), 3);

    // The first record of a logger is made in a folder of its own.
    const auto open_new_record = [] { return !Open_RMA_Record("5A0000001C3D2241", new_logger).isEmpty(); };
    EXPECT_GT(try_output("first_return_record", folder, make_older, open_new_record), 3);
}

} // namespace
} // namespace zento::test
