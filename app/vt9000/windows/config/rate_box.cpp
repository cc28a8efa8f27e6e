/*
 * Offers the sample, store and display rates that suit the logger and keeps the log type and store
 * rate consistent. The sample rate decides which store rates exist, so a change there refills that
 * list and then applies the pairing rule. Point logging and storing every sample imply each other,
 * and the two change handlers enforce this, except while fill() shows the logger's own
 * combination. read() and describe() take their values straight from the selected items, using
 * positions as codes for the type and the store multiplier.
 */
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

#include <climits>
#include <cstdlib>

namespace zento::vt9000_config {
namespace {

using vt9000::mPOINT;

// Positions in the store rate list, one less than the multiplier: position 0 stores every sample,
// position 3 every fourth.
constexpr int spot_readings = 0;
constexpr int every_fourth_sample = 3;
/// The label of a rate without the mark of one that stands in for the logger's own.
constexpr int label_role = Qt::UserRole + 1;

/// Selects the item at `position`, or else the first, without telling anyone.
void refill(QComboBox& list, const std::vector<RateChoice>& choices, int position)
{
    // No change signal goes out, so a caller has to do the follow-up work itself, as
    // Fill_Store_Rate_List does by calling on_store_rate_changed().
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
    // The order matters: the position is compared with mPOINT and sent as MAX_MIN_CONFIG. The
    // items are added before the signals are connected, so the first one does not set off the
    // handlers.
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

QString RateBox::fill(const VT9000_Class& logger)
{
    const VT9000_Log_Params_Class& log = logger.Log_Params;
    const int revision = vt9000::firmware_revision(logger.SoftwareVersion);
    // A napping logger is shown as having logging disabled, not with its stored sample rate.
    const bool naps = revision >= vt9000::first_mk2_revision && log.System_State == vt9000::sNAP;
    const bool offered = Fill_Sample_Rate_List(revision, naps ? logging_disabled : log.Sample_Rate);
    Fill_Store_Rate_List();
    Fill_Scan_Rate_List(log.ScanRate);

    // A logger can store a spot value every few samples, which the lists would otherwise turn into every sample.
    filling_ = true;
    select_if_present(*cboLogType, log.log_type);
    // A multiplier of 4 selects position 3. One outside the list leaves the selection unchanged.
    select_if_present(*cboStoreRate, log.StoreMultiplier - 1);
    // Left enabled for point logging with a slower store rate, so that the user can change the
    // pair as it was found.
    cboStoreRate->setEnabled(cboStoreRate->count() > 1 && cboStoreRate->currentIndex() != spot_readings);
    filling_ = false;

    if (offered)
        return {};
    return config_text("RATE_NOT_OFFERED")
        .arg(rate_label(log.Sample_Rate),
             cboSampleRate->itemData(cboSampleRate->currentIndex(), label_role).toString());
}

void RateBox::read(Vt9000Issue& issue) const
{
    vt9000::LOG_PARAMETERS_MK2& parameters = issue.parameters;
    issue.logging_disabled = seconds_of(*cboSampleRate) == logging_disabled;
    // With logging disabled the selected item holds no real interval, so a day is sent along with
    // the flag.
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

bool RateBox::Fill_Sample_Rate_List(int revision, int sample_seconds)
{
    std::vector<RateChoice> choices = sample_rate_choices(revision);
    // The disabled entry, where offered, is expected last, and the list must not be empty.
    if (sample_seconds == logging_disabled && choices.back().seconds == logging_disabled) {
        refill(*cboSampleRate, choices, static_cast<int>(choices.size()) - 1);
        return true;
    }
    const auto distance = [sample_seconds](const RateChoice& choice) {
        // The largest distance keeps the disabled entry from passing as the nearest rate. If 10
        // and 30 seconds were offered, a logger at 25 would get 30, being 5 away and not 15.
        return choice.seconds == logging_disabled ? INT_MAX : std::abs(choice.seconds - sample_seconds);
    };
    const auto nearest = std::ranges::min_element(choices, {}, distance);
    const bool offered = nearest->seconds == sample_seconds;
    const QString label = nearest->label;
    if (!offered)
        nearest->label = config_text("RATE_NEAREST").arg(label, rate_label(sample_seconds));
    refill(*cboSampleRate, choices, static_cast<int>(nearest - choices.begin()));
    // fill() quotes this unmarked label in its warning, as the visible one already names both
    // rates.
    cboSampleRate->setItemData(cboSampleRate->currentIndex(), label, label_role);
    return offered;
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
    // Finds the first choice above the logger's value and steps back one, which needs ascending
    // choices. With 2, 5 and 10, a value of 7 selects 5; a value below 2 gives position -1, which
    // refill turns into the first.
    const auto too_slow = std::ranges::upper_bound(choices, scan, {}, &RateChoice::seconds);
    refill(*cboScanRate, choices, static_cast<int>(too_slow - choices.begin()) - 1);
}

void RateBox::on_log_type_changed()
{
    if (filling_)
        return;
    // A type other than point needs several samples for each reading, so the store rate moves to
    // every fourth sample, or to the last item of a shorter list. If that is still position 0, the
    // call below returns the type to point.
    if (cboLogType->currentIndex() != mPOINT && cboStoreRate->currentIndex() == spot_readings)
        cboStoreRate->setCurrentIndex(std::min(every_fourth_sample, cboStoreRate->count() - 1));
    on_store_rate_changed();
}

void RateBox::on_store_rate_changed()
{
    if (filling_)
        return;
    const bool point = cboLogType->currentIndex() == mPOINT || cboStoreRate->currentIndex() == spot_readings;
    cboStoreRate->setEnabled(!point);
    // These selections can call the handlers again, but that ends quickly, because setting an
    // index that is already current sends no signal.
    if (point) {
        cboLogType->setCurrentIndex(mPOINT);
        cboStoreRate->setCurrentIndex(spot_readings);
    }
}

} // namespace zento::vt9000_config
