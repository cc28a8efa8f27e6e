#pragma once

#include "app/core/command_status.h"
#include "app/issuing/windows/issue_window_base.h"
#include "app/issuing/windows/tag_issue_family.h"
#include "app/loggers/logger.h"
#include "app/store/stored_readings.h"

#include <memory>

class QComboBox;
class QRadioButton;

namespace zento {

class AlarmPage;
class CalibrationPage;
class DelayedStartBox;
class EngineeringPage;
class GeneralPage;
class HumidityPage;
class ManifestLines;

/// Sets up the mission of an older serial tag or a 1-Wire logger.
class frmIssue_Tag : public IssueWindow {
    Q_OBJECT

public:
    frmIssue_Tag();

    /// Reads the logger on the reader and shows it. The window closes when that fails, and when the logger is a
    /// VT45x Mk3 tag, which has a window of its own.
    void cmdUpdate_Data_Click();

    /// Builds the tabs that the logger's family has and shows the window. Once only.
    void fill(const LoggerOnReader& logger);

    Mission mission() const override;
    void update_captions() override;

protected:
    void on_load() override;
    bool check_mission() override;
    QString summary(const Mission& mission) const override;
    void issue(const Mission& mission, IssueProgress& progress) override;
    UnsavedReadings unsaved_readings() const override;
    bool download_for_save() override;
    std::optional<QString> passcode_key() const override;

private:
    bool is_filled() const { return general_ != nullptr; }
    int type() const { return logger_.mission.logger_type; }

    void add_general_tab();
    void add_memory_options();
    void add_sensor_lists();
    void add_alarm_tab();
    void add_delayed_start_tab();
    void add_manifest_tab();
    void add_engineering_tab();
    void add_calibration_tab();

    void Setup_Sample_Rate_Combo();
    void memory_mode_changed();
    void show_sensor_types();
    void guard_calibration();

    TAG_COMMAND_STATUS read_logger();
    /// The log size that the family fixes by the mission's choices; none where the user chooses it.
    std::optional<int> fixed_log_size(const Mission& mission) const;

    LoggerOnReader logger_;
    // The family of the logger on show where it has been installed, and what the window offers for it.
    const TagIssueFamily* family_ = nullptr;
    TagIssueFamily::Offers offers_;
    // The logger as a file would hold it, where its family gives one, and the readings that it holds.
    std::unique_ptr<Logger> file_logger_;
    HeldReadings held_;
    QRadioButton* wrap_when_full_ = nullptr;
    QRadioButton* high_resolution_ = nullptr;
    QComboBox* cboUnitType4SensorType = nullptr;
    QComboBox* cmbSensorType = nullptr;
    AlarmPage* alarm_page_ = nullptr;
    DelayedStartBox* delayed_start_ = nullptr;
    ManifestLines* manifest_ = nullptr;
    // Null where the family has no such tab.
    EngineeringPage* engineering_ = nullptr;
    HumidityPage* humidity_ = nullptr;
    CalibrationPage* calibration_ = nullptr;
};

} // namespace zento
