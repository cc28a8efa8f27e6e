#pragma once

#include "app/store/store_outcome.h"
#include "platform/database.h"
#include "platform/files.h"

#include <functional>

namespace zento {

/// The folder, inside a folder of tag files, that holds the copies in which changes are made.
QString staging_folder(const QString& tag_file_folder);

/// Logs a step of a save together with the file and the logger type that it is about.
void log_file_step(const QString& step, const QString& path, int logger_type);

/// The copy in which a tag file is changed: a copy of the file (or an empty file, for a new one) under a name that
/// no other program or save uses, in the staging folder. It is removed again, with its journal, unless `commit()`
/// puts it in place of the tag file.
///
/// The caller holds the tag file's `TagFileLock`, so the copies that interrupted saves of this file left behind are
/// its own to remove.
class StagedTagFile {
public:
    /// A copy of `checked`, the tag file as it was checked and read, or an empty file for a new one when it is not
    /// given. Raises a `Failure`, with `database_busy` when the tag file is no longer the file that was checked.
    StagedTagFile(const QString& tag_file, const DatabaseFile* checked);
    ~StagedTagFile();
    Q_DISABLE_COPY_MOVE(StagedTagFile)

    const QString& path() const { return path_; }
    /// The copy, held open from its creation: the engine works on it through this, never by its name, which anyone
    /// who may write the folder could give to another file.
    int descriptor() const { return descriptor_; }

    /// Whether the tag file is still the one that was checked and copied, unchanged. A new file must not have
    /// appeared.
    bool original_unchanged() const;

    /// Syncs the copy and renames it over the tag file, which is thereby whole at every moment. Raises a `Failure`.
    void commit();

private:
    QString tag_file_;
    QString path_;
    int descriptor_ = -1;
    bool is_new_;
    std::optional<FileStamp> original_;
    bool committed_ = false;
};

struct TagFileUpdate {
    QString tag_file;
    QString password;
    bool is_new = false; ///< start from an empty database instead of a copy of the tag file
    /// The tag file as it was checked and read, which the copy is made from; the tag file is replaced only while it
    /// is still this file. Required unless `is_new`.
    const DatabaseFile* source = nullptr;
    std::function<void(Database&)> change;
    /// Given the changed copy before it goes in place; it reads the copy back in full (every row is read when this
    /// is not given), and raises a `Failure` when it is not as it must be.
    std::function<void(const Database&)> verify;
};

/// Makes the change in a staged copy, which is compacted, read back in full, verified and only then renamed over the
/// tag file, unless another program changed that meanwhile. Wherever it stops, even by a power cut, the tag file is
/// the old one or the new one. Nothing is shown: the outcome says what happened.
StoreOutcome update_tag_file(const TagFileUpdate& update);

/// Whether the file opens with the password and all of its rows can be read.
bool Test_Open_dB(const QString& path, const QString& password);

} // namespace zento
