/*
 * Lets the user choose the folder for logger files and the default file period, and hands both
 * over in store(). The folder list is steered from several sides: the stored folder at the start,
 * the default folder on request or when a drive is not ready, and the stored folder again after a
 * reserved one was entered. validate() makes the last checks and has to pass before store() is
 * called, since store() tests nothing itself. Archiving is merely passed on as a signal.
 */
#include "app/shell/windows/config/file_page.h"
#include "app/core/windows/text_viewer.h"

#include "app/core/folder_helpers.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/folder_list.h"
#include "app/core/windows/named_widget.h"
#include "app/shell/windows/config/config_captions.h"
#include "app/shell/work_folders.h"
#include "platform/folders.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zento {
namespace {

constexpr int path_not_allowed_text = 252;
constexpr int drive_not_ready_text = 253;
constexpr int no_such_path_text = 254;
constexpr int check_settings_text = 255;

} // namespace

FilePage::FilePage()
    : fraFolder(new QGroupBox), folders_(new FolderList),
      cmdSet_Default_Logger_Location(named<QPushButton>("cmdSet_Default_Logger_Location")),
      cmdOpenFolder(named<QPushButton>("cmdOpenFolder")), cmdArchive(named<QPushButton>("cmdArchive")),
      fraDefault_Filter_Period(new QGroupBox), cboDefaultFilePeriod(named<QComboBox>("cboDefaultFilePeriod"))
{
    build_layout();
    // Comes before the connections, so a path set here does not run refuse_reserved_folder().
    show_stored_folder();

    connect(folders_, &FolderList::path_changed, this, &FilePage::refuse_reserved_folder);
    connect(folders_, &FolderList::drive_not_ready, this, [this] {
        show_warning(resource_text(drive_not_ready_text));
        folders_->set_path(default_logger_file_folder());
    });
    connect(cmdSet_Default_Logger_Location, &QPushButton::clicked, this,
            [this] { folders_->set_path(default_logger_file_folder()); });
    connect(cmdOpenFolder, &QPushButton::clicked, this, [this] { show_folder(folders_->path()); });
    connect(cmdArchive, &QPushButton::clicked, this, &FilePage::archive_requested);
}

void FilePage::build_layout()
{
    cmdOpenFolder->setIcon(QIcon(":/icons/folder.svg"));
    cmdSet_Default_Logger_Location->setIcon(QIcon(":/icons/refresh.svg"));
    cmdArchive->setIcon(QIcon(":/icons/export.svg"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdSet_Default_Logger_Location);
    buttons->addWidget(cmdOpenFolder);
    buttons->addWidget(cmdArchive);
    buttons->addStretch();

    auto* folder = new QHBoxLayout(fraFolder);
    folder->addWidget(folders_, 1);
    folder->addLayout(buttons);

    auto* period = new QHBoxLayout(fraDefault_Filter_Period);
    period->addWidget(cboDefaultFilePeriod, 1);
    // With stretches of 1 and 2, the combo box gets about a third of the width.
    period->addStretch(2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraFolder, 1);
    layout->addWidget(fraDefault_Filter_Period);
}

void FilePage::show_stored_folder()
{
    // A reference to the setting itself, so a folder that cannot be entered is replaced in
    // Software_Settings as well as in the list. The warning is built before that because it quotes
    // the old path.
    QString& stored = Software_Settings.logger_file_folder;
    if (!FolderList::can_enter(stored)) {
        show_warning(resource_text(no_such_path_text) + "\n\n" + stored + "\n\n" + message_text("PATH_RESET") +
                     default_logger_file_folder() + "\n\n" + resource_text(check_settings_text));
        stored = default_logger_file_folder();
    }
    folders_->set_path(stored);
}

void FilePage::refuse_reserved_folder(const QString& path)
{
    // Windows ignores case in paths, so the comparison does too.
    if (path.compare(program_folder() + "/HS", Qt::CaseInsensitive) != 0)
        return;
    // Goes back to the stored folder, which need not be the one shown just before.
    folders_->set_path(Software_Settings.logger_file_folder);
    show_warning(resource_text(path_not_allowed_text));
}

void FilePage::load_captions()
{
    fraFolder->setTitle(language_text("ZYNTRA_CONFIG", "LOGGER_FILE_FOLDER"));
    fraDefault_Filter_Period->setTitle(language_text("ZYNTRA_CONFIG", "DEFAULT_FILE_PERIOD"));
    cmdSet_Default_Logger_Location->setText(resource_text(config_caption::default_folder) +
                                            QFileInfo(default_logger_file_folder()).fileName());
    cmdOpenFolder->setText(language_text("ZYNTRA_CONFIG", "OPEN_PATH"));
    cmdArchive->setText(language_text("BASIC_ARCHIVE", "ARCHIVE_FILES"));

    // Read before clear() empties the box. On the first call there is no entry yet, so the value
    // is invalid and the stored period is used. Later calls keep the choice made in the box: with
    // 6 chosen and 12 stored, it is 6 that gets selected again.
    const QVariant chosen = cboDefaultFilePeriod->currentData();
    cboDefaultFilePeriod->clear();
    for (const int months : {1, 2, 3, 6, 9, 12, 18, 24, 36, 48, 60, 120}) {
        const QString unit = language_text("ZYNTRA_CONFIG", months == 1 ? "MONTH" : "MONTHS");
        cboDefaultFilePeriod->addItem(QString::number(months) + ' ' + unit, months);
    }
    select_value_or_last(*cboDefaultFilePeriod,
                         chosen.isValid() ? chosen.toInt() : Software_Settings.default_file_period);
}

bool FilePage::validate()
{
    // QDir compares folders rather than texts, so another spelling of the same path, such as one
    // with a trailing slash, is caught too.
    if (QDir(folders_->path()) == QDir(scratch_folder())) {
        show_warning(resource_text(path_not_allowed_text));
        return false;
    }
    // Either refusal warns before it returns false, so the caller need not explain it again.
    const bool writable = Test_Folder_Write_Access(folders_->path());
    if (!writable)
        show_warning(message_text("NO_WRITE_ACCESS"));
    return writable;
}

void FilePage::store(SOFTWARE_SETTINGS& settings) const
{
    settings.logger_file_folder = folders_->path();
    // The entry's data is the bare number of months, free of the translated unit in its text.
    settings.default_file_period = cboDefaultFilePeriod->currentData().toInt();
}

} // namespace zento
