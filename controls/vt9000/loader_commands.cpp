#include "controls/vt9000/ctl_vt9000.h"

#include "controls/vt9000/field_codecs.h"
#include "controls/vt9000/firmware_file.h"
#include "controls/vt9000/link.h"
#include "controls/vt9000/special_folders.h"
#include "platform/encodings.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/secrets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zento::vt9000 {
namespace {

constexpr auto loader_rest = 20ms;
constexpr int boot_password_size = 4;
constexpr int address_size = 4;
constexpr int fewest_firmware_lines = 10;

constexpr int first_program_address = 0x1100;
constexpr int last_program_address = 0xF400;
constexpr int last_memory_address = 0xFFFF;
constexpr int most_failed_reads = 3;

constexpr double days(std::chrono::duration<double> time)
{
    return time.count() / seconds_per_day;
}

/// The expected length of a transfer, in days. It follows the actual pace slowly, so that it does not jump about.
class TimeEstimate {
public:
    explicit TimeEstimate(double first_guess) : estimate_(first_guess) {}

    double update(double done)
    {
        constexpr double hopeless_gap = 3;
        constexpr double smoothing = 0.05;
        if (done > 0) {
            const double gap = days(the_clock().elapsed() - start_) / done - estimate_;
            estimate_ += gap > hopeless_gap ? gap : smoothing * gap;
        }
        return estimate_;
    }
    double value() const { return estimate_; }

private:
    Clock::Duration start_ = the_clock().elapsed();
    double estimate_;
};

/// The blocks of a firmware file, or what is wrong with it.
struct CheckedFirmware {
    std::vector<FirmwareBlock> blocks;
    QString problem;
};

CheckedFirmware check_firmware(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {.problem = "File Missing after extracting data"};

    const QByteArrayList lines = split_lines(read_file(path));
    const bool long_enough = lines.size() >= fewest_firmware_lines;
    if (long_enough && Checksum_Firmware_File(lines) != stated_checksum(lines))
        return {.problem = "Firmware corrupted!\n\nCRC Bad"};
    std::optional<std::vector<FirmwareBlock>> blocks = parse_firmware(lines);
    if (!long_enough || !blocks)
        return {.problem = "Firmware data missing"};
    return {.blocks = std::move(*blocks)};
}

/// "firmware_status.txt" on the desktop shows how far a write came. An update does not depend on it.
class StatusFile {
public:
    StatusFile() : file_(get_windows_folder(CSIDL_DESKTOP) + "/firmware_status.txt")
    {
        const DayNumber now = the_clock().now();
        QDir().mkpath(QFileInfo(file_).path());
        file_.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered);
        write("File Created:  " + date_of(now).toString("ddd dd MMM yyyy ") + time_of(now).toString("HH:mm:ss"));
    }

    void note_sending(const FirmwareBlock& block)
    {
        const auto hexadecimal = [](qint64 address) { return QString::number(address, 16).toUpper(); };
        write("Address = " + hexadecimal(block.address));
        write("Sending:  Current Address = " + hexadecimal(block.address + block.bytes.size()) +
              ",  ubound(ByteArray) = " + QString::number(address_size + block.bytes.size() - 1));
    }

private:
    void write(const QString& line)
    {
        if (file_.isOpen())
            file_.write(line.toUtf8() + '\n');
    }

    QFile file_;
};

} // namespace

DeviceStatus ctlVT9000::Command_INITIATE_BOOTLOADER(const QString& dSerial, const QString& PASSWORD)
{
    const QByteArray password = to_windows_1252(PASSWORD).leftJustified(boot_password_size, '\0', true);
    const Reply reply = link_->transact(dSerial, cINITIATE_BOOTLOADER, password);
    if (!reply.status)
        return reply.status;
    if (reply.data.size() != boot_password_size)
        return link_->fail(VT9000_UNEXPECTED_REPLY, QString("the boot loader echoed %1 bytes of the password, not %2")
                                                        .arg(reply.data.size())
                                                        .arg(boot_password_size));
    return DeviceStatus::success();
}

DeviceStatus ctlVT9000::command_LOADER_ERASE(const QString& dSerial, const QString& PASSWORD)
{
    if (PASSWORD.compare(built_in_key("VT9000", "ERASE_CODE"), Qt::CaseInsensitive) != 0)
        return link_->fail(FT_OTHER_ERROR, "the code to erase the firmware is wrong");

    const Reply reply = link_->transact(dSerial, cLOADER_ERASE, no_data(), Pace::Slow);
    link_->pause(loader_rest);
    if (DeviceStatus status = link_->refusal(reply); !status)
        return status;
    if (reply.code != cACK)
        return link_->fail(VT9000_UNEXPECTED_REPLY, QString("the erase was answered with code %1").arg(reply.code));
    return DeviceStatus::success();
}

DeviceStatus ctlVT9000::command_LOADER_WRITE(const QString& dSerial, QString& fSource)
{
    if (link_->is_in_host())
        return link_->fail(VT9000_BUSY, "another command is waiting for its reply");
    report_firmware_progress(0, days(300s));
    fSource = QFileInfo(fSource).absoluteFilePath();

    CheckedFirmware firmware;
    try {
        firmware = check_firmware(fSource);
    } catch (const Failure& failure) {
        firmware.problem = failure.description();
    }
    if (!firmware.problem.isEmpty())
        return link_->fail(FT_OTHER_ERROR, "the firmware file is unfit: " + firmware.problem).worded(firmware.problem);

    StatusFile status_file;
    report_firmware_progress(0, days(272s));
    TimeEstimate estimate(0);
    double blocks_sent = 0;
    for (const FirmwareBlock& block : firmware.blocks) {
        status_file.note_sending(block);
        const QByteArray request = Long_To_Bytes(block.address) + block.bytes;
        if (DeviceStatus status = link_->write(dSerial, cLOADER_WRITE, request, Pace::Slow); !status)
            return status;
        link_->pause(loader_rest);
        const double done = ++blocks_sent / static_cast<double>(firmware.blocks.size());
        report_firmware_progress(done, estimate.update(done));
    }
    return DeviceStatus::success();
}

DeviceStatus ctlVT9000::command_LOADER_RESET(const QString& dSerial)
{
    const CloseGuard guard(*link_);
    if (DeviceStatus status = link_->Open_Device(dSerial); !status)
        return status;
    // A boot loader that restarts need not answer.
    link_->Send_Command(cLOADER_RESET, no_data(), {.pace = Pace::Slow});
    link_->pause(loader_rest);
    return DeviceStatus::success();
}

DeviceStatus ctlVT9000::Loader_Read_Block(const QString& dSerial, QByteArray& block, int address)
{
    const Reply reply = link_->transact(dSerial, cLOADER_READ, Long_To_Bytes(address), Pace::Slow);
    if (!reply.status)
        return reply.status;
    if (reply.data.size() != address_size + firmware_block_size || Bytes_To_Long(0, reply.data) != address)
        return link_->fail(VT9000_UNEXPECTED_REPLY,
                           QString("the firmware block at address %1 came back wrong, in %2 bytes")
                               .arg(address)
                               .arg(reply.data.size()));

    block = reply.data.mid(address_size);
    return DeviceStatus::success();
}

DeviceStatus ctlVT9000::SaveFirmWaretoTxt(const QString& dSerial, const QString& SaveFirmwarePath, const QString& PW,
                                          bool ReadAll)
{
    TimeEstimate estimate(days(180s));
    report_firmware_progress(0, estimate.value());
    if (PW != built_in_key("VT9000", "FIRMWARE_FILE_CODE"))
        return link_->fail(FT_OTHER_ERROR, "the code to save the firmware is wrong");

    const int last_address = ReadAll ? last_memory_address : last_program_address;
    std::vector<FirmwareBlock> blocks;
    int failed_reads = 0;
    for (int address = first_program_address; address <= last_address; address += firmware_block_size) {
        FirmwareBlock& block = blocks.emplace_back(FirmwareBlock{.address = address});
        for (DeviceStatus status = Loader_Read_Block(dSerial, block.bytes, address); !status;
             status = Loader_Read_Block(dSerial, block.bytes, address)) {
            if (++failed_reads == most_failed_reads)
                return status;
        }
        const double done = double(address - first_program_address) / (last_address - first_program_address);
        report_firmware_progress(done, estimate.update(done));
    }
    report_firmware_progress(1, estimate.value());

    try {
        write_file(SaveFirmwarePath, firmware_text(blocks, ReadAll));
    } catch (const Failure& failure) {
        return link_->fail(FT_OTHER_ERROR, "the firmware file cannot be written: " + failure.description())
            .worded(failure.description());
    }
    return DeviceStatus::success();
}

} // namespace zento::vt9000
