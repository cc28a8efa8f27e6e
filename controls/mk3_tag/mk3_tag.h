#pragma once

#include "controls/mk3_tag/codes.h"
#include "controls/mk3_tag/records.h"
#include "platform/device_status.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zento {
class SerialLink;
}

namespace zento::mk3 {

class Link;

/// Talks to a VT45x Mk3 tag on a serial reader.
///
/// A command returns when its exchange has ended, running the event loop meanwhile; commands must not overlap. What
/// the tag or the line reports is its result: a status whose code is one of `TAG_ERRORS` and, on failure, whose reason
/// says which check failed. Refused settings and values that cannot be sent raise a Failure.
class VT45xMk3Tag : public QObject {
    Q_OBJECT

public:
    VT45xMk3Tag();
    ~VT45xMk3Tag() override;

    static QString Version();

    /// The code of the last command, which a host may read and write. After READER_LOG_NOT_UPDATED it is the code of
    /// the failed entry in the reader log.
    TAG_ERRORS TagError = ALL_OK;

    // The port.
    void set_Port_Number(int number);
    bool Port_Open() const;
    void set_Port_Open(bool open);
    /// The reader draws its power from the RTS line.
    bool Reader_On() const;
    void set_Reader_On(bool on);
    bool DTREnable() const;
    void set_DTREnable(bool on);
    bool CDHolding() const;
    /// One less than the length of the preamble; 3 to 32.
    int PreAmbleCount() const;
    void set_PreAmbleCount(int count);
    /// The port numbers that can be opened now.
    QList<int> get_ports();

    int BadCRCcounter() const;
    int SuccessCounter() const;
    int NoReplyCounter() const;
    void resetCRCcount();
    void ResetSuccessCounter();
    void ResetNoReplyCounter();

    // The mission. A tag that does not answer a command that changes it gives PARAMETER_ERROR.
    DeviceStatus Command_Stop_Logging(std::int32_t passcode);
    DeviceStatus Command_Start_Logging_with_data(const TAG_START& nStart, std::int32_t passcode);
    /// Brings the values of `nConfig` within the tag's limits first.
    DeviceStatus Command_Set_Config(TAG_CONFIG& nConfig);

    // The tag's state. `buf` takes the reply; what it holds after its first byte is sent with the request.
    DeviceStatus Command_Identify(QByteArray& buf);
    DeviceStatus Command_Read_Firmware_Version(QByteArray& buf);
    DeviceStatus Command_Read_System_Data(TAG_SYSTEM& nSys);
    /// 1 January 2005 means that the tag has never been used.
    DeviceStatus Command_Read_Date_Of_First_Use(DayNumber& nFirst);
    DeviceStatus Command_Read_Factory(TAG_FACTORY& nFactory);
    DeviceStatus Command_Read_Runtime_Data(TAG_RUNTIME_DATA& nRun);
    DeviceStatus Command_Read_Back_Start(TAG_START& nStart);
    DeviceStatus Command_Read_Alarms(TAG_ALARM& nAlarm);
    DeviceStatus Command_Read_Config(TAG_CONFIG& nConfig);
    DeviceStatus Command_Read_Calibration(TAG_CALIBRATION& nCal);

    // The texts. `LongRead` tells whether the firmware keeps one block of 128 characters in place of lines of 64.
    DeviceStatus Command_Set_User_Manifest(const QString& Manifest, std::uint8_t nLine, bool& LongRead);
    DeviceStatus Command_Read_User_Manifest(QString& Manifest, std::uint8_t& nLine, bool& LongRead);
    /// `nOwner` and `nReader` come back as they were written to the tag.
    DeviceStatus Command_Set_Owner(QString& nOwner);
    DeviceStatus Command_Read_Owner(QString& nOwner);
    DeviceStatus Command_Set_Reader_Log(QString& nReader);
    DeviceStatus Command_Read_Reader_Log_BY_INDEX(QString& nReader, DayNumber& nDate, int Rindex);

    /// Downloads the readings as scaled integers, then adds `nReader` to the tag's reader log. `RealStart` is the time
    /// of the first reading and `SampleRate` is in days. Only a success and READER_LOG_NOT_UPDATED vouch for the
    /// readings.
    DeviceStatus Command_Read_Log(QString& nReader, std::vector<int>& bLog, DayNumber& IssueTime, DayNumber& RealStart,
                                  double& SampleRate, int& MaxDownloadBlockSize);

    // Making and servicing. `password` is the factory access code of the day, or the factory reset code.
    DeviceStatus Command_Set_Calibration(float nLow, float nHigh, int password);
    DeviceStatus Command_Set_Factory(TAG_DEVICE_TYPE nDevice, bool HS, int password);
    DeviceStatus Command_Factory_Reset(const QString& password);
    DeviceStatus Command_Force_Reading(float& DegC);
    DeviceStatus Command_TestComms(std::uint8_t TestLength, TEST_COMMS_DATA nType);

    /// The CRC of elements 1 to `EndPosition`. Inserting it moves `EndPosition` past it. 0 when the array is too short.
    static int Generate_CRC(QByteArray& ByteArray, int& EndPosition, bool Insert_into_Array);
    static QString Get_Error_String(int code);
    /// Between degrees Celsius, -200 to 200, and the tag's 16-bit readings.
    static int Float2ScaledInt(float nFloat);
    static float ScaledInt2Float(int nLong);

signals:
    /// During a download. `Value` is the percentage done; the two times are in days.
    void UpgradeProgressBar(float MAX, float min, float Value, int TotalReadings, int CurrentReadings, double Elasped,
                            double Remaining);
    /// Whenever bytes arrive or the reader's tag-present line changes.
    void TagPresent(bool Present);
    /// Before a command returns a failure: why, for the host's log.
    void failure_noted(const QString& reason);

private:
    void report_tag_present(bool only_if_changed);

    DeviceStatus send(VT45x_MK3_Commands command, const QByteArray& data = {});
    DeviceStatus send_set(VT45x_MK3_Commands command, const QByteArray& data);
    DeviceStatus send_read(VT45x_MK3_Commands command, int length, const QByteArray& data = {},
                           VT45x_MK3_Commands expected = TAG_DATA);
    DeviceStatus judge(VT45x_MK3_Commands expected, std::optional<int> length);
    /// Notes why a command fails, and gives its code and that reason.
    DeviceStatus fail(TAG_ERRORS code, const QString& reason);
    /// Keeps the code of `status` in TagError, as a command does before it returns, and gives the status.
    DeviceStatus settle(DeviceStatus status);
    const QByteArray& reply() const;

    template <typename Record>
    DeviceStatus read_record(VT45x_MK3_Commands command, Record& record);
    DeviceStatus read_into_buffer(VT45x_MK3_Commands command, int length, VT45x_MK3_Commands expected, QByteArray& buf);
    bool read_manifest_format(bool& LongRead);
    /// One pass of Command_Read_Log(). `built` turns false when a block's request could not be built.
    DeviceStatus read_log_pass(QString& nReader, std::vector<int>& bLog, DayNumber& IssueTime, DayNumber& RealStart,
                               double& SampleRate, int& MaxDownloadBlockSize, bool& built);
    DeviceStatus read_blocks(std::int32_t first_address, int step, DayNumber began, std::vector<int>& readings,
                             bool& built);

    std::unique_ptr<SerialLink> port_;
    std::unique_ptr<Link> link_;
    int port_number_ = 1;
    QTimer tag_present_poll_;
    bool tag_present_ = false;
};

/// Whether this firmware keeps the user manifest as one block.
bool has_block_manifest(const QString& firmware);

/// When the tag took, or will take, the first reading of its mission.
DayNumber first_reading_time(const TAG_RUNTIME_DATA& run, const TAG_CONFIG& config);

/// The factory access code of a day, 0 to 65535.
int Build_Mk3_Factory_Password(DayNumber day);

} // namespace zento::mk3
