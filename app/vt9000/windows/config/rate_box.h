#pragma once

#include <QGroupBox>

class QComboBox;

namespace zento {
struct MissionTiming;
struct VT9000_Class;
struct Vt9000Issue;
} // namespace zento

namespace zento::vt9000_config {

/// How often the logger samples, stores and changes its display. Spot readings and point logging go together.
class RateBox : public QGroupBox {
public:
    RateBox();

    /// Shows the rates that the logger uses. Returns a warning when its sample rate is not offered, and the nearest one
    /// that is has taken its place.
    QString fill(const VT9000_Class& logger);
    void read(Vt9000Issue& issue) const;
    void describe(MissionTiming& timing) const;

private:
    /// False when no item has this rate, and the nearest one is selected and marked.
    bool Fill_Sample_Rate_List(int revision, int sample_seconds);
    void Fill_Store_Rate_List();
    void Fill_Scan_Rate_List(int scan);
    void on_log_type_changed();
    void on_store_rate_changed();

    QComboBox* cboSampleRate;
    QComboBox* cboLogType;
    QComboBox* cboStoreRate;
    QComboBox* cboScanRate;
    /// The store rate may stand beside spot values only as the logger was found; a change follows the rules.
    bool filling_ = false;
};

} // namespace zento::vt9000_config
