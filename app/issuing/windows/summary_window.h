#pragma once

#include "app/core/windows/form.h"

#include <chrono>

class QPushButton;

namespace zento {

/// Asks the user to accept a mission. Left alone for 30 seconds, it cancels itself.
class frmIssue_Summary : public DialogForm {
    Q_OBJECT

public:
    explicit frmIssue_Summary(const QString& summary);

protected:
    void on_load() override;

private:
    void tick(std::chrono::microseconds deadline);

    QPushButton* cmdOk;
};

} // namespace zento
