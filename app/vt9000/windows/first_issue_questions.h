#pragma once

#include "app/vt9000/first_issue.h"

namespace zento {

/// The confirmed name, or the text for "not set" when the user wants to give none.
QString ask_owner_name();

/// `program_passcode`, or another one that the user has typed twice.
int choose_passcode(int program_passcode);

/// The questions of a first issue, put in boxes.
class AskedFirstIssueQuestions : public FirstIssueQuestions {
public:
    QString owner_name() override { return ask_owner_name(); }
    int passcode(int program_passcode) override { return choose_passcode(program_passcode); }
};

} // namespace zento
