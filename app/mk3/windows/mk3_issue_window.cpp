/*
 * Builds the tabbed window in which a new mission for a Mk3 tag is set up, and the command that
 * reads the tag and opens that window. The constructor fills the general, alarm, start and
 * manifest pages from the tag's last mission, and mission() gathers them into a new Mission, which
 * issue() passes to Issue_Mk3_Tag(). The pages affect each other: the start page asks the general
 * page for the sample rate, and the captions depend on both. A tag must have been read and put on
 * show before the window can be loaded.
 */
#include "app/mk3/windows/mk3_issue_window.h"

#include "app/core/local_dates.h"
#include "app/core/log.h"
#include "app/core/logger_types.h"
#include "app/core/messages.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_prompts.h"
#include "app/issuing/mission_summary.h"
#include "app/issuing/sample_rates.h"
#include "app/issuing/windows/general_page.h"
#include "app/issuing/windows/issue_captions.h"
#include "app/issuing/windows/manifest_boxes.h"
#include "app/issuing/windows/page_widgets.h"
#include "app/loggers/device_collection.h"
#include "app/mk3/issue_mk3.h"
#include "app/mk3/mk3_description.h"
#include "app/mk3/mk3_port.h"
#include "app/mk3/windows/life_window.h"
#include "app/mk3/windows/mk3_alarm_page.h"
#include "app/mk3/windows/mk3_read.h"
#include "app/mk3/windows/mk3_start_page.h"
#include "app/reading/reading_texts.h"
#include "app/reading/service_dates.h"
#include "app/reading/windows/read_command.h"
#include "app/store/stored_readings.h"
#include "app/store/windows/save_command.h"
#include "platform/clock.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace zento {
namespace {

// One second, because the captions show the present time and an end time that is counted from it.
constexpr auto caption_interval = 1000ms;
constexpr QColor light_red(255, 150, 150);
constexpr std::array manifest_widths{mk3::manifest_line_length, mk3::manifest_line_length};

// The logger on show must be a Mk3 tag, since the result of the cast is dereferenced.
// open_mk3_issue_window() ensures this by calling it only after Read_Mk3_Tag() has succeeded.
bool Fill_Mk3_Issue_Window()
{
    return run_guarded([] { load_form<frmIssueVT45xMk3Tag>(*shown_logger_as<VT45xMk3TagClass>()); });
}

} // namespace

// The window keeps its own copy of the tag in tag_, so it does not depend on the same logger
// staying on show. The pages belong to the tabs, and the members only point to them.
frmIssueVT45xMk3Tag::frmIssueVT45xMk3Tag(const VT45xMk3TagClass& tag) : IssueWindow("frmIssueVT45xMk3Tag"), tag_(tag)
{
    const LoggerOnReader logger = describe_mk3_tag(tag);
    setWindowTitle(resource_text(issue_caption::issue_title) + "  " + Get_Branded_Model_Name(logger.model));
    setWindowIcon(QIcon(":/icons/issue.svg"));

    general_ = new GeneralPage(logger);
    fill_general_page(logger.mission);
    alarms_ = new Mk3AlarmPage(logger.mission, checks());
    // With no rate chosen the start page is given 0 seconds, and a level start then cannot clash
    // with a delay that still lies ahead.
    start_ = new Mk3StartPage(logger.mission, checks(), [this] { return general_->sample_seconds().value_or(0); });
    tabs().addTab(general_, resource_text(issue_caption::general_tab));
    tabs().addTab(alarms_, resource_text(issue_caption::alarm_tab));
    tabs().addTab(start_, mk3_form_text("START_METHOD"));
    tabs().addTab(manifest_page(logger), resource_text(issue_caption::manifest_tab));
    // Queued, so update_captions() runs from the event loop after the general page has finished
    // handling the change, not in the middle of it.
    connect(general_, &GeneralPage::sample_rate_changed, this, &frmIssueVT45xMk3Tag::update_captions,
            Qt::QueuedConnection);
}

void frmIssueVT45xMk3Tag::fill_general_page(const Mission& last)
{
    general_->factory_information().setCurrentIndex(first_use_entry);
    general_->set_sample_rates(sample_rates(last.logger_type));
    general_->select_sample_rate(last.sample_seconds);
    general_->set_log_size(last.log_size,
                           last.logger_type == TYPE_VT451_MK3 ? std::optional(last.log_size) : std::nullopt);
    add_calibration_due();

    auto* life =
        named<QPushButton>("cmdLife_VT451T", QIcon(":/icons/hourglass.svg"), language_text("LOGGER_LIFE", "TITLE"));
    connect(life, &QPushButton::clicked, this, [this] { frmVT451T_Life(tag_, false).show_modal(); });
    general_->logger_form().addRow(QString(), life);
}

// Adds no row when the days until calibration are not known.
void frmIssueVT45xMk3Tag::add_calibration_due()
{
    const std::optional<int> days = days_until_calibration(tag_);
    if (!days)
        return;
    // The due day itself counts as overdue: 0 or fewer days gives the overdue text, and 1 day is
    // still shown as a number.
    const bool overdue = *days < 1;
    QLabel* due = value_label("lblCalibrationDue");
    due->setText(overdue ? resource_text(reading_text::calibration_overdue)
                         : QString::number(*days) + resource_text(reading_text::days_stop));
    due->setWordWrap(overdue);

    QPalette colours = due->palette();
    // Up to and including calibration_notice_days the label is yellow, and beyond that it is
    // white. Red replaces either once the tag is overdue.
    const QColor in_time = *days <= calibration_notice_days ? Qt::yellow : Qt::white;
    colours.setColor(QPalette::Window, overdue ? light_red : in_time);
    // The text is set to black because the backgrounds are light whatever the desktop theme, and a
    // dark theme's pale text would be hard to read on them.
    colours.setColor(QPalette::WindowText, Qt::black);
    due->setPalette(colours);
    // Without this a child widget does not paint the window colour of its palette, and the colours
    // chosen above would not be seen.
    due->setAutoFillBackground(true);
    general_->logger_form().addRow(resource_text(issue_text::calibration_due_in), due);
}

// Sets manifest_, which mission() reads, so this page has to be built before a mission is asked
// for.
QWidget* frmIssueVT45xMk3Tag::manifest_page(const LoggerOnReader& logger)
{
    manifest_ = new ManifestLines(manifest_widths, logger.mission.manifest, checks());
    auto* owner = new QGroupBox(mk3_form_text("OWNER_MANIFEST"));
    owner->setLayout(row_of({owner_manifest_box(logger.owner_manifest)}, true));
    owner->layout()->setContentsMargins({});
    return page_of({manifest_, owner});
}

void frmIssueVT45xMk3Tag::on_load()
{
    // It takes over from the issue window that found the tag, and the menus follow it as they follow that one.
    shell().session().follow(name(), OnShow::FamilyIssue);
    IssueWindow::on_load();
    unload_form("frmNewGraph");
    Append_Log_Line("VT45x Mk3 Tag Issue Form Loaded");
    begin_editing(caption_interval);
}

// Starts from a default Mission, and the alarm and start pages write their own fields into it.
Mission frmIssueVT45xMk3Tag::mission() const
{
    Mission mission;
    mission.logger_type = tag_.logger_type;
    // A missing rate is passed on as sampling_disabled, the same value that a sleeping tag has.
    // check_mission() tells the two apart by asking the page itself.
    mission.sample_seconds = general_->sample_seconds().value_or(sampling_disabled);
    mission.log_size = general_->log_size();
    mission.tag_number = general_->tag_number();
    mission.manifest = manifest_->lines();
    alarms_->add_to(mission);
    start_->add_to(mission);
    return mission;
}

void frmIssueVT45xMk3Tag::update_captions()
{
    // Comes first because it can move a delayed start on or untick a level start, and the captions
    // below should show the state after that.
    start_->tick();

    const QString unknown =
        tag_.logger_type == TYPE_VT450_MK3 ? language_text("VT410_ISSUE_FORM", "NA") : mk3_form_text("NA");
    const int interval = general_->sample_seconds().value_or(sampling_disabled);
    const DayNumber now = the_clock().now();
    // The time at which the log is full if logging starts now: 1000 readings at 300 seconds take
    // 300000 seconds, or 3 days, 11 hours and 20 minutes. The product is taken in double, as a
    // long interval times a large log could overflow an int.
    const DayNumber full = add_seconds(now, double(interval) * general_->log_size());
    general_->show_duration(interval == sampling_disabled ? unknown : Format_Date_Difference(full, now));
    // A tag that will not sample has no start, end or duration to show. A triggered one keeps its
    // duration, but its end is unknown because nobody can tell when the trigger comes.
    if (interval == sampling_disabled || start_->trigger_start()) {
        const QString start = interval == sampling_disabled ? unknown : mk3_form_text("TRIGGER_START");
        general_->show_start(start, start);
        general_->show_end(unknown, unknown);
    } else {
        general_->show_start(Format_Local_Date(now, false), format_local_time(now));
        general_->show_end(Format_Local_Date(full, false), format_local_time(full));
    }
}

bool frmIssueVT45xMk3Tag::check_mission()
{
    // Both pages are checked before the results are combined, so a fault on the start page does
    // not hide one on the alarm page. The rate comes last, and the general page is brought to the
    // front if it is missing.
    const bool start_good = start_->check();
    const bool alarms_good = alarms_->check();
    const bool rate_chosen = general_->sample_seconds().has_value();
    if (!rate_chosen) {
        show_warning(language_text("ISSUE_BUTTONS", "SAMPLE_RATE_NEEDED"));
        tabs().setCurrentWidget(general_);
    }
    return start_good && alarms_good && rate_chosen;
}

QString frmIssueVT45xMk3Tag::summary(const Mission& mission) const
{
    return build_mk3_issue_summary(mission);
}

void frmIssueVT45xMk3Tag::issue(const Mission& mission, IssueProgress& progress)
{
    const Mk3IssueResult result = Issue_Mk3_Tag(mission, tag_, progress);
    // The notices are told whether or not the issue succeeded. Only an empty message() means
    // success.
    for (const IssueNotice& notice : result.notices)
        progress.tell(notice.text, notice.notice);
    const QString failure = result.message();
    if (failure.isEmpty())
        return;
    progress.withdraw();
    show_warning(failure);
}

UnsavedReadings frmIssueVT45xMk3Tag::unsaved_readings() const
{
    // The read for this window counts a logging tag's readings, with its sample rate in seconds.
    const iButton_Log_Params_Class& log = tag_.Log_Params;
    // The qualifier is needed because this method has the same name as the free function and would
    // otherwise hide it.
    return zento::unsaved_readings({.count = log.Readings,
                                    .last = log.Last_Reading,
                                    .interval_days = log.Sample_Rate / seconds_per_day,
                                    .logging = tag_.SystemState == mk3::LSS_LOGGING,
                                    .capacity = log.Memory_Size_In_Readings},
                                   tag_);
}

bool frmIssueVT45xMk3Tag::download_for_save()
{
    return Download_Tag_Without_Graph();
}

std::optional<QString> frmIssueVT45xMk3Tag::passcode_key() const
{
    return tag_passcode_key(tag_.logger_type, tag_.Serial_No);
}

TAG_COMMAND_STATUS open_mk3_issue_window(frmRead_Tag& window)
{
    // Held until the function returns, because Read_Mk3_Tag() must be called within a session.
    const Mk3Session session;
    // Any failed read is introduced with the timeout text, followed by the actual error, and the
    // original code is passed on to the caller.
    if (const CommandResult<Mk3Snapshot> read = Read_Mk3_Tag(Mk3ReadMode::Issue, window); !read)
        return TAG_COMMAND_STATUS::failure(resource_text(issue_text::timed_out) + "\n\n" + read.status.error_text,
                                           read.status.code);
    if (!Fill_Mk3_Issue_Window())
        return TAG_COMMAND_STATUS::failure(message_text("ISSUE_FORM_FAILED"));
    return TAG_COMMAND_STATUS::success();
}

} // namespace zento
