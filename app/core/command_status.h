#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace zento {

/// How an operation with a logger ended, for the window that started it to tell. An empty `error_text` is success;
/// otherwise it is the reason in the user's words, and `code` the driver's own code where it gave one. Every operation
/// of reading and issuing returns its status: none is left behind for another to find.
struct TAG_COMMAND_STATUS {
    QString error_text;
    int code = 0;

    bool ok() const { return error_text.isEmpty(); }
    explicit operator bool() const { return ok(); }

    static TAG_COMMAND_STATUS success() { return {}; }
    static TAG_COMMAND_STATUS failure(QString text, int code = 0) { return {std::move(text), code}; }
};

/// What an operation got, or the status that says why it got nothing.
template <class Value>
struct CommandResult {
    std::optional<Value> value;
    TAG_COMMAND_STATUS status;

    // Implicit both, so that an operation returns either its value or its failure as it stands.
    CommandResult(Value got) : value(std::move(got)) {}
    CommandResult(TAG_COMMAND_STATUS failure) : status(std::move(failure)) {}

    explicit operator bool() const { return value.has_value(); }
    Value& operator*() { return *value; }
    const Value& operator*() const { return *value; }
    Value* operator->() { return &*value; }
    const Value* operator->() const { return &*value; }
};

} // namespace zento
