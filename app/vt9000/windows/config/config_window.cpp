/*
 * Lets the user edit a logger's settings on four pages and then issues the logger with them.
 * Loading copies the logger and fills the pages; from then on a one-second timer keeps the memory
 * size and the summary in step with the entries. Issuing runs in a fixed order: check the entries,
 * ask about readings that would be lost, save them if wanted, then send. Issue_In_Progress ties
 * these together, since it holds back the timer, the question on leaving and the clearing of the
 * loggers.
 */
#include "app/vt9000/windows/config/config_window.h"

#include "app/core/conversions.h"
#include "app/core/device_busy.h"
#include "app/core/exchange_report.h"
#include "app/core/kept_passcodes.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/shell.h"
#include "app/core/texts.h"
#include "app/core/windows/button_bar.h"
#include "app/core/windows/named_widget.h"
#include "app/core/windows/wait_cursor.h"
#include "app/loggers/channel_scaling.h"
#include "app/loggers/device_collection.h"
#include "app/loggers/vt9000_logger.h"
#include "app/store/stored_readings.h"
#include "app/store/windows/save_command.h"
#include "app/store/windows/unsaved_download.h"
#include "app/vt9000/config_texts.h"
#include "app/vt9000/exchange_problems.h"
#include "app/vt9000/issue_sequence.h"
#include "app/vt9000/level_checks.h"
#include "app/vt9000/logger_status.h"
#include "app/vt9000/mission_timing.h"
#include "app/vt9000/windows/config/calculator_window.h"
#include "app/vt9000/windows/config/calibration_page.h"
#include "app/vt9000/windows/config/identity_box.h"
#include "app/vt9000/windows/config/input_page.h"
#include "app/vt9000/windows/config/manifest_page.h"
#include "app/vt9000/windows/config/memory_box.h"
#include "app/vt9000/windows/config/page_parts.h"
#include "app/vt9000/windows/config/rate_box.h"
#include "app/vt9000/windows/config/start_box.h"
#include "app/vt9000/windows/first_issue_questions.h"
#include "app/vt9000/windows/hosted_control.h"
#include "app/vt9000/windows/read_logger.h"
#include "platform/clock.h"
#include "platform/numbers.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTimer>

namespace zento {
namespace {

using namespace vt9000_config;

// Counted from the end of one tick to the next, because the timer is single-shot and on_tick()
// restarts it.
constexpr auto summary_interval = 1s;

bool confirm(const char* first_key, const char* second_key)
{
    return ask_yes_no(config_text(first_key) + "\n\n" + config_text(second_key));
}

QString level_name(LevelKind kind)
{
    // Indexed by the value of LevelKind, so the order here must match that enumeration.
    static constexpr std::array keys{"LEVEL_ALARM_HIGH", "LEVEL_ALARM_LOW", "LEVEL_TRIGGER_HIGH", "LEVEL_TRIGGER_LOW"};
    return config_text(keys[static_cast<std::size_t>(kind)]);
}

/// In the unit that the window shows.
QString level_text(const vt9000::CHANNEL_SETUP& setup, int channel, float level)
{
    // Channels count from 1 and the table from 0, so channel 1 reads entry 0.
    const vt9000::ChannelFields& fields = vt9000::channel_fields[channel - 1];
    if (!Is_Temperature_Input(fields.input_type(setup), fields.linearisation(setup)))
        return double_text(round_half_even(level, 2));
    // Levels are held in Celsius whatever the unit shown. A level of 25 reads as 77 when the setup
    // is in Fahrenheit.
    const bool fahrenheit = setup.TEMPERATURE_UNITS == vt9000::Deg_F;
    return double_text(round_half_even(fahrenheit ? Convert_C_To_F(level) : level, 1)) + ' ' +
           Get_Temperature_Unit_Text();
}

/// Refuses alarms whose high level is not above the low one, and asks before levels that the logger cannot hold are
/// sent as the nearest that it can.
bool check_levels(const vt9000::CHANNEL_SETUP& setup)
{
    // Every crossed channel is gathered first, so that one warning names them together.
    QStringList crossed;
    for (const int channel : channels_with_crossed_alarms(setup))
        crossed << config_text("ALARMS_CROSSED").arg(channel_title(channel));
    if (!crossed.isEmpty()) {
        show_warning(crossed.join('\n'));
        return false;
    }

    QStringList beyond;
    for (const LevelBeyondRange& level : levels_beyond_range(setup))
        beyond << channel_title(level.channel) + ", " + level_name(level.kind) + ": " +
                      level_text(setup, level.channel, level.chosen) + " \u2192 " +
                      level_text(setup, level.channel, level.sent);
    // With nothing beyond the range the question is skipped and the levels pass. Otherwise the
    // user sees the chosen level beside the one that would be sent, and a no refuses the issue.
    return beyond.isEmpty() || ask_yes_no(config_text("LEVELS_BEYOND_RANGE") + "\n\n" + beyond.join('\n') + "\n\n" +
                                              config_text("LEVELS_BEYOND_RANGE_QUESTION"),
                                          Icon::Warning);
}

/// What went wrong, with the damaged replies that came before it.
void show_issue_error(const DeviceStatus& status, ExchangeReport report = {})
{
    const QString text = status.code == vt9000::VT9000_INCORRECT_PASSWORD
                             ? language_text("ISSUE_ERRORS", "INVALID_PASSCODE")
                             : config_text("ErrorIssuingLogger");
    // A refused entry or a logger that would not stop has been named already.
    if (status.code != vt9000::FT_OTHER_ERROR)
        report.add(vt9000_problem(status));
    // The bare code is shown only when the report has nothing to say.
    show_warning(report.empty() ? text + QString(" (%1)").arg(status.code) : text + "\n\n" + report.summary());
}

} // namespace

frmNew_Config::frmNew_Config()
    : ChildForm("frmNew_Config"), ButtonBar1(new ButtonBar), fraConfig(new QStackedWidget), identity_(new IdentityBox),
      rates_(new RateBox), memory_(new MemoryBox), start_(new StartBox), inputs_(new InputPage),
      manifest_(new ManifestPage), calibration_(new CalibrationPage), lblStartTime(value_label("lblStartTime")),
      lblEndTime(value_label("lblEndTime")), progress_(new QProgressBar),
      cmdIssue(named<QPushButton>("cmdIssue", QIcon(":/icons/issue.svg"), config_text("IssueButton"))),
      tmrUpdate(named<QTimer>("tmrUpdate", this))
{
    fill_button_bar();
    lay_out();
    // Needs both the bar's items and the stacked pages, so it follows the two calls that make
    // them.
    choose_item(General);
    // Stays off until Fill_VT9000_Config_Form() has filled the pages from a logger whose
    // calibration is good.
    cmdIssue->setEnabled(false);
    // A tick can open a message and wait for the user. A repeating timer could fire again behind
    // that message and open another.
    tmrUpdate->setSingleShot(true);
    tmrUpdate->setInterval(summary_interval);

    connect(ButtonBar1, &ButtonBar::ItemClick, this, &frmNew_Config::choose_item);
    connect(start_, &StartBox::delayed_start_changed, inputs_, &InputPage::set_delayed_start);
    connect(inputs_, &InputPage::calculator_wanted, this, &frmNew_Config::calculate_scale);
    connect(cmdIssue, &QPushButton::clicked, this, &frmNew_Config::on_issue);
    connect(tmrUpdate, &QTimer::timeout, this, &frmNew_Config::on_tick);
}

void frmNew_Config::fill_button_bar()
{
    ButtonBar1->use_large_items();
    ButtonBar1->set_heading(config_text("ButtonBar_Setup"));
    // Checkable, because choose_item() marks the page on show. Exit has no page and is left a
    // plain button.
    ButtonBar1->add_item(General, config_text("ButtonBar_General"), "settings").setCheckable(true);
    ButtonBar1->add_item(InputSetup, config_text("ButtonBar_InputSetup"), "thermometer").setCheckable(true);
    ButtonBar1->add_item(ManifestText, config_text("ButtonBar_ManifestText"), "notes").setCheckable(true);
    ButtonBar1->add_item(Calibration, config_text("ButtonBar_Calibration"), "trim").setCheckable(true);
    ButtonBar1->add_separator();
    ButtonBar1->add_item(Exit, config_text("ButtonBar_Exit"), "exit");
    // A field's complaint can interrupt a click, and a button springs back then only if it has the focus to lose.
    for (QAbstractButton* button : ButtonBar1->findChildren<QAbstractButton*>())
        button->setFocusPolicy(Qt::StrongFocus);
}

void frmNew_Config::lay_out()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(ButtonBar1, 0, 0, 2, 1);
    grid->addWidget(fraConfig, 0, 1, 1, 2);
    // The order must be that of BarItem, whose values choose_item() uses as page indexes: General
    // is 0 and Calibration is 3.
    for (QWidget* page : std::initializer_list<QWidget*>{general_page(), inputs_, manifest_, calibration_})
        fraConfig->addWidget(page);
    grid->addWidget(progress_, 1, 1);
    grid->addWidget(cmdIssue, 1, 2);
    grid->setColumnStretch(1, 1);
    progress_->setTextVisible(false);
    progress_->hide();

    // Return in a field must neither issue the logger nor open a question.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

QWidget* frmNew_Config::general_page()
{
    auto* summary = new QGroupBox(config_text("GROUP_SUMMARY"));
    auto* times = new QFormLayout(summary);
    add_field(*times, "lblStartTimeTitle", lblStartTime);
    add_field(*times, "lblEndTimeTitle", lblEndTime);

    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins({});
    grid->addWidget(identity_, 0, 0);
    grid->addWidget(rates_, 0, 1);
    // Spans two rows, to stand beside both the start box and the summary.
    grid->addWidget(memory_, 1, 0, 2, 1);
    grid->addWidget(start_, 1, 1);
    grid->addWidget(summary, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

void frmNew_Config::choose_item(int item)
{
    // Exit must be dealt with first, since its value is one past the last page.
    if (item == Exit) {
        close();
        return;
    }
    // The field in hand checks its entry while its page is still on show.
    if (QWidget* field = fraConfig->focusWidget())
        field->clearFocus();
    fraConfig->setCurrentIndex(item);
    // Sets each page's button, including the one clicked, because a second click on a checkable
    // button would otherwise uncheck the page still on show.
    for (int page = General; page < Exit; ++page)
        ButtonBar1->item(page).setChecked(page == item);
}

void frmNew_Config::on_load()
{
    // With no VT9000 to show, the pages stay unfilled and the Issue button stays disabled.
    if (const auto* logger = shown_logger_as<VT9000_Class>())
        run_guarded([&] { Fill_VT9000_Config_Form(*logger); });
    // on_unload() undoes this.
    shell().Set_Main_Menu_State(name(), false);
    unload_form("frmNewGraphLoading");
    tmrUpdate->start();
}

void frmNew_Config::Fill_VT9000_Config_Form(const VT9000_Class& logger)
{
    logger_ = std::make_unique<VT9000_Class>(logger);
    low_battery_ = logger.Low_Battery;
    identity_->fill(logger);
    calibration_->fill(logger);
    // The warning is held back until the window is complete, so that the user reads it over the
    // filled pages.
    const QString rate_warning = rates_->fill(logger);
    memory_->fill(logger);
    start_->fill(logger);
    manifest_->fill(logger);
    // Last, because only the rows can refuse what the logger holds.
    inputs_->fill(logger, Software_Settings.fahrenheit());
    // Needs the rows filled, because they tell how many channels share the memory.
    memory_->share_among(inputs_->enabled_channel_count());
    show_summary();

    if (!rate_warning.isEmpty())
        show_warning(rate_warning);
    if (logger.bad_cal)
        show_warning(config_text("BAD_CALIBRATION"));
    // A bad calibration leaves the settings on view but not to be issued. If the rows refuse the
    // logger by throwing, this line is not reached and the button stays disabled too.
    cmdIssue->setEnabled(!logger.bad_cal);
}

bool frmNew_Config::can_unload()
{
    // No question during an issue. This also covers the unload() after a successful one, which
    // on_issue() calls with the flag still set.
    return Issue_In_Progress || ask_yes_no(config_text("ExitwithoutIssue"));
}

void frmNew_Config::on_unload()
{
    // After a successful issue the flag is still set, so the loggers are kept. Leaving without one
    // clears them.
    if (!Issue_In_Progress)
        clear_loggers();
    shell().Set_Main_Menu_State(name(), true);
}

void frmNew_Config::calculate_scale(channel_setup::ctlChannelSetup* row)
{
    row->Calculate_Levels(true);
    // The low end goes first, in the order of ValueRange as used here.
    frmEngCalc calculator(row->Input_Type(), {row->ScaleLo(), row->ScaleHi()});
    hide();
    calculator.show_modal();
    show();
    // Without a line through the entries there is no scale, and the row keeps its own.
    if (const auto scale = calculator.scale()) {
        row->set_ScaleHi(scale->hi);
        row->set_ScaleLo(scale->lo);
        // The levels keep the numbers shown, also after a visit to the scale's boxes.
        row->Calculate_Levels(true);
    }
}

void frmNew_Config::on_tick()
{
    // Returns without restarting the timer, so the message about missing memory is not repeated
    // while the window closes.
    if (!check_memory()) {
        close();
        return;
    }
    // The result does not matter here: a tick only needs a channel enabled and the log size
    // fitted. checked_issue() does act on it.
    check_channels();
    show_summary();
    // A message in the checks may have stood open for long, so the state is looked at afresh.
    // During an issue on_issue() restarts the timer itself.
    if (is_loaded() && !Issue_In_Progress)
        tmrUpdate->start();
}

bool frmNew_Config::check_memory()
{
    if (!memory_->has_memory())
        show_message(message_text("ERROR"));
    return memory_->has_memory();
}

/// Fits the log size to the channels. False when none was enabled; the first one is, then.
bool frmNew_Config::check_channels()
{
    // Taken before the first channel is enabled, so the caller still learns that there was none.
    // An issue is then refused once, and the user can look at the channel before trying again.
    const bool any = inputs_->enabled_channel_count() > 0;
    if (!any) {
        show_message(config_text("NoChannelsEnabledWarning"));
        inputs_->enable_first_channel();
    }
    // Counted anew, as the first channel may have been enabled just above.
    memory_->share_among(inputs_->enabled_channel_count());
    return any;
}

void frmNew_Config::show_summary()
{
    // The boxes each add their part to one timing, from which both texts are worked out.
    MissionTiming timing;
    rates_->describe(timing);
    memory_->describe(timing);
    start_->describe(timing, inputs_->has_trigger());
    // Read once, so that start and end are reckoned from the same moment.
    const DayNumber now = the_clock().now();
    lblStartTime->setText(start_summary(timing, now));
    lblEndTime->setText(end_summary(timing, now));
}

void frmNew_Config::on_issue()
{
    if (device_busy())
        return;
    // A tick in the middle of an issue could bring up its own message or close the window.
    tmrUpdate->stop();
    Issue_In_Progress = true;
    // The settings are checked before anything is asked of the logger or downloaded from it, and one that will not do
    // has been named, so nothing more is said.
    std::optional<Vt9000Issue> issue = checked_issue();
    // The user is asked nothing about an issue whose entries were refused.
    const std::optional<Readings> readings = issue ? confirm_issue() : std::nullopt;
    if (readings) {
        // A download takes long enough for a delayed start to come meanwhile.
        const bool saved = *readings == Readings::SavedFirst && save_readings();
        // Erasing goes straight on. After a save the start is read into the same issue again, and
        // a start that no longer does ends the attempt; so does a failed save.
        if (*readings == Readings::Erased || (saved && start_->read(*issue))) {
            ExchangeReport report;
            const DeviceStatus status = send(*issue, report);
            if (status) {
                show_information(issue->logging_disabled ? language_text("READ_BUTTON", "LOGGER_DISABLE")
                                                         : config_text("LoggerIssued"));
                // Leaves with Issue_In_Progress still set, on which can_unload() and on_unload()
                // depend.
                unload();
                return;
            }
            show_issue_error(status, std::move(report));
        }
    }
    // An attempt that was refused, cancelled or failed ends here, with the window ready for
    // another.
    Issue_In_Progress = false;
    tmrUpdate->start();
}

std::optional<frmNew_Config::Readings> frmNew_Config::confirm_issue()
{
    Readings readings = Readings::Erased;
    const std::optional<UnsavedReadings> unsaved = unsaved_readings();
    if (!unsaved)
        return std::nullopt;
    // One of two questions is asked: what to do with unsaved readings, or the general warning when
    // there are none.
    if (unsaved->count > 0) {
        const BeforeIssue choice = ask_about_unsaved_readings(*unsaved);
        if (choice == BeforeIssue::Cancel)
            return std::nullopt;
        readings = choice == BeforeIssue::SaveFirst ? Readings::SavedFirst : Readings::Erased;
    } else if (!confirm("IssueWarning1", "IssueWarning2")) {
        return std::nullopt;
    }
    // This and the battery question come after the choice about readings, and a no to either drops
    // that choice before anything is downloaded or erased.
    if (stored_passcode_unreadable() && !ask_yes_no(factory_passcode_question(), Icon::Warning))
        return std::nullopt;
    if (low_battery_ && !confirm("LOW_BATTERY_WARNING", "LOW_BATTERY_WARNING2"))
        return std::nullopt;
    return readings;
}

/// Of the readings that the logger holds now, those that its tag file lacks. Nothing when the logger could not
/// tell, which the user has been told: readings that may be unsaved are not erased on a guess.
std::optional<UnsavedReadings> frmNew_Config::unsaved_readings()
{
    // Counts as nothing unsaved, which leads confirm_issue() to its general warning.
    if (!logger_)
        return UnsavedReadings{};
    Vt9000Activity activity;
    // The command below fills in just the state, so this setting has to come from the logger as it
    // was read earlier.
    activity.parameters.FIFO_MEMORY = logger_->Log_Params.FIFO_Memory;
    DeviceStatus status;
    {
        // The inner scope ends the busy mark before an error message can open.
        const DeviceBusy busy;
        status = ctlVT90001().Command_READ_THIS_LOG_INFO(logger_->Serial_No, activity.state);
    }
    if (!status) {
        show_issue_error(status);
        return std::nullopt;
    }
    const vt9000::THIS_LOG& state = activity.state;
    const VT9000_Log_Params_Class& log = logger_->Log_Params;
    // In days. A Sample_Rate of 60 with a multiplier of 5 gives 300 / 86400, about 0.0035. A
    // multiplier of 0 counts as 1, as otherwise the readings would have no spacing at all.
    const double spacing = double(log.Sample_Rate) * std::max(1, int{log.StoreMultiplier}) / seconds_per_day;
    // The smaller is picked in 64 bits before the cast, so a large count is cut to MaxReadings and
    // does not overflow the int.
    const auto held = static_cast<int>(std::min<qint64>(activity.kept_readings(), state.MaxReadings));
    // Qualified, because this member function hides the free function of the same name.
    return zento::unsaved_readings({held, state.LASTREADINGTIMEDATE, spacing}, *logger_);
}

/// Downloads the logger and saves the download, as the explorer's Download and the graph's Save do.
bool frmNew_Config::save_readings()
{
    ExchangeReport report;
    DeviceStatus status;
    {
        const DeviceBusy busy;
        const WaitCursor hourglass;
        // Keeps the entries from being changed, and Issue from being pressed, during the download.
        setEnabled(false);
        status = download_configured_logger(logger_->Serial_No, report);
        setEnabled(true);
    }
    // A failed download is never offered for saving, since the second call runs only after the
    // first succeeds.
    const bool saved = status && Save_Tag_File_Command(shown_download());
    // The save frees the commands that it frees under a graph; this window still locks them.
    shell().Set_Main_Menu_State(name(), false);
    if (!status)
        show_message(language_text("USB_MAP_FORM", "DOWNLOAD_FAILED").arg(logger_->Serial_No) + "\n\n" +
                         report.summary(),
                     Icon::None, Buttons::Ok, "Download");
    // Follows the download's own message if that failed. It is the only one given here when the
    // download worked but was not saved.
    if (!saved)
        show_warning(language_text("ISSUE_BUTTONS", "UNSAVED_NOT_ISSUED"));
    return saved;
}

/// Nothing when an entry will not do, which the user has been told.
std::optional<Vt9000Issue> frmNew_Config::checked_issue()
{
    // The passcode and its prompt come from the program's settings, not from a page of this
    // window.
    Vt9000Issue issue{.passcode = Software_Settings.tag_passcode,
                      .prompt_for_passcode = Software_Settings.prompt_for_passcode};
    // Stops at the first refusal, so the user gets one complaint at a time.
    if (!check_memory() || !check_channels() || !calibration_->read(issue) || !start_->read(issue))
        return std::nullopt;
    identity_->read(issue);
    rates_->read(issue);
    memory_->read(issue);
    inputs_->read(issue);
    manifest_->read(issue);
    // Comes last because it compares levels in the finished setup, which the pages above have to
    // fill first.
    if (!check_levels(issue.setup))
        return std::nullopt;
    return issue;
}

DeviceStatus frmNew_Config::send(const Vt9000Issue& issue, ExchangeReport& report)
{
    // The lambda holds the caller's report by reference, so the connection must not outlive this
    // call. The guard below cuts it on every way out, exceptions included.
    const QMetaObject::Connection noting =
        connect(&ctlVT90001(), &vt9000::ctlVT9000::ReplyRejected,
                [&report](vt9000::FT_ERRORS code) { report.add(vt9000_problem(DeviceStatus::fault(code))); });
    const auto stop_noting = qScopeGuard([&] { disconnect(noting); });
    const DeviceBusy busy;
    const WaitCursor hourglass;
    setEnabled(false);
    progress_->reset();
    progress_->show();
    AskedFirstIssueQuestions questions;
    const Vt9000IssueOutcome outcome =
        Issue_VT9000_Logger(issue, ctlVT90001(), questions, [this](int done) { progress_->setValue(done); });
    // Shown whatever the status, as an issue that succeeded can have warnings too.
    for (const QString& warning : outcome.warnings)
        show_warning(warning);
    // The outcome carries the exception as a value. It is rethrown inside run_guarded() and not
    // let out of here, because the lines below must still give the window back to the user.
    if (outcome.failure)
        run_guarded([&] { std::rethrow_exception(outcome.failure); });
    progress_->hide();
    setEnabled(true);
    return outcome.status;
}

} // namespace zento
