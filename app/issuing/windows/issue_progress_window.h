#pragma once

#include "app/core/windows/form.h"
#include "app/issuing/windows/mission_questions.h"

class QPlainTextEdit;
class QProgressBar;

namespace zento {

/// Shows a line for each step of an issue sequence, and a bar.
class frmIssue_Progress : public ChildForm, public AskingIssueProgress {
    Q_OBJECT

public:
    frmIssue_Progress();

    void print(const QString& line) override;
    void advance(int percent) override;
    void complete() override;
    void withdraw() override;
    QString ask_owner_manifest(int length) override;

protected:
    void on_load() override;

private:
    QPlainTextEdit* lines_;
    QProgressBar* prgIssue_ProgressBar;
};

} // namespace zento
