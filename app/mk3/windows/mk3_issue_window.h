#pragma once

#include "app/core/command_status.h"
#include "app/issuing/windows/issue_window_base.h"
#include "app/loggers/mk3_tag_logger.h"

namespace zento {

class GeneralPage;
class frmRead_Tag;
class ManifestLines;
class Mk3AlarmPage;
class Mk3StartPage;

/// Sets up and starts a new mission of the VT45x Mk3 tag that has just been read.
class frmIssueVT45xMk3Tag : public IssueWindow {
    Q_OBJECT

public:
    explicit frmIssueVT45xMk3Tag(const VT45xMk3TagClass& tag);

    Mission mission() const override;
    void update_captions() override;

protected:
    void on_load() override;
    bool check_mission() override;
    QString summary(const Mission& mission) const override;
    void issue(const Mission& mission, IssueProgress& progress) override;
    UnsavedReadings unsaved_readings() const override;
    bool download_for_save() override;
    std::optional<QString> passcode_key() const override;

private:
    void fill_general_page(const Mission& last);
    void add_calibration_due();
    QWidget* manifest_page(const LoggerOnReader& logger);

    VT45xMk3TagClass tag_;
    Mk3AlarmPage* alarms_;
    Mk3StartPage* start_;
    ManifestLines* manifest_;
};

/// Reads the Mk3 tag on the reader and opens its issue window; the status says why not.
TAG_COMMAND_STATUS open_mk3_issue_window(frmRead_Tag& window);

} // namespace zento
