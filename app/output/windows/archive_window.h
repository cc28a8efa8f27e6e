#pragma once

#include "app/core/windows/form.h"
#include "app/output/archive.h"

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

namespace zento {

/// Moves the tag files that the user checks into the archive folder.
class frmBasicArchive : public DialogForm {
public:
    enum Rule { AllFiles, NotModifiedSince, NoFiles };

    frmBasicArchive();

    const std::array<QRadioButton*, 3> optArchive; ///< by `Rule`
    QLineEdit* const txtModifiedData;
    QPushButton* const cmdRefresh;
    QLabel* const lblNoFileinLoggerFiles;
    QLabel* const lblFilesSelectedCount;
    QTreeWidget* const file_list;
    QPushButton* const cmdArchive;
    QPushButton* const cmdClose;

private:
    void lay_out();
    void show_file_count();
    void Init_File_List_View();
    void Apply_Archive_Selection();
    QStringList checked_files() const;
    void show_checked_count();
    void reset_date();
    bool usable_date() const;
    void validate_date();
    bool prepare_archive_folder() const;
    void archive();

    QString folder_;
    std::vector<TagFileEntry> files_; ///< one for each row of the list
};

} // namespace zento
