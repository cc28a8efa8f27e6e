#pragma once

#include "controls/onewire/types.h"
#include "platform/device_status.h"

#include <QObject>

#include <functional>
#include <memory>

namespace zento::onewire {

class Adapter;

/// The 1-Wire logger control. GetStatus() finds a logger; the other commands address that logger by its ROM id, and
/// fail rather than reach another. Each command returns its status: on success the code DS_OK, on a failure its
/// `DS_ERRORS` code and its reason, which the error file also holds.
class VT61T : public QObject {
    Q_OBJECT

public:
    explicit VT61T(QObject* parent = nullptr);
    ~VT61T() override;

    static QString Version();
    static QString Get_TMEX_Version();
    static float Convert_to_Half_DegC_Resolution(const QString& level);

    /// What the members that take a PASSWORD expect; they raise a Failure for anything else.
    static QString engineering_password();

    /// Holds the reason of the latest failure.
    static QString error_file();

    bool AllowDS1923 = false;

    /// What Mission() programs.
    MissionSettings next_mission;

    /// `adapter` is the code of the settings: 5 a DS9097U on COM `port`, 6 a DS9490R. Others have no driver here.
    /// The port opens when it is first needed.
    void set_port(int adapter, int port);
    DeviceStatus ClosePort();

    /// Succeeds when the adapter works and has a logger of a known family on it.
    DeviceStatus adapter_state();

    /// Finds the logger, preferring the one found last, and reads its registers. A caller that must not meet another
    /// logger compares romID() afterwards.
    DeviceStatus GetStatus();

    QString romID() const;
    BUTTON_TYPES ButtonType() const { return type_; }
    const ButtonStatus& status() const { return status_; }
    bool OnGoingMission() const { return status_.mission_runs; }
    bool RTCenabled() const { return status_.oscillator_runs; }
    int Get_Total_Samples_Since_New() const { return status_.readings_since_new; }
    /// The code of the latest command's own fault, or DS_OK; the status that ReadSRAM returns is DS_PAGE_READ_FAILED
    /// for any fault, and carries this as its cause.
    DS_ERRORS error_code() const { return error_code_; }

    DeviceStatus StopMission();
    DeviceStatus Clear();

    /// Blanks the reader log and starts next_mission on a cleared logger. Raises "Invalid Sample Rate" before anything
    /// is sent.
    DeviceStatus Mission();

    /// Gives the exact log, with status() to match, or an error and an empty log.
    DeviceStatus download(ButtonLog& log);

    /// Gives any fault as DS_PAGE_READ_FAILED, caused by the fault's own code.
    DeviceStatus ReadSRAM(int page, QByteArray& data);

    /// Refuses the maker's pages 0, 6 and 7, the calibration page and the registers.
    DeviceStatus Write_SRAM_Page(const QString& PASSWORD, int Page, const QByteArray& data);

    DeviceStatus read_calibration(BUTTON_CAL& calibration, CalibrationPage& found);

    /// A page with foreign content is left alone: gain 1 and offset 0 then succeed, anything else is refused.
    DeviceStatus Write_Button_Calibration(const QString& PASSWORD, const BUTTON_CAL& nCal);

signals:
    /// Pages of a download.
    void UpgradeProgressBar(int Max, int Min, int Value);

private:
    struct Session;

    DeviceStatus attempt(const std::function<void()>& operation);
    DeviceStatus with_logger(const std::function<void(Session&)>& operation);
    Adapter& adapter();
    QByteArray find_logger(const QByteArray& preferred);
    bool is_supported() const;
    void confirm(Session& logger, bool ButtonStatus::*flag, bool expected, const char* failure);

    int adapter_kind_ = 0;
    int port_ = 0;
    std::unique_ptr<Adapter> adapter_;
    bool busy_ = false;
    bool close_when_done_ = false;

    QByteArray rom_;
    BUTTON_TYPES type_ = UNKNOWN;
    ButtonStatus status_;
    DS_ERRORS error_code_ = DS_OK;
};

} // namespace zento::onewire
