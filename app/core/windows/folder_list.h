#pragma once

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace zento {

/// A drive list over a tree of folders, hidden ones included, with the chosen folder's path below.
class FolderList : public QWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    /// Emits nothing.
    void set_path(const QString& path);

    /// Lists hidden folders too, and with `system_too` special files such as devices and sockets.
    void Show_Hidden_Folders(bool system_too);

    /// Whether `path` is a folder that the user may enter. A share that does not answer in time is taken for one that
    /// cannot be entered.
    static bool can_enter(const QString& path);

signals:
    /// The user has chosen another folder or drive. It comes from the event loop, so its receiver may show a box.
    void path_changed(const QString& path);
    /// The chosen drive cannot be entered, and the folder stays.
    void drive_not_ready();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void choose(const QString& path);
    void choose_drive();
    void scroll_to_path();

    QString path_;
    bool following_path_ = true; ///< The user has not moved in the tree since set_path().
    QFileSystemModel* folders_;
    QComboBox* Drive1;
    QTreeView* Dir1;
    QLineEdit* txtFolder;
};

} // namespace zento
