/*
 * Lets the user pick a folder from a drive box above a folder tree and keeps the two in step. Both
 * inputs lead to choose(), which moves the widgets through set_folder() and then emits
 * folder_chosen(); a drive that cannot be entered puts the box back instead. folder_ is the one
 * record of the choice, and comparing with it keeps the widgets' own signals from going round in
 * circles.
 */
#include "app/core/windows/folder_chooser.h"

#include "app/core/windows/named_widget.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFileSystemModel>
#include <QStorageInfo>
#include <QTreeView>

#include <algorithm>

namespace zento {
namespace {

constexpr int indentation = 12;

/// Disks and network shares, without the system's many virtual file systems and package images.
QStringList drives()
{
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Devices such as /dev/sda1 or //server/share have a slash in their name, tmpfs and proc
        // have none. Package images sit on loop devices with a slash, so their file system type
        // rules them out.
        const bool has_storage = volume.device().contains('/') && volume.fileSystemType() != "squashfs";
        if (has_storage && QFileInfo(volume.rootPath()).isDir())
            roots.append(volume.rootPath());
    }
    // Mount paths begin with the root's slash, so the root comes first and set_folder() can fall
    // back on entry 0.
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

} // namespace

FolderChooser::FolderChooser(bool with_hidden_folders)
    : folders_(new QFileSystemModel(this)), Drive1(named<QComboBox>("Drive1")), Dir1(named<QTreeView>("Dir1"))
{
    Drive1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Drive1->addItems(drives());

    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | (with_hidden_folders ? QDir::Hidden : QDir::Filters()));
    folders_->setRootPath(QDir::rootPath());
    Dir1->setModel(folders_);
    Dir1->setHeaderHidden(true);
    Dir1->setIndentation(indentation);
    for (int column = 1; column < folders_->columnCount(); ++column)
        Dir1->hideColumn(column);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(Drive1);
    layout->addWidget(Dir1);

    connect(Drive1, &QComboBox::activated, this, &FolderChooser::choose_drive);
    // setModel() gives the tree a new selection model, so this connection has to come after it.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { choose(folders_->filePath(current)); });
    // The folders above the chosen one are read in the background, and push it out of sight.
    connect(folders_, &QFileSystemModel::layoutChanged, this, &FolderChooser::scroll_to_folder, Qt::QueuedConnection);
}

bool FolderChooser::can_enter(const QString& path)
{
    const QFileInfo folder(path);
    return folder.isAbsolute() && folder.isDir() && folder.isExecutable();
}

void FolderChooser::set_folder(const QString& path)
{
    // Set before the tree moves: the tree's currentChanged then calls choose() with this same
    // path, which returns without a signal.
    folder_ = QDir::cleanPath(path);
    Drive1->setCurrentIndex(std::max(0, Drive1->findText(QStorageInfo(folder_).rootPath())));
    if (const QModelIndex index = folders_->index(folder_); index.isValid())
        Dir1->setCurrentIndex(index);
}

void FolderChooser::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    scroll_to_folder();
}

void FolderChooser::choose(const QString& path)
{
    if (path.isEmpty() || path == folder_)
        return;
    set_folder(path);
    emit folder_chosen(folder());
}

void FolderChooser::choose_drive()
{
    const QString root = Drive1->currentText();
    if (can_enter(root)) {
        choose(root);
        return;
    }
    set_folder(folder_);
    emit drive_not_ready(root);
}

void FolderChooser::scroll_to_folder()
{
    // Rows must not jump under the pointer while the user is busy in the tree.
    if (!Dir1->underMouse())
        Dir1->scrollTo(Dir1->currentIndex(), QAbstractItemView::PositionAtCenter);
}

} // namespace zento
