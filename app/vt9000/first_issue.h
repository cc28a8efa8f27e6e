#pragma once

#include <QString>

/// What the user is asked when a VT9000 is issued for the first time.
namespace zento {

/// The confirmed name, or the text for "not set" when the user wants to give none.
QString ask_owner_name();

/// `program_passcode`, or another one that the user has typed twice.
int choose_passcode(int program_passcode);

/// Keeps the pass-code, protected, among the user's settings. It is only a record: no logger is sent it.
void record_chosen_passcode(int passcode);

} // namespace zento
