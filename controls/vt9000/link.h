#pragma once

#include "controls/vt9000/debug_log.h"
#include "controls/vt9000/frame.h"
#include "controls/vt9000/link_settings.h"
#include "platform/clock.h"

#include <functional>
#include <memory>

namespace zento {
class SerialLink;
}

namespace zento::vt9000 {

/// `Quick` allows a reply a quarter of the usual time; `Slow` is for the boot loader.
enum class Pace { Normal, Quick, Slow };

struct ExchangeOptions {
    Pace pace = Pace::Normal;
    int attempts = 2;
    bool report_bad_crc = false; ///< or else wait on for a good frame
};

/// A frame always carries data, so a request that needs none sends one zero.
inline QByteArray no_data()
{
    return QByteArray(1, '\0');
}

/// The connection to one logger at a time, and the exchange of frames over it.
class Link {
public:
    /// `on_bad_crc` is called once for each rejected frame.
    explicit Link(std::function<void()> on_bad_crc);
    ~Link();

    FT_BaudRate baud_rate = BAUD_76800;
    FT_Flow_Control flow_control = FT_FLOW_NONE;
    std::chrono::milliseconds read_timeout{300};
    std::chrono::milliseconds write_timeout{300};
    float message_timeout_s = default_message_timeout;
    bool stop_requested = false;
    int retry_count = 0;
    const DebugLog debug;

    DeviceStatus Open_Device(const QString& serial);
    void Close_Device();
    bool is_open() const;
    /// Tells one opening from another in the debug log.
    QString handle_text() const;

    /// One request and its reply, on the open logger.
    Reply Send_Command(VT9000_COMMANDS command, QByteArray payload, ExchangeOptions options = {});

    /// Opens the logger, exchanges one request and its reply, and closes it.
    Reply transact(const QString& serial, VT9000_COMMANDS command, const QByteArray& payload, Pace pace = Pace::Normal);
    /// A transaction without data, whose reply must hold `size` bytes.
    Reply read(const QString& serial, VT9000_COMMANDS command, int size, Pace pace = Pace::Normal);
    /// A transaction that the logger must acknowledge.
    DeviceStatus write(const QString& serial, VT9000_COMMANDS command, const QByteArray& payload,
                       Pace pace = Pace::Normal);

    /// Notes in the debug log why a command fails, and gives its code with that reason.
    DeviceStatus fail(FT_ERRORS code, const QString& reason) const;
    /// The failure of the exchange, or else the logger's refusal, which is noted in the debug log; a success for
    /// every other reply.
    DeviceStatus refusal(const Reply& reply) const;

    void pause(Clock::Duration length);
    /// Waits until what the logger may still be sending has arrived, so that the next request can discard it.
    void await_stragglers();

    /// Runs code of the host: an event handler, or the event loop. Commands that it starts are refused.
    void call_host(const std::function<void()>& code);
    bool is_in_host() const { return in_host_; }

private:
    DeviceStatus open_once(const QString& serial);
    Reply attempt(const QByteArray& frame, ExchangeOptions options, bool last);
    Reply receive(Clock::Duration timeout, bool report_bad_crc);

    std::function<void()> on_bad_crc_;
    std::unique_ptr<SerialLink> port_;
    unsigned openings_ = 0;
    bool in_host_ = false;
    int rejected_frames_ = 0; ///< in the running exchange
};

/// Closes the logger at the end of a command. A refused, nested command leaves the running one's logger alone.
class CloseGuard {
public:
    explicit CloseGuard(Link& link) : link_(link), close_(!link.is_in_host()) {}
    ~CloseGuard()
    {
        if (close_)
            link_.Close_Device();
    }
    Q_DISABLE_COPY_MOVE(CloseGuard)

    void leave_open() { close_ = false; }

private:
    Link& link_;
    bool close_;
};

} // namespace zento::vt9000
