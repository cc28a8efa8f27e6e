#include "app/shell/windows/config/file_page.h"

#include "app/core/folder_helpers.h"
#include "app/core/messages.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/core/windows/named_widget.h"
#include "platform/desktop.h"
#include "platform/folders.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

namespace zento {
namespace {

/// Disks and network shares, without the system's many virtual file systems.
QStringList drives()
{
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const bool has_storage = volume.device().contains('/') && !volume.isReadOnly();
        if (has_storage && QFileInfo(volume.rootPath()).isDir())
            roots.append(volume.rootPath());
    }
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

bool can_enter(const QString& path)
{
    const QFileInfo folder(path);
    return folder.isDir() && folder.isExecutable();
}

} // namespace

FilePage::FilePage()
    : folders_(new QFileSystemModel(this)), fraFolder(new QGroupBox), Drive1(named<QComboBox>("Drive1")),
      Dir1(named<QTreeView>("Dir1")), txtFolder(named<QLineEdit>("txtFolder")),
      cmdSet_Default_Logger_Location(named<QPushButton>("cmdSet_Default_Logger_Location")),
      cmdOpenFolder(named<QPushButton>("cmdOpenFolder")), cmdArchive(named<QPushButton>("cmdArchive")),
      fraDefault_Filter_Period(new QGroupBox), cboDefaultFilePeriod(named<QComboBox>("cboDefaultFilePeriod"))
{
    build_layout();
    set_up_folder_list();
    show_stored_folder();

    connect(Drive1, &QComboBox::activated, this, &FilePage::choose_drive);
    connect(cmdSet_Default_Logger_Location, &QPushButton::clicked, this,
            [this] { show_folder(default_logger_file_folder()); });
    connect(cmdOpenFolder, &QPushButton::clicked, this, [this] { open_folder(folder_); });
    connect(cmdArchive, &QPushButton::clicked, this, &FilePage::archive_requested);
}

void FilePage::build_layout()
{
    txtFolder->setReadOnly(true);
    Drive1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmdOpenFolder->setText("Open Path");
    cmdOpenFolder->setIcon(QIcon(":/icons/folder.svg"));
    cmdSet_Default_Logger_Location->setIcon(QIcon(":/icons/refresh.svg"));
    cmdArchive->setIcon(QIcon(":/icons/export.svg"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdSet_Default_Logger_Location);
    buttons->addWidget(cmdOpenFolder);
    buttons->addWidget(cmdArchive);
    buttons->addStretch();

    auto* folder = new QGridLayout(fraFolder);
    folder->addWidget(Drive1, 0, 0);
    folder->addWidget(Dir1, 1, 0);
    folder->addWidget(txtFolder, 2, 0, 1, 2);
    folder->addLayout(buttons, 0, 1, 2, 1);

    auto* period = new QHBoxLayout(fraDefault_Filter_Period);
    period->addWidget(cboDefaultFilePeriod, 1);
    period->addStretch(2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraFolder, 1);
    layout->addWidget(fraDefault_Filter_Period);
}

void FilePage::set_up_folder_list()
{
    Drive1->addItems(drives());

    folders_->setFilter(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot);
    folders_->setRootPath(QDir::rootPath());
    Dir1->setModel(folders_);
    Dir1->setHeaderHidden(true);
    for (int column = 1; column < folders_->columnCount(); ++column)
        Dir1->hideColumn(column);

    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { choose_folder(folders_->filePath(current)); });
    // The folders above the chosen one are read in the background, and push it out of sight.
    connect(folders_, &QFileSystemModel::layoutChanged, this, [this] {
        if (!Dir1->underMouse())
            Dir1->scrollTo(Dir1->currentIndex(), QAbstractItemView::PositionAtCenter);
    }, Qt::QueuedConnection);
}

void FilePage::showEvent(QShowEvent* event)
{
    ConfigPage::showEvent(event);
    Dir1->scrollTo(Dir1->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void FilePage::show_stored_folder()
{
    QString& stored = Software_Settings.logger_file_folder;
    if (!can_enter(stored)) {
        show_warning(resource_text(254) + "\n\n" + stored + "\n\nPath reset to default folder, " +
                     default_logger_file_folder() + "\n\n" + resource_text(255));
        stored = default_logger_file_folder();
    }
    show_folder(stored);
}

void FilePage::show_folder(const QString& path)
{
    folder_ = QDir::cleanPath(path);
    txtFolder->setText(folder_);
    Drive1->setCurrentIndex(std::max(0, Drive1->findText(QStorageInfo(folder_).rootPath())));
    if (const QModelIndex index = folders_->index(folder_); index.isValid())
        Dir1->setCurrentIndex(index);
}

void FilePage::choose_folder(const QString& path)
{
    if (path.isEmpty() || path == folder_)
        return;
    if (path.compare(program_folder() + "/HS", Qt::CaseInsensitive) != 0) {
        show_folder(path);
        return;
    }
    // The list is still moving its selection.
    QMetaObject::invokeMethod(this, [this] {
        show_folder(Software_Settings.logger_file_folder);
        show_warning(resource_text(252));
    }, Qt::QueuedConnection);
}

void FilePage::choose_drive()
{
    const bool ready = can_enter(Drive1->currentText());
    if (!ready)
        show_warning(resource_text(253));
    show_folder(ready ? Drive1->currentText() : default_logger_file_folder());
}

void FilePage::load_captions()
{
    fraFolder->setTitle(language_text("ZYNTRA_CONFIG", "LOGGER_FILE_FOLDER"));
    fraDefault_Filter_Period->setTitle(language_text("ZYNTRA_CONFIG", "DEFAULT_FILE_PERIOD"));
    cmdSet_Default_Logger_Location->setText(resource_text(1134) + QFileInfo(default_logger_file_folder()).fileName());
    cmdArchive->setText(language_text("BASIC_ARCHIVE", "ARCHIVE_FILES"));

    const QVariant chosen = cboDefaultFilePeriod->currentData();
    cboDefaultFilePeriod->clear();
    for (const int months : {1, 2, 3, 6, 9, 12, 18, 24, 36, 48, 60, 120}) {
        const QString unit = language_text("ZYNTRA_CONFIG", months == 1 ? "MONTH" : "MONTHS");
        cboDefaultFilePeriod->addItem(QString::number(months) + ' ' + unit, months);
    }
    select_value_or_last(*cboDefaultFilePeriod, chosen.isValid() ? chosen.toInt() : Software_Settings.default_file_period);
}

bool FilePage::validate()
{
    const bool writable = Test_Folder_Write_Access(folder_);
    if (!writable)
        show_warning("You do not have write access to the selected drive or folder");
    return writable;
}

void FilePage::store(SOFTWARE_SETTINGS& settings) const
{
    settings.logger_file_folder = folder_;
    settings.default_file_period = cboDefaultFilePeriod->currentData().toInt();
}

} // namespace zento
