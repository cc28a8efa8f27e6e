#pragma once

#include "app/shell/windows/config/config_page.h"

class QFileSystemModel;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace zento {

/// The folder of the tag files, and how far back the record browser looks.
class FilePage : public ConfigPage {
    Q_OBJECT

public:
    FilePage();

    void load_captions() override;
    bool validate() override;
    void store(SOFTWARE_SETTINGS& settings) const override;

    /// Makes `path` the chosen folder, unless that is not allowed.
    void choose_folder(const QString& path);

signals:
    void archive_requested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build_layout();
    void set_up_folder_list();
    void show_stored_folder();
    void show_folder(const QString& path);
    void choose_drive();

    QString folder_;
    QFileSystemModel* folders_;
    QGroupBox* fraFolder;
    QComboBox* Drive1;
    QTreeView* Dir1;
    QLineEdit* txtFolder;
    QPushButton* cmdSet_Default_Logger_Location;
    QPushButton* cmdOpenFolder;
    QPushButton* cmdArchive;
    QGroupBox* fraDefault_Filter_Period;
    QComboBox* cboDefaultFilePeriod;
};

} // namespace zento
