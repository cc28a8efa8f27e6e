#include "app/vt9000/windows/config/rate_box.h"

#include "app/core/windows/named_widget.h"
#include "app/loggers/vt9000_logger.h"
#include "app/vt9000/config_texts.h"
#include "app/vt9000/issue_sequence.h"
#include "app/vt9000/mission_timing.h"
#include "app/vt9000/windows/config/page_parts.h"
#include "controls/vt9000/ctl_vt9000.h"

#include <QComboBox>
#include <QFormLayout>

namespace zento::vt9000_config {
namespace {

using vt9000::mPOINT;

constexpr int spot_readings = 0;
constexpr int every_fourth_sample = 3;

/// Selects the item at `position`, or else the first, without telling anyone.
void refill(QComboBox& list, const std::vector<RateChoice>& choices, int position)
{
    const QSignalBlocker quiet(list);
    list.clear();
    for (const RateChoice& choice : choices)
        list.addItem(choice.label, choice.seconds);
    list.setCurrentIndex(position > 0 && position < list.count() ? position : 0);
}

void select_if_present(QComboBox& list, int position)
{
    if (position >= 0 && position < list.count())
        list.setCurrentIndex(position);
}

int seconds_of(const QComboBox& list)
{
    return list.currentData().toInt();
}

} // namespace

RateBox::RateBox()
    : QGroupBox(config_text("GROUP_RATES")), cboSampleRate(named<QComboBox>("cboSampleRate")),
      cboLogType(named<QComboBox>("cboLogType")), cboStoreRate(named<QComboBox>("cboStoreRate")),
      cboScanRate(named<QComboBox>("cboScanRate"))
{
    for (const char* key : {"DataTypePoint", "DataTypeAverage", "DataTypeMin", "DataTypeMax"})
        cboLogType->addItem(config_text(key));

    auto* form = new QFormLayout(this);
    add_field(*form, "lblSampleRateTitle", cboSampleRate);
    add_field(*form, "lblLogTypeTitle", cboLogType);
    add_field(*form, "lblStoreRateTitle", cboStoreRate);
    add_field(*form, "lblScanRate", cboScanRate);

    connect(cboSampleRate, &QComboBox::currentIndexChanged, this, &RateBox::Fill_Store_Rate_List);
    connect(cboLogType, &QComboBox::currentIndexChanged, this, &RateBox::on_log_type_changed);
    connect(cboStoreRate, &QComboBox::currentIndexChanged, this, &RateBox::on_store_rate_changed);
}

void RateBox::fill(const VT9000_Class& logger)
{
    const VT9000_Log_Params_Class& log = logger.Log_Params;
    const int revision = vt9000::firmware_revision(logger.SoftwareVersion);
    const bool naps = revision >= vt9000::first_mk2_revision && log.System_State == vt9000::sNAP;
    Fill_Sample_Rate_List(revision, naps ? logging_disabled : log.Sample_Rate);
    Fill_Store_Rate_List();
    select_if_present(*cboLogType, log.log_type);
    Fill_Scan_Rate_List(log.ScanRate);
    select_if_present(*cboStoreRate, log.StoreMultiplier - 1);
}

void RateBox::read(Vt9000Issue& issue) const
{
    vt9000::LOG_PARAMETERS_MK2& parameters = issue.parameters;
    issue.logging_disabled = seconds_of(*cboSampleRate) == logging_disabled;
    parameters.sample_rate = issue.logging_disabled ? seconds_per_day : seconds_of(*cboSampleRate);
    parameters.MAX_MIN = vt9000::MAX_MIN_CONFIG{cboLogType->currentIndex()};
    parameters.STORE_MULTIPLIER = static_cast<std::uint8_t>(cboStoreRate->currentIndex() + 1);
    parameters.CYCLE_DISPLAY = static_cast<std::uint8_t>(seconds_of(*cboScanRate));
}

void RateBox::describe(MissionTiming& timing) const
{
    timing.sample_seconds = seconds_of(*cboSampleRate);
    timing.samples_per_reading = cboStoreRate->currentIndex() + 1;
}

/// A rate that the list does not offer selects its last item.
void RateBox::Fill_Sample_Rate_List(int revision, int sample_seconds)
{
    const std::vector<RateChoice> choices = sample_rate_choices(revision);
    const auto match = std::ranges::find(choices.begin(), choices.end() - 1, sample_seconds, &RateChoice::seconds);
    refill(*cboSampleRate, choices, static_cast<int>(match - choices.begin()));
}

void RateBox::Fill_Store_Rate_List()
{
    refill(*cboStoreRate, store_rate_choices(seconds_of(*cboSampleRate)), cboStoreRate->currentIndex());
    cboLogType->setEnabled(cboStoreRate->count() > 1);
    on_store_rate_changed();
}

void RateBox::Fill_Scan_Rate_List(int scan)
{
    const std::vector<RateChoice> choices = scan_rate_choices();
    const auto too_slow = std::ranges::upper_bound(choices, scan, {}, &RateChoice::seconds);
    refill(*cboScanRate, choices, static_cast<int>(too_slow - choices.begin()) - 1);
}

void RateBox::on_log_type_changed()
{
    if (cboLogType->currentIndex() != mPOINT && cboStoreRate->currentIndex() == spot_readings)
        cboStoreRate->setCurrentIndex(std::min(every_fourth_sample, cboStoreRate->count() - 1));
    on_store_rate_changed();
}

void RateBox::on_store_rate_changed()
{
    const bool point = cboLogType->currentIndex() == mPOINT || cboStoreRate->currentIndex() == spot_readings;
    cboStoreRate->setEnabled(!point);
    if (point) {
        cboLogType->setCurrentIndex(mPOINT);
        cboStoreRate->setCurrentIndex(spot_readings);
    }
}

} // namespace zento::vt9000_config
