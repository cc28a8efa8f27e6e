#pragma once

#include "app/core/windows/form.h"
#include "app/loggers/vt9000_logger.h"
#include "app/store/stored_readings.h"
#include "platform/device_status.h"

#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace zento {

class ButtonBar;
class ExchangeReport;
struct VT9000_Class;
struct Vt9000Issue;

namespace channel_setup {
class ctlChannelSetup;
}

namespace vt9000_config {
class CalibrationPage;
class IdentityBox;
class InputPage;
class ManifestPage;
class MemoryBox;
class RateBox;
class StartBox;
} // namespace vt9000_config

/// Shows the settings of the VT9000 in `Device_Collection` for editing, and issues the logger with them.
class frmNew_Config : public ChildForm {
    Q_OBJECT

public:
    enum BarItem { General, InputSetup, ManifestText, Calibration, Exit };

    frmNew_Config();

protected:
    void on_load() override;
    bool can_unload() override;
    void on_unload() override;

private:
    void lay_out();
    QWidget* general_page();
    void fill_button_bar();
    void choose_item(int item);
    void Fill_VT9000_Config_Form(const VT9000_Class& logger);
    void calculate_scale(channel_setup::ctlChannelSetup* row);

    void on_tick();
    bool check_memory();
    bool check_channels();
    void show_summary();

    /// Whether the readings that the logger holds are erased by the issue, or saved first.
    enum class Readings { Erased, SavedFirst };

    void on_issue();
    /// Nothing when the user does not want the logger issued.
    std::optional<Readings> confirm_issue();
    std::optional<UnsavedReadings> unsaved_readings();
    bool save_readings();
    std::optional<Vt9000Issue> checked_issue();
    /// Damaged replies on the way go into `report`.
    DeviceStatus send(const Vt9000Issue& issue, ExchangeReport& report);

    ButtonBar* ButtonBar1;
    QStackedWidget* fraConfig;
    vt9000_config::IdentityBox* identity_;
    vt9000_config::RateBox* rates_;
    vt9000_config::MemoryBox* memory_;
    vt9000_config::StartBox* start_;
    vt9000_config::InputPage* inputs_;
    vt9000_config::ManifestPage* manifest_;
    vt9000_config::CalibrationPage* calibration_;
    QLabel* lblStartTime;
    QLabel* lblEndTime;
    QProgressBar* progress_;
    QPushButton* cmdIssue;
    QTimer* tmrUpdate;
    bool Issue_In_Progress = false;
    bool low_battery_ = false;
    /// The logger as it was read, which a download before the issue replaces in `Device_Collection`.
    std::unique_ptr<VT9000_Class> logger_;
};

} // namespace zento
