#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace zento::vt9000 {

/// The trace of the control's traffic in "VT9000_debug.txt", for service staff. It is on while the user setting
/// `[VT9000ActiveX] DebugToFile` was "1" at its creation, and it never makes an operation fail.
class DebugLog {
public:
    DebugLog();

    void Write_Debug_Line(const QString& text) const;
    void write_rule() const;
    /// One line per field: the prefix, the field's label and its value.
    void write_fields(const QString& prefix, std::initializer_list<std::pair<const char*, QVariant>> fields) const;

private:
    QString path_; ///< empty while the log is off
};

inline QString debug_text(bool value)
{
    return value ? "True" : "False";
}

} // namespace zento::vt9000
