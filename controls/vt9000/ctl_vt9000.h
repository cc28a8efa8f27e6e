#pragma once

#include "controls/vt9000/channel_setup.h"
#include "controls/vt9000/errors.h"
#include "controls/vt9000/link_settings.h"
#include "controls/vt9000/records.h"
#include "platform/device_status.h"

#include <QByteArray>
#include <QObject>

#include <memory>
#include <vector>

namespace zento::vt9000 {

class Link;

/// Commands the VT9000 loggers on USB.
///
/// Every command opens the logger with the USB serial number `dSerial`, exchanges its frames and closes it again.
/// The event loop runs while a command waits; a second command started from there is refused with `VT9000_BUSY`.
/// Each command returns its status. A failure carries a code of `FT_ERRORS` and, in its `reason`, the check that
/// failed as the debug log gives it; the few commands that have words for the user put them in its `error_text`.
/// Unless a member says otherwise, its out-arguments are written only when it succeeds.
///
/// What needs no logger is offered as free functions: see scaled_value.h, battery_life.h, field_codecs.h, frame.h.
class ctlVT9000 : public QObject {
    Q_OBJECT

public:
    explicit ctlVT9000(QObject* parent = nullptr);
    ~ctlVT9000() override;

    /// @name Link settings
    /// The first four close an open logger. A refused value throws `Failure` and leaves the old one.
    /// @{
    FT_BaudRate BaudRate() const;
    void set_BaudRate(FT_BaudRate rate);
    FT_Flow_Control FlowControl() const;
    void set_FlowControl(FT_Flow_Control flow);
    int Read_TimeOUT() const;
    void set_Read_TimeOUT(int milliseconds);
    int Write_TimeOUT() const;
    void set_Write_TimeOUT(int milliseconds);
    float MessageTimeOut() const;
    void set_MessageTimeOut(float seconds);
    VT9000_DUMP_DATA_SIZE DumpSize() const { return dump_size_; }
    void set_DumpSize(VT9000_DUMP_DATA_SIZE bytes);
    MAP_DEVICES mapped_usb_devices() const { return mapped_devices_; }
    void set_mapped_usb_devices(MAP_DEVICES devices);
    /// While set, the running command and every later one end with `VT9000_STOPPED`.
    void set_Stop_Process(bool stop);
    int RetryCount() const;
    void Reset_RetryCount();
    /// @}

    /// @name Information
    /// @{
    /// "OCX: " and the version of this library.
    static QString OCX_Version();
    static QString Company();
    /// The version of a kernel driver such as "ftdi_sio", or the name and " [unknown]".
    static QString Driver_Version(const QString& sysFile);
    /// The version of a loaded library such as "libQt6SerialPort", or the name and " [unknown]".
    static QString DLL_Version(const QString& dllFile);
    /// @}

    /// The attached loggers, each serial number once. Takes half a second, in which the bus settles.
    std::vector<FT_Device_Class> Get_FT_Map();

    /// @name Identity, clock and texts
    /// The members that give a text clear it first.
    /// @{
    DeviceStatus Command_IDENTIFY(const QString& dSerial, QByteArray& BYTEBUFF);
    DeviceStatus Get_Device_ID_as_string(const QString& dSerial, QString& dType);
    DeviceStatus Command_Software_Version(const QString& dSerial, QByteArray& BYTEBUFF);
    /// The digits of the version text; see `firmware_revision`.
    DeviceStatus getFirmwareReferenceCode(const QString& dSerial, QString& FirmwareRef);
    DeviceStatus Command_READ_RTC(const QString& dSerial, int& RTC);
    DeviceStatus Command_READ_SECONDS_SINCE_LAST_SLEEP(const QString& dSerial, int& LAST_SLEEP);
    DeviceStatus Command_READ_DATE_OF_FIRST_USE(const QString& dSerial, DayNumber& FirstUse);
    DeviceStatus Command_READ_USER_MANIFEST_TEXT(const QString& dSerial, QString& USER_MANIFEST);
    DeviceStatus Command_READ_OWNER_MANIFEST_TEXT(const QString& dSerial, QString& OWNER_MANIFEST);
    /// Leaves the text as it was sent: trimmed, then padded or cut to 256 characters.
    DeviceStatus Command_SET_USER_MANIFEST_TEXT(const QString& dSerial, QString& USER_MANIFEST);
    DeviceStatus Command_SET_OWNER_MANIFEST_TEXT(const QString& dSerial, QString& OWNER_MANIFEST);
    DeviceStatus command_SET_BATTERY_DATE(const QString& dSerial, DayNumber BatDate);
    /// @}

    /// @name State
    /// An engineering password is left as the four characters that were sent.
    /// @{
    DeviceStatus Command_START_LOGGING(const QString& dSerial, DayNumber STARTTIME, int Passcode);
    DeviceStatus Command_STOP_LOGGING(const QString& dSerial, int Passcode);
    DeviceStatus command_CHANGE_MODE(const QString& dSerial, VT9000_SYSTEM_STATES newMODE);
    DeviceStatus command_NEW(const QString& dSerial, QString& EngineeringPassword);
    DeviceStatus command_SET_LCD_FITTED(const QString& dSerial, bool fitted, QString& EngineeringPassword);
    DeviceStatus command_SET_ADC_1_2_FITTED(const QString& dSerial, bool fitted, QString& EngineeringPassword);
    /// Changes the logger's rate, not the control's. Throws `Failure` for a rate other than 9600 and 76800.
    DeviceStatus command_SET_BAUD_RATE(const QString& dSerial, FT_BaudRate rate);
    DeviceStatus Command_MASTER_RESET(const QString& dSerial);
    /// @}

    /// @name Live values and status
    /// @{
    /// A caller that polls saves an exchange by passing the firmware reference that it already holds.
    DeviceStatus Command_READ_RUNTIME_PARAMETERS(const QString& dSerial, RUNTIME_PARAMETERS_TYPE& runtime,
                                                 QString FirmwareRef = {});
    /// The live value of CH1 to CH9; 0 after a failure. Another channel number fails in the user's words.
    DeviceStatus Command_Read_Channel_using_Index(const QString& dSerial, int nIndex, double& nValue);
    DeviceStatus Command_READ_SYS_TIME_INFO(const QString& dSerial, SYS_TIME_INFORMATION& SysTime);
    DeviceStatus Command_READ_AVERAGES(const QString& dSerial, AVERAGES& Ave);
    DeviceStatus Command_READ_ALARM_STATUS(const QString& dSerial, ALARM_STATUS& Alarm);
    DeviceStatus Command_READ_SYS_INFO(const QString& dSerial, VT9000_SYS_INFORMATION& sysInfo);
    /// @}

    /// @name Set-up
    /// The writing members leave texts and corrected values in the caller's record as they were sent.
    /// @{
    DeviceStatus Command_READ_CHANNEL_SETUP(const QString& dSerial, CHANNEL_SETUP& cSetup);
    DeviceStatus Command_SET_CHANNEL_SETUP(const QString& dSerial, CHANNEL_SETUP& cSetup);
    DeviceStatus Command_SET_SCALED_UNITS(const QString& dSerial, SCALED_UNITS_TEMP& Scaled);
    /// Adds to the counts per kind of axis, so pass a cleared record.
    DeviceStatus GetNumberOfProfilesandScales(const QString& dSerial, GRAPH_PROFILES_INFO& PROFILES);
    /// A failed read leaves default rates in the record.
    DeviceStatus Command_READ_LOG_PARAMETERS(const QString& dSerial, LOG_PARAMETERS_MK2& LOG_PARAMS);
    DeviceStatus Command_SET_LOG_PARAMETERS(const QString& dSerial, LOG_PARAMETERS_MK2& cLOG_PARAMS);
    DeviceStatus Command_READ_USER_CAL(const QString& dSerial, USER_CALIBRATION& USER_CAL);
    DeviceStatus Command_SET_USER_CAL(const QString& dSerial, const USER_CALIBRATION& USER_CAL);
    DeviceStatus Command_READ_UNIVERSAL_CAL(const QString& dSerial, UNIVERSAL_CALIBRATION& CAL);
    /// Refused while the setting `[VT9000] CAL_CHECKSUM_ADDEND` of keys.ini is unset.
    DeviceStatus Command_SET_UNIVERSAL_CAL(const QString& dSerial, UNIVERSAL_CALIBRATION& CAL);
    /// @}

    /// @name The log
    /// @{
    DeviceStatus Command_READ_THIS_LOG_INFO(const QString& dSerial, THIS_LOG& ThisLogInfo, bool LeavePortOpen = false);
    /// Downloads the whole log. An empty log or a failure leaves a single 0 in each array of `Dump`.
    DeviceStatus Command_DUMPDATA_MK2(const QString& dSerial, VT9000_LOGS& Dump, DUMP_DATA_INFORMATION& Dump_Info);
    /// @}

    /// @name Firmware
    /// An update calls the first four in this order.
    /// @{
    DeviceStatus Command_INITIATE_BOOTLOADER(const QString& dSerial, const QString& PASSWORD);
    DeviceStatus command_LOADER_ERASE(const QString& dSerial, const QString& PASSWORD);
    /// Leaves the file's full path in `fSource`. A file that is missing or damaged fails in the user's words.
    DeviceStatus command_LOADER_WRITE(const QString& dSerial, QString& fSource);
    DeviceStatus command_LOADER_RESET(const QString& dSerial);
    /// A file that cannot be written fails in the user's words.
    DeviceStatus SaveFirmWaretoTxt(const QString& dSerial, const QString& SaveFirmwarePath, const QString& PW,
                                   bool ReadAll);
    /// @}

signals:
    /// The progress of a download. `Min` is not 0 in an address dump, and `Max` can equal `Min`.
    void UpgradeProgressBar(int Max, int Min, int Value);
    /// The list of attached loggers has changed. The control does not watch the bus, so it never says so itself.
    void UpdatedFTDeviceClass();
    /// The part done, from 0 to 1, and the estimated total time in days.
    void UpdateFirmwareBar(double fdone, double EstimatedDownloadTime);
    /// A reply came with a bad CRC and was rejected. The logger may be waiting on the wire, so the host notes it and
    /// tells the user once the exchange is over.
    void ReplyRejected(zento::vt9000::FT_ERRORS status);
    void settings_changed();

private:
    DeviceStatus Read_Scaled_Units(const QString& dSerial, SCALED_UNITS_TEMP& units);
    DeviceStatus Loader_Read_Block(const QString& dSerial, QByteArray& block, int address);
    DeviceStatus read_version_text(const QString& dSerial, QString& version);
    int revision_or_zero(const QString& dSerial);
    void report_firmware_progress(double done, double estimated_days);

    std::unique_ptr<Link> link_;
    VT9000_DUMP_DATA_SIZE dump_size_ = DUMP_SIZE_248;
    MAP_DEVICES mapped_devices_ = VT9000_AND_QMX;
};

/// The number in the last two characters of a version text or firmware reference; 0 when they are no number.
int firmware_revision(const QString& version);

/// From this revision on a logger has the state `sNEW` and the newer log-parameter commands.
inline constexpr int first_mk2_revision = 18;

} // namespace zento::vt9000
