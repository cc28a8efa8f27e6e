#pragma once

#include "app/core/windows/form.h"

class QPushButton;
class QTabWidget;

namespace zento {

class CalibrationIntervalPage;
class ConfigPage;
class DevicePage;
class FilePage;

/// Edits the program-wide settings. Only OK stores them; however the window closes, they are read again from the file.
class frmConfig : public ChildForm {
    Q_OBJECT

public:
    frmConfig();

protected:
    void on_load() override;
    void on_unload() override;

private:
    void add_pages();
    void build_layout();
    QList<ConfigPage*> pages() const;
    void Load_Resource_Captions();
    bool store_settings();
    void confirm();
    void cancel();
    void show_archive();

    QTabWidget* SSTab1;
    QPushButton* cmdOK_Form;
    QPushButton* cmdExit_Form;
    FilePage* file_page_ = nullptr;
    CalibrationIntervalPage* calibration_page_ = nullptr;
    DevicePage* device_page_ = nullptr;
};

} // namespace zento
