#pragma once

#include "platform/dates.h"
#include "sim/serial_device.h"
#include "sim/vt9000/recorder.h"

#include <optional>

namespace zento::sim {

struct Vt9000Frame {
    int code = 0;
    QByteArray data;
};

/// What a VT9000 is built with and remembers, apart from its mission. Change any of it at any time.
struct Vt9000Unit {
    QByteArray identity = "VT9104";
    bool dumps_by_address = true; ///< or else it can only stream its log
    bool battery_low = false;
    bool bad_calibration = false;
    bool inputs_1_2_fitted = true;
    bool inputs_3_4_fitted = true;
    bool display_fitted = true;
    DayNumber battery_date = 0;
    DayNumber first_use = 0;
    /// Until it is set, any is accepted; the next start then sets it.
    std::optional<std::uint32_t> passcode;
    QByteArray engineering_password = "9000";
    QByteArray user_manifest = QByteArray(256, '\xFF');
    QByteArray owner_manifest = QByteArray(256, '\xFF');
    QByteArray user_calibration;
    QByteArray factory_calibration;
    QByteArray program = QByteArray(0x10000, '\xFF');
};

/// A VT9000 logger on USB, as it comes from the factory. It enters itself in ports.ini.
class Vt9000Logger : public SerialDevice {
public:
    static constexpr int log_memory_start = 0x800;

    /// The firmware revision decides which commands it knows and how long some blocks are.
    explicit Vt9000Logger(QString serial = "QM100001", int revision = 24);

    const QString& serial() const { return serial_; }

    Vt9000Unit unit;
    /// Up to date as of the last request.
    Vt9000Recorder recorder;
    /// Every valid request so far.
    std::vector<Vt9000Frame> requests;
    /// Sees each reply before it is framed, and may change it.
    std::function<void(const Vt9000Frame& request, Vt9000Frame& reply)> tamper;

    /// As if it had been issued so long ago that it has just taken the last of so many readings.
    void run_mission(const Vt9000Mission& mission, int readings);
    void set_calibration_date(DayNumber date);
    void set_manifests(const QString& user, const QString& owner);
    std::vector<int> request_codes() const;

protected:
    void receive(const QByteArray& bytes) override;

private:
    std::uint32_t clock() const;
    Vt9000Frame answer(const Vt9000Frame& request);
    std::optional<QByteArray> block_to_read(int code) const;
    QByteArray system_block() const;
    Vt9000Frame store(QByteArray& block, const QByteArray& data);
    Vt9000Frame store_mission(QByteArray& block, const QByteArray& data);
    Vt9000Frame start(const QByteArray& data);
    Vt9000Frame stop(const QByteArray& data);
    Vt9000Frame change_mode(const QByteArray& data);
    Vt9000Frame service(const Vt9000Frame& request);
    Vt9000Frame dump_range(const QByteArray& data) const;
    Vt9000Frame stream(int code);
    Vt9000Frame boot_loader(const Vt9000Frame& request);
    Vt9000Recorder::State unused_state() const;

    QString serial_;
    int revision_;
    QByteArray received_;
    qint64 clock_offset_ = 0;
    std::optional<qsizetype> stream_position_;
    bool in_boot_loader_ = false;
};

} // namespace zento::sim
