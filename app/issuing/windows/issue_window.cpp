/*
 * Builds the tabs of the issue window for one logger, and turns what the fields hold back into a
 * Mission. fill() stores the logger, looks up its family and what that offers, then adds the tabs
 * in an order that matters, because later ones use widgets of earlier ones. After that, mission()
 * gathers the fields afresh at each call, and both the captions and the issue start from its
 * result. Tabs that do not suit the logger are not made; their pointers stay null and are tested
 * before use.
 */
#include "app/issuing/windows/issue_window.h"

#include "app/core/common_texts.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/password_prompt.h"
#include "app/issuing/issue_texts.h"
#include "app/issuing/mission_summary.h"
#include "app/issuing/sample_rates.h"
#include "app/issuing/windows/alarm_page.h"
#include "app/issuing/windows/calibration_page.h"
#include "app/issuing/windows/delayed_start_box.h"
#include "app/issuing/windows/engineering_page.h"
#include "app/issuing/windows/general_page.h"
#include "app/issuing/windows/humidity_page.h"
#include "app/issuing/windows/issue_captions.h"
#include "app/issuing/windows/manifest_boxes.h"
#include "app/issuing/windows/page_widgets.h"
#include "platform/clock.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QTabWidget>

namespace zento {
namespace {

// Twice a second, which also sets the pace of the alarm page's blink().
constexpr auto caption_interval = 500ms;
// The rate to start with, 900 seconds, when the one held in the logger cannot be selected.
constexpr int default_sample_seconds = 15 * seconds_per_minute;

/// Two options that exclude each other, one below the other. Returns the second.
QRadioButton* add_option_pair(QFormLayout& form, const QString& title, const char* name, const QString& first_text,
                              const QString& second_text)
{
    auto* first = named<QRadioButton>(name, first_text);
    auto* second = named<QRadioButton>(name, second_text);
    // Both pairs of options end up in the same form, and Qt makes radio buttons under one parent
    // exclude each other. A group for each pair keeps the memory mode and the resolution
    // independent. The group belongs to the first button and goes when that goes.
    auto* group = new QButtonGroup(first);
    auto* column = new QVBoxLayout;
    for (QRadioButton* option : {first, second}) {
        group->addButton(option);
        column->addWidget(option);
    }
    // One option is chosen from the start, so a caller need only check or leave the second.
    first->setChecked(true);
    form.addRow(title, column);
    return second;
}

} // namespace

frmIssue_Tag::frmIssue_Tag() : IssueWindow("frmIssue_Tag")
{
    setWindowTitle(language_text("READ_TAG", "ISSUE_TITLE"));
}

void frmIssue_Tag::fill(const LoggerOnReader& logger)
{
    // This comes first because type() reads logger_, and the family and its offers are looked up
    // by type. Without a family, offers_ keeps its default values.
    logger_ = logger;
    family_ = tag_issue_family_of(type());
    if (family_)
        offers_ = family_->offers(type());
    setWindowTitle(resource_text(issue_caption::issue_title) + Get_Branded_Model_Name(logger.model));

    // The alarm tab reads the sample rate from the general tab, the delayed start tab shows a
    // widget of the alarm page, and the engineering tab sets the alarm unit. Moving one of them
    // ahead of what it uses would dereference a null pointer.
    add_general_tab();
    add_alarm_tab();
    add_delayed_start_tab();
    add_manifest_tab();
    if (has_electrical_input(type()))
        add_engineering_tab();
    if (offers_.humidity) {
        humidity_ = new HumidityPage(logger.mission, checks());
        tabs().addTab(humidity_, language_text("ISSUE_BUTTON", "HUMIDITY_TAB"));
    }
    if (offers_.calibration)
        add_calibration_tab();
    // Must come last: it connects the edit signals of the widgets that exist at that moment, so a
    // field added later would not disable the Issue button.
    begin_editing(caption_interval);
}

void frmIssue_Tag::add_general_tab()
{
    general_ = new GeneralPage(logger_);
    tabs().addTab(general_, resource_text(issue_caption::general_tab));
    add_memory_options();
    add_sensor_lists();

    // Needs the memory options, since the choice of rates depends on wrap_when_full_.
    Setup_Sample_Rate_Combo();
    const int held_rate = logger_.mission.sample_seconds;
    // A held rate of zero or less, or one that the list does not accept, gives way to the default.
    if (held_rate <= 0 || !general_->select_sample_rate(held_rate))
        general_->select_sample_rate(default_sample_seconds);

    const Family& family = family_of(type());
    const int held_size = logger_.mission.log_size;
    // A family without a custom size gets its own size. Otherwise the held size is kept if it lies
    // in range: with a family size of 8000, a held 5000 stays, while a held 9000 becomes 8000.
    if (!family.custom_log_size)
        general_->set_log_size(family.log_size);
    else if (held_size >= smallest_log_size && held_size <= family.log_size)
        general_->set_log_size(held_size, family.log_size);
    else
        general_->set_log_size(family.log_size, family.log_size);
}

void frmIssue_Tag::add_memory_options()
{
    QFormLayout& form = general_->mission_form();
    wrap_when_full_ =
        add_option_pair(form, resource_text(issue_caption::memory_mode), "optMemoryMode",
                        resource_text(issue_text::stop_when_full), resource_text(issue_text::wrap_when_full));
    // Disabling the option does not clear it, so the mode that the logger holds is still shown.
    wrap_when_full_->setEnabled(offers_.wrap_when_full);
    wrap_when_full_->setChecked(logger_.mission.wrap_when_full);
    // Connected after the option is set, because the slot dereferences the chosen sample rate and
    // the list of rates is still empty here.
    connect(wrap_when_full_, &QRadioButton::toggled, this, &frmIssue_Tag::memory_mode_changed);

    high_resolution_ = add_option_pair(form, resource_text(issue_caption::sample_resolution), "optSampleRes",
                                       resolution_text(type(), false), resolution_text(type(), true));
    high_resolution_->setEnabled(offers_.high_resolution);
    high_resolution_->setChecked(logger_.mission.high_resolution);
}

void frmIssue_Tag::add_sensor_lists()
{
    cboUnitType4SensorType = named<QComboBox>("cboUnitType4SensorType");
    cmbSensorType = named<QComboBox>("cmbSensorType");
    general_->logger_form().addRow(language_text("VT410_ISSUE_FORM", "TYPE"), cboUnitType4SensorType);
    general_->logger_form().addRow(language_text("VT410_ISSUE_FORM", "SENSOR"), cmbSensorType);

    set_choices(*cboUnitType4SensorType, unit_types(type(), logger_.model));
    // Relies on unit_types() putting the remote probe last.
    if (has_remote_probe(logger_.thermistor_name))
        cboUnitType4SensorType->setCurrentIndex(cboUnitType4SensorType->count() - 1);
    connect(cboUnitType4SensorType, &QComboBox::currentIndexChanged, this, &frmIssue_Tag::show_sensor_types);
    // Called by hand, since the connection is made after the first choice and the second list
    // would otherwise stay empty until the user changed the type.
    show_sensor_types();
}

void frmIssue_Tag::add_alarm_tab()
{
    // Dereferences the sample rate, so add_general_tab() must have selected one. Without a family
    // the rounding function is empty.
    alarm_page_ = new AlarmPage(logger_, *general_->sample_seconds(), checks(),
                                family_ ? family_->set_point_rounding() : std::function<float(const QString&)>());
    tabs().addTab(alarm_page_, resource_text(issue_caption::alarm_tab));
    connect(general_, &GeneralPage::sample_rate_changed, this, [this] {
        // The list may have no rate selected when the signal comes; the delay lists then stay as
        // they are.
        if (const std::optional<int> seconds = general_->sample_seconds())
            alarm_page_->Fill_Alarm_Delay_Combos(*seconds);
    });
}

void frmIssue_Tag::add_delayed_start_tab()
{
    auto* disable = named<QRadioButton>("optDelay_Start", resource_text(issue_caption::disable_start));
    auto* enable = named<QRadioButton>("optDelay_Start", resource_text(issue_caption::enable_start));
    disable->setChecked(true);
    delayed_start_ =
        new DelayedStartBox(resource_text(issue_caption::delayed_start_tab), type(), row_of({disable, enable}));
    delayed_start_->setEnabled(family_of(type()).delayed_start);
    // toggled reports both switching on and switching off, so the one connection on the enabling
    // button covers both options.
    connect(enable, &QRadioButton::toggled, delayed_start_, &DelayedStartBox::set_delayed);
    tabs().addTab(page_of({delayed_start_, alarm_page_->mirror_start_on_alarm()}),
                  resource_text(issue_caption::delayed_start_tab));
}

void frmIssue_Tag::add_manifest_tab()
{
    const Family& family = family_of(type());
    manifest_ = new ManifestLines(family.manifest_widths, logger_.mission.manifest, checks());
    auto* tabManifest = named<QTabWidget>("tabManifest");
    tabManifest->addTab(manifest_, resource_text(issue_caption::user_manifest_tab));
    const int owner_tab = tabManifest->addTab(owner_manifest_box(logger_.owner_manifest),
                                              resource_text(issue_caption::owner_manifest_tab));
    tabManifest->setTabEnabled(owner_tab, family.owner_manifest);
    tabs().addTab(page_of({tabManifest}), resource_text(issue_caption::manifest_tab));
}

void frmIssue_Tag::add_engineering_tab()
{
    engineering_ = new EngineeringPage(logger_.mission, checks());
    tabs().addTab(engineering_, resource_text(issue_caption::engineering_tab));
    const auto show_units = [this] { alarm_page_->alarms().set_unit(engineering_->units()); };
    connect(engineering_, &EngineeringPage::units_changed, this, show_units);
    // The signal tells of later changes; this call gives the alarms the unit that is set at the
    // start.
    show_units();
}

void frmIssue_Tag::add_calibration_tab()
{
    calibration_ = new CalibrationPage(logger_.calibration, offers_.humidity, checks());
    // The tab's name is the same in every language.
    tabs().addTab(calibration_, QStringLiteral("Calibration"));
    connect(&tabs(), &QTabWidget::currentChanged, this, &frmIssue_Tag::guard_calibration);
}

void frmIssue_Tag::Setup_Sample_Rate_Combo()
{
    general_->set_sample_rates(sample_rates(
        type(), {logger_.software_version, wrap_when_full_->isChecked(), Software_Settings.limit_fast_rates}));
}

void frmIssue_Tag::memory_mode_changed()
{
    // Read before the list is rebuilt, which may drop the selection.
    const int chosen = *general_->sample_seconds();
    Setup_Sample_Rate_Combo();
    // The old rate must be accepted and also read back unchanged. If 60 seconds is not offered in
    // the new mode, the choice falls to one day, 86400 seconds, rather than to a neighbouring
    // rate.
    if (!general_->select_sample_rate(chosen) || general_->sample_seconds() != chosen)
        general_->select_sample_rate(seconds_per_day);
}

void frmIssue_Tag::show_sensor_types()
{
    set_choices(*cmbSensorType, sensor_types(type(), cboUnitType4SensorType->currentData().toInt()));
    // As with the unit types, the high temperature probe is expected at the end of the list.
    if (is_high_temperature_probe(logger_.thermistor_name))
        cmbSensorType->setCurrentIndex(cmbSensorType->count() - 1);
}

void frmIssue_Tag::guard_calibration()
{
    // Moving back to tab 0 below raises currentChanged again, and that nested call returns here.
    if (tabs().currentWidget() != calibration_ || calibration_->is_unlocked())
        return;
    hide();
    if (ask_software_password())
        calibration_->unlock();
    else
        tabs().setCurrentIndex(0);
    show();
}

Mission frmIssue_Tag::mission() const
{
    Mission mission;
    mission.logger_type = type();
    // Dereferenced unchecked, so a rate must be selected whenever mission() is called.
    mission.sample_seconds = *general_->sample_seconds();
    mission.delayed_start = delayed_start_->start();
    mission.tag_number = general_->tag_number();
    mission.manifest = manifest_->lines();
    mission.sensor_code = cmbSensorType->currentData().toInt();
    mission.wrap_when_full = wrap_when_full_->isChecked();
    mission.high_resolution = high_resolution_->isChecked();
    alarm_page_->add_to(mission);
    if (engineering_)
        mission.engineering = engineering_->setup();
    if (humidity_)
        humidity_->add_to(mission);
    if (calibration_)
        mission.new_calibration = calibration_->new_calibration();
    // Comes last because the family works the size out from the choices gathered above. The user's
    // size is used where the family fixes none.
    mission.log_size = fixed_log_size(mission).value_or(general_->log_size());
    return mission;
}

std::optional<int> frmIssue_Tag::fixed_log_size(const Mission& mission) const
{
    return family_ ? family_->log_size(mission) : std::nullopt;
}

void frmIssue_Tag::update_captions()
{
    const Mission planned = mission();
    // Without a delayed start the mission is taken to begin now, so the start and end captions
    // move on with the clock.
    const DayNumber start = planned.delayed_start.value_or(the_clock().now());
    // At 900 seconds and 8000 readings the end lies 7,200,000 seconds on, which is 83 days and 8
    // hours. The product is taken as a double because one day times 32000 readings would overflow
    // a 32-bit int.
    const DayNumber end = add_seconds(start, static_cast<double>(planned.sample_seconds) * planned.log_size);

    if (planned.start_on_alarm)
        general_->show_start(resource_text(issue_text::start_on_alarm), resource_text(issue_text::start_on_alarm));
    else
        general_->show_start(mission_date_text(start), mission_time_text(start));
    // A mission that wraps has no end to show.
    if (planned.wrap_when_full)
        general_->show_end(resource_text(common_text::not_applicable), resource_text(common_text::not_applicable));
    else
        general_->show_end(mission_date_text(end), mission_time_text(end));
    general_->show_duration(log_duration_text(type(), planned.sample_seconds, planned.log_size));

    // Changing an option can change the size that the family fixes, so the field is brought into
    // line at each tick.
    if (fixed_log_size(planned))
        general_->set_log_size(planned.log_size);
    if (humidity_)
        humidity_->show_resolution(planned.high_resolution);
    delayed_start_->show_time_now();
    alarm_page_->blink();
}

bool frmIssue_Tag::check_mission()
{
    if (engineering_ && !engineering_->check())
        return false;
    // Kept in a variable so that the alarm check below runs even when the start is wrong, and the
    // user hears of both. Wrong engineering values end the check earlier.
    const bool start_good = delayed_start_->check();
    return alarm_page_->alarms().check() && start_good;
}

QString frmIssue_Tag::summary(const Mission& mission) const
{
    return Build_Issue_Summary(mission, logger_.model, general_->sample_rate_text());
}

} // namespace zento
