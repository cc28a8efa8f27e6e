#pragma once

#include <QObject>
#include <QStringList>

namespace zento::file_search {

/// Finds files by name in a folder and, on request, in the folders below it.
class VelSearch : public QObject {
    Q_OBJECT

public:
    explicit VelSearch(QObject* parent = nullptr);

    /// Appends the paths of the matching files: folder by folder, breadth first, by name within a folder. Links to
    /// folders are not followed. A folder that cannot be read is reported and ends the search.
    void DoSearch(QStringList& nColl);

    static QString GetVersion();

    QString ctl_ParentFolder;
    bool ctl_IncludeSubFolders = false;
    /// Patterns separated by ";". Only a first and a last "*" count, and they must stand for at least one character
    /// between them; a pattern without a star selects nothing. Case is ignored.
    QString ctl_SearchString = "*";

signals:
    /// A warning for the user. While nothing is connected to it, the control shows the box itself.
    void warning(const QString& text, const QString& title);

private:
    void report(const QString& description, int number);
};

} // namespace zento::file_search
