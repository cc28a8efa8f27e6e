#pragma once

#include "app/core/windows/form.h"
#include "app/issuing/issue_progress.h"
#include "app/issuing/mission.h"
#include "app/issuing/windows/field_checks.h"
#include "app/store/stored_readings.h"

#include <chrono>
#include <optional>

class QPushButton;
class QTabWidget;
class QTimer;

namespace zento {

class GeneralPage;

/// What the issue windows share: tabs above an Issue and a Cancel button, a caption timer, and the way from the Issue
/// button through the checks and the summary to the sequence. The window closes when that has run.
class IssueWindow : public ChildForm {
    Q_OBJECT

public:
    /// What the fields hold. It is fit to issue once check_mission() has passed.
    virtual Mission mission() const = 0;

    /// The caption timer's work.
    virtual void update_captions() = 0;

    /// A tick of the caption timer: the captions, then the Issue button, which an edit disables until then.
    void tick_captions();

    void Enable_Issue_Buttons(bool enabled);

    /// Checks the fields that the user has been in, as the Issue button does first. False, with the focus back in the
    /// first field that is wrong, when one is.
    bool settle_fields() { return checks_.settle(); }

protected:
    explicit IssueWindow(const QString& name);

    /// Closes the windows that show the logger records and locks the menus. An override calls it first.
    void on_load() override;
    void on_unload() override;

    QTabWidget& tabs() { return *tabSettings; }
    FieldChecks& checks() { return checks_; }

    /// Shows the window, once its tabs are there, and starts the caption timer.
    void begin_editing(std::chrono::milliseconds caption_interval);

    /// Tells the user everything that stands in the way of the issue.
    virtual bool check_mission() = 0;
    virtual QString summary(const Mission& mission) const = 0;
    /// Runs the sequence and tells the user its outcome.
    virtual void issue(const Mission& mission, IssueProgress& progress) = 0;

    /// How many of the readings that the logger holds are in no tag file.
    virtual UnsavedReadings unsaved_readings() const { return {}; }
    /// Downloads the logger without a graph, so that its readings can be saved; false when that failed, which the
    /// user has been told.
    virtual bool download_for_save() { return false; }
    /// The logger among those whose pass-codes are kept; nothing for a family without a pass-code.
    virtual std::optional<QString> passcode_key() const { return std::nullopt; }

    /// The General tab, which every issue window has once it is filled; null before.
    GeneralPage* general_ = nullptr;

private:
    /// Shows that the mission's end could not be worked out.
    void show_end_unknown(const QString& text);
    /// Downloads the logger and saves the download in its tag file; false when that failed, which the user has
    /// been told.
    bool save_readings();
    /// An edit in any field disables the Issue button until the next tick, so that the mission on show is the one
    /// that the captions were worked out for.
    void disable_issue_while_editing();
    void cmdIssue_Tag_Click();
    /// Whether the issue may go on: after readings that no tag file holds have been saved, or the user chose to let
    /// them go, and after the factory pass-code has been accepted in place of one that cannot be read.
    bool may_issue();

    QTabWidget* tabSettings;
    QPushButton* cmdIssue_Tag;
    QPushButton* cmdExit_Form;
    QTimer* tmrCaption_Update;
    FieldChecks checks_{*this};
};

} // namespace zento
