#pragma once

#include "app/core/windows/form.h"
#include "app/store/probe.h"

class QAbstractItemModel;
class QComboBox;
class QDateEdit;
class QPushButton;

namespace zento {

class DownloadGrid;
class FolderList;

/// "Open Record": lists the downloads in a folder's tag files, and opens those that the user marks.
class frmOpen_tag_file : public ChildForm {
    Q_OBJECT

public:
    frmOpen_tag_file();

    /// The grid's texts and headings.
    const QAbstractItemModel& file_list() const;

protected:
    void on_load() override;
    void on_unload() override;

private:
    QWidget* build_filter();
    QWidget* build_location();
    QWidget* build_help();
    QLayout* build_buttons();
    void Add_Model_Filter_Entry(const QString& name, FileFamily family);

    void show_logger_folder();
    void restore_family();
    void apply_filter();
    void Fill_File_Grid();
    Listing scan(const ListingFilter& filter);

    void open_marked_rows();
    bool open_all(const std::vector<ListedDownload>& downloads);
    void show_opened(bool several);
    void enable_buttons(bool enabled);

    QComboBox* cmbShow_Files;
    QDateEdit* datStart;
    QDateEdit* datStop;
    DownloadGrid* grid_;
    FolderList* folders_;
    QPushButton* cmdOpenFiles;
    QPushButton* cmdExit_From;
    /// The model filter in force; 1 is all models.
    int show_files_family = 0;
};

} // namespace zento
