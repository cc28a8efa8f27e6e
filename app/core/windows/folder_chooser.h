#pragma once

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace zento {

/// A list of drives above a tree of folders.
class FolderChooser : public QWidget {
    Q_OBJECT

public:
    explicit FolderChooser(bool with_hidden_folders = false);

    QString folder() const { return folder_; }
    /// Does not emit folder_chosen().
    void set_folder(const QString& path);

    static bool can_enter(const QString& path);

signals:
    void folder_chosen(const QString& path);
    /// The folder has stayed as it was.
    void drive_not_ready(const QString& root);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void choose(const QString& path);
    void choose_drive();
    void scroll_to_folder();

    QString folder_;
    QFileSystemModel* folders_;
    QComboBox* Drive1;
    QTreeView* Dir1;
};

} // namespace zento
