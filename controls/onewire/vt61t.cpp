#include "controls/onewire/vt61t.h"

#include "controls/onewire/kernel_adapter.h"
#include "controls/onewire/log_download.h"
#include "controls/onewire/serial_adapter.h"
#include "controls/onewire/user_calibration.h"
#include "platform/failure.h"
#include "platform/failure_numbers.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/numbers.h"
#include "platform/ports.h"
#include "platform/secrets.h"
#include "platform/version.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

namespace zento::onewire {
namespace {

enum AdapterKind { DS9097U = 5, DS9490R = 6 };

constexpr int invalid_property = 380;

void check_password(const QString& password)
{
    if (password != VT61T::engineering_password())
        throw Failure(invalid_argument, "VT61T", "Engineering Password Incorrect");
}

bool is_logger(const RomId& id)
{
    return family_of(id) == Family::DS1921 || family_of(id) == Family::DS1922;
}

bool is_writable(int page)
{
    return page > DEVICE_TYPE_PAGE && page < REGISTER_PAGE && page != ISSUE_DATETIME_STAMP && page != FIRST_USE &&
           page != ZYNTRA_CAL;
}

void write_error_file(const QString& text)
{
    try {
        make_folder(QFileInfo(VT61T::error_file()).path());
        write_file(VT61T::error_file(), text.toUtf8());
    } catch (const Failure& failure) {
        qWarning("%s", failure.what());
    }
}

} // namespace

/// One logger on the open adapter.
struct VT61T::Session {
    Session(Adapter& adapter, const RomId& id)
        : memory(adapter, id), chip(memory.family() == Family::DS1921 ? make_ds1921(memory) : make_ds1922(memory))
    {
    }

    QByteArray read_page(int page) { return memory.read_pages(page * page_size, 1); }

    ButtonMemory memory;
    std::unique_ptr<Chip> chip;
};

VT61T::VT61T(QObject* parent) : QObject(parent) {}

VT61T::~VT61T() = default;

QString VT61T::Version()
{
    return zento_version().toString();
}

QString VT61T::Get_TMEX_Version()
{
    return Version() + " (DS9097U, DS9490R)";
}

float VT61T::Convert_to_Half_DegC_Resolution(const QString& level)
{
    return float(round_half_even(parse_number(level).value_or(leading_number(level)) * 2) / 2);
}

QString VT61T::engineering_password()
{
    return built_in_key("ONEWIRE", "ENGINEERING_PASSWORD");
}

QString VT61T::error_file()
{
    return program_folder() + "/1wire/error.txt";
}

void VT61T::set_port(int adapter, int port)
{
    if (adapter != adapter_kind_ || port != port_)
        ClosePort();
    adapter_kind_ = adapter;
    port_ = port;
}

DeviceStatus VT61T::ClosePort()
{
    // A command waits in the event loop, from where this can be called.
    if (busy_)
        close_when_done_ = true;
    else
        adapter_.reset();
    return DeviceStatus::success(DS_OK);
}

Adapter& VT61T::adapter()
{
    if (adapter_)
        return *adapter_;

    if (adapter_kind_ == DS9097U)
        adapter_ = std::make_unique<SerialAdapter>(com_port_device(port_));
    else if (adapter_kind_ == DS9490R)
        adapter_ = std::make_unique<KernelAdapter>();
    else
        throw BusFault{DS_DRIVER_NOT_FOUND, "Hardware driver not found"};
    return *adapter_;
}

DeviceStatus VT61T::attempt(const std::function<void()>& operation)
{
    if (std::exchange(busy_, true)) {
        // The running command's own outcome stays as it is, and so it has no reason of its own yet.
        write_error_file("Another command is still waiting for the logger");
        return DeviceStatus::fault(DS_BUSY);
    }
    const auto done = qScopeGuard([this] {
        busy_ = false;
        if (std::exchange(close_when_done_, false))
            ClosePort();
    });

    try {
        error_code_ = DS_OK;
        operation();
    } catch (const BusFault& fault) {
        error_code_ = fault.code;
        write_error_file(fault.text);
        return DeviceStatus::fault(fault.code, fault.text);
    }
    return DeviceStatus::success(DS_OK);
}

DeviceStatus VT61T::with_logger(const std::function<void(Session&)>& operation)
{
    return attempt([&] {
        if (!is_supported())
            throw BusFault{DS_INVALID_SESSION, "Invalid Session"};
        Session logger(adapter(), rom_);
        operation(logger);
    });
}

QByteArray VT61T::find_logger(const QByteArray& preferred)
{
    Adapter& bus = adapter();
    QList<RomId> devices;
    with_retries([&] { devices = bus.search(); });
    if (devices.contains(preferred))
        return preferred;
    if (const auto logger = std::ranges::find_if(devices, is_logger); logger != devices.end())
        return *logger;

    // Adapters carry an identification chip of their own.
    const auto is_adapter_id = [](const RomId& id) { return id[0] == '\x09' || id[0] == '\x81'; };
    if (std::ranges::all_of(devices, is_adapter_id))
        throw BusFault{DS_NO_LOGGER, "No logger is on the reader"};
    throw BusFault{DS_UNSUPPORTED_LOGGER, "Unsupported logger type connected"};
}

bool VT61T::is_supported() const
{
    return type_ == DS1921G_F5 || type_ == DS1922L_F5 || type_ == DS1922T_F5 || type_ == DS1922E_F5 ||
           type_ == DS1922F_F5 || (type_ == DS1923 && AllowDS1923);
}

DeviceStatus VT61T::adapter_state()
{
    return attempt([this] { find_logger(rom_); });
}

DeviceStatus VT61T::GetStatus()
{
    return attempt([this] {
        type_ = UNKNOWN;
        status_ = {};
        rom_ = find_logger(std::exchange(rom_, {}));
        const Session logger(adapter(), rom_);
        const BUTTON_TYPES type = logger.chip->read_type();
        const ButtonStatus status = logger.chip->read_status();
        type_ = type;
        if (!is_supported())
            throw BusFault{DS_UNSUPPORTED_LOGGER, "Unsupported logger type connected"};
        status_ = status;
    });
}

QString VT61T::romID() const
{
    // As it is engraved on the can: the CRC first, the family code last.
    QByteArray engraved = rom_;
    std::reverse(engraved.begin(), engraved.end());
    return QString::fromLatin1(engraved.toHex().toUpper());
}

void VT61T::confirm(Session& logger, bool ButtonStatus::*flag, bool expected, const char* failure)
{
    status_ = logger.chip->read_status();
    if (status_.*flag != expected)
        throw BusFault{DS_COMMAND_FAILED, failure};
}

DeviceStatus VT61T::StopMission()
{
    return with_logger([this](Session& logger) {
        // A logger that is taking a reading ignores the command.
        with_retries([&] {
            logger.chip->stop();
            confirm(logger, &ButtonStatus::mission_runs, false, "The logger did not stop");
        });
    });
}

DeviceStatus VT61T::Clear()
{
    return with_logger([this](Session& logger) {
        confirm(logger, &ButtonStatus::mission_runs, false, "The logger is still logging");
        logger.chip->clear();
        confirm(logger, &ButtonStatus::memory_cleared, true, "The logger's memory was not cleared");
    });
}

DeviceStatus VT61T::Mission()
{
    return with_logger([this](Session& logger) {
        if (!logger.chip->accepts_sample_rate(next_mission.SampleRate))
            throw Failure(invalid_property, "VT61T", "Invalid Sample Rate");
        confirm(logger, &ButtonStatus::memory_cleared, true, "The logger's memory was not cleared");

        // Before the start, so that a failure never leaves a logger running that is reported as not started.
        for (int page = READER_LOG_PAGE_1; page <= READER_LOG_PAGE_6; ++page)
            logger.memory.write(page * page_size, QByteArray(page_size, '\0'));

        try {
            logger.chip->start(next_mission);
        } catch (const BusFault&) {
            // Perhaps only the logger's confirmation was lost.
            if (!logger.chip->read_status().mission_runs)
                throw;
        }
        confirm(logger, &ButtonStatus::mission_runs, true, "The logger did not start");
    });
}

DeviceStatus VT61T::download(ButtonLog& log)
{
    log = {};
    return with_logger([&](Session& logger) {
        BUTTON_CAL calibration;
        decode_calibration(logger.read_page(ZYNTRA_CAL), calibration);
        log = download_log(*logger.chip, logger.memory, calibration, status_, [this](int pages_read, int page_count) {
            emit UpgradeProgressBar(page_count, 0, pages_read);
        });
    });
}

DeviceStatus VT61T::ReadSRAM(int page, QByteArray& data)
{
    data.clear();
    const DeviceStatus result = with_logger([&](Session& logger) {
        if (page < DEVICE_TYPE_PAGE || page > REGISTER_PAGE)
            throw BusFault{DS_PAGE_REFUSED, QString("There is no page %1").arg(page)};
        data = logger.read_page(page);
    });
    return result ? result : DeviceStatus::fault(DS_PAGE_READ_FAILED, result.reason).caused_by(result.code);
}

DeviceStatus VT61T::Write_SRAM_Page(const QString& PASSWORD, int Page, const QByteArray& data)
{
    check_password(PASSWORD);
    return with_logger([&](Session& logger) {
        if (!is_writable(Page) || data.size() != page_size)
            throw BusFault{DS_PAGE_REFUSED, QString("Page %1 may not be written").arg(Page)};
        logger.memory.write(Page * page_size, data);
    });
}

DeviceStatus VT61T::read_calibration(BUTTON_CAL& calibration, CalibrationPage& found)
{
    return with_logger([&](Session& logger) { found = decode_calibration(logger.read_page(ZYNTRA_CAL), calibration); });
}

DeviceStatus VT61T::Write_Button_Calibration(const QString& PASSWORD, const BUTTON_CAL& nCal)
{
    check_password(PASSWORD);
    return with_logger([&](Session& logger) {
        const BUTTON_CAL wanted = within_limits(nCal);
        BUTTON_CAL present;
        if (decode_calibration(logger.read_page(ZYNTRA_CAL), present) != CalibrationPage::Foreign)
            logger.memory.write(ZYNTRA_CAL * page_size, encode_calibration(wanted));
        else if (!wanted.changes_nothing())
            throw BusFault{DS_PAGE_REFUSED, "The calibration page holds data that Zento did not write"};
    });
}

} // namespace zento::onewire
