#pragma once

#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>

namespace zento {

/// How a command to a logger ended, from the driver that sent it up to the window that tells it.
///
/// A driver gives its own code (the values of its error enum) and its plain account of the check that failed, which is
/// for the log. The family that knows the code words it for the user, and so do the flows for their own refusals.
/// Success is the status's own test, never a comparison with a code: the drivers' success values differ.
struct DeviceStatus {
    QString error_text; ///< What went wrong, in the user's words; empty on success and until a fault is worded.
    int code = 0;       ///< The driver's own code, shown in brackets.
    QString reason;     ///< The driver's account of the failed check, for the log only.
    bool failed = false;
    /// Where `code` names a kind of failure that a driver's call gives whatever went wrong, the driver's code of the
    /// fault that caused it; else 0.
    int cause = 0;

    bool ok() const { return !failed && error_text.isEmpty(); }
    explicit operator bool() const { return ok(); }

    static DeviceStatus success(int code = 0) { return {{}, code, {}, false, 0}; }
    /// A driver's failure: its code, and why in the words of its debug log.
    static DeviceStatus fault(int code, QString reason = {}) { return {{}, code, std::move(reason), true, 0}; }
    /// A failure in the user's words, with the driver's code where one was given.
    static DeviceStatus failure(QString text, int code = 0) { return {std::move(text), code, {}, true, 0}; }

    /// This failure, which the fault with the code `fault_code` caused.
    DeviceStatus caused_by(int fault_code) const
    {
        DeviceStatus status = *this;
        status.cause = fault_code;
        return status;
    }

    /// This failure in the user's words; a success stays one.
    DeviceStatus worded(QString text) const
    {
        if (ok())
            return *this;
        DeviceStatus status = *this;
        status.error_text = std::move(text);
        return status;
    }
};

/// What an operation got, or the status that says why it got nothing. It holds a value exactly when its status is a
/// success, so the result and its status never disagree: an operation that succeeded returns its value.
template <class Value>
struct CommandResult {
    std::optional<Value> value;
    DeviceStatus status;

    // Implicit both, so that an operation returns either its value or its failure as it stands.
    CommandResult(Value got) : value(std::move(got)) {}
    /// A success without a value is a fault of the caller's, refused here rather than told as a failure without words.
    CommandResult(DeviceStatus failure) : status(std::move(failure))
    {
        if (status.ok())
            throw std::logic_error("a result built from a success holds no value");
    }

    explicit operator bool() const { return status.ok(); }
    Value& operator*() { return *value; }
    const Value& operator*() const { return *value; }
    Value* operator->() { return &*value; }
    const Value* operator->() const { return &*value; }
};

} // namespace zento
