#include "app/core/windows/folder_list.h"

#include "app/core/windows/named_widget.h"
#include "platform/volumes.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace zento {
namespace {

/// A share that answers later than this is taken for one that is not there.
constexpr std::chrono::seconds share_answer_limit{3};

/// Disks and network shares. Only a local disk is asked whether its root can be reached: the window must not wait on
/// a share that may have stopped answering.
QStringList drives()
{
    QStringList roots{QDir::rootPath()};
    for (const Volume& volume : mounted_volumes()) {
        if (volume.may_hang || QFileInfo(volume.root).isDir())
            roots.append(volume.root);
    }
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

bool is_enterable(const QString& path)
{
    const QFileInfo folder(path);
    return folder.isDir() && folder.isExecutable();
}

/// The desktop's icon theme may be absent.
class FolderModel : public QFileSystemModel {
public:
    using QFileSystemModel::QFileSystemModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DecorationRole ? icon_ : QFileSystemModel::data(index, role);
    }

private:
    QIcon icon_{":/icons/folder.svg"};
};

} // namespace

FolderList::FolderList(QWidget* parent)
    : QWidget(parent), folders_(new FolderModel(this)), Drive1(named<QComboBox>("Drive1")),
      Dir1(named<QTreeView>("Dir1")), txtFolder(new QLineEdit)
{
    Drive1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Drive1->addItems(drives());
    txtFolder->setReadOnly(true);

    Show_Hidden_Folders(false);
    folders_->setRootPath(QDir::rootPath());
    Dir1->setModel(folders_);
    Dir1->setHeaderHidden(true);
    Dir1->setIndentation(14);
    for (int column = 1; column < folders_->columnCount(); ++column)
        Dir1->hideColumn(column);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(Drive1);
    layout->addWidget(Dir1);
    layout->addWidget(txtFolder);

    connect(Drive1, &QComboBox::activated, this, &FolderList::choose_drive);
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid() && folders_->filePath(current) != path_) {
            choose(folders_->filePath(current));
            following_path_ = false;
        }
    });
    // Folders are read in the background, and those above the chosen one push it out of sight.
    connect(folders_, &QFileSystemModel::layoutChanged, this, &FolderList::scroll_to_path, Qt::QueuedConnection);
    connect(Dir1, &QTreeView::expanded, this, [this](const QModelIndex& folder) {
        following_path_ = following_path_ && path_.startsWith(folders_->filePath(folder));
    });
}

bool FolderList::can_enter(const QString& path)
{
    if (const std::optional<Volume> volume = volume_of(path); volume && volume->may_hang)
        return answer_within(
                   share_answer_limit, [path] { return is_enterable(path); }, volume->root)
            .value_or(false);
    return is_enterable(path);
}

void FolderList::Show_Hidden_Folders(bool system_too)
{
    // Hidden folders take their places among the others, in the list's own order.
    QDir::Filters filter = QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot;
    if (system_too)
        filter |= QDir::System;
    folders_->setFilter(filter);
}

void FolderList::set_path(const QString& path)
{
    path_ = QDir::cleanPath(path);
    following_path_ = true;
    txtFolder->setText(path_);
    const std::optional<Volume> volume = volume_of(path_);
    Drive1->setCurrentIndex(std::max(0, Drive1->findText(volume ? volume->root : QDir::rootPath())));
    if (const QModelIndex index = folders_->index(path_); index != Dir1->currentIndex())
        Dir1->setCurrentIndex(index);
}

void FolderList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    scroll_to_path();
}

void FolderList::choose(const QString& path)
{
    set_path(path);
    QMetaObject::invokeMethod(
        this, [this] { emit path_changed(path_); }, Qt::QueuedConnection);
}

void FolderList::choose_drive()
{
    if (can_enter(Drive1->currentText())) {
        choose(Drive1->currentText());
        return;
    }
    set_path(path_);
    emit drive_not_ready();
}

void FolderList::scroll_to_path()
{
    if (following_path_)
        Dir1->scrollTo(Dir1->currentIndex(), QAbstractItemView::PositionAtCenter);
}

} // namespace zento
