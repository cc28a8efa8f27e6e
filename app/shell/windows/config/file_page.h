#pragma once

#include "app/shell/windows/config/config_page.h"

class QGroupBox;
class QPushButton;

namespace zento {

class FolderList;

/// The folder of the tag files, and how far back the record browser looks.
class FilePage : public ConfigPage {
    Q_OBJECT

public:
    FilePage();

    void load_captions() override;
    bool validate() override;
    void store(SOFTWARE_SETTINGS& settings) const override;

signals:
    void archive_requested();

private:
    void build_layout();
    void show_stored_folder();
    void refuse_reserved_folder(const QString& path);

    QGroupBox* fraFolder;
    FolderList* folders_;
    QPushButton* cmdSet_Default_Logger_Location;
    QPushButton* cmdOpenFolder;
    QPushButton* cmdArchive;
    QGroupBox* fraDefault_Filter_Period;
    QComboBox* cboDefaultFilePeriod;
};

} // namespace zento
