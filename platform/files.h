#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

/// File operations that either complete or raise a Failure, whose number is the system's error number.
namespace zento {

QByteArray read_file(const QString& path);

/// Creates the folder and its missing parents, which last through a power cut once it returns.
void make_folder(const QString& path);

/// Creates a new file, writable whatever the source is, and syncs it. A partial copy is removed again, but a power cut
/// may leave one: for a scratch copy.
void copy_file(const QString& from, const QString& to);

/// The same, but the copy takes its name only once it is whole and compares equal to the source, so that no power cut
/// leaves a part of it under that name. Never overwrites.
void copy_file_whole(const QString& from, const QString& to);

/// Renames within one file system, never over an existing file. Once it returns, a power cut keeps the new name and
/// not the old one.
void rename_file(const QString& from, const QString& to);

/// Returns when the contents are on the disk.
void sync_file(const QString& path);

/// Makes the names that the folder now holds last, such as the absence of a removed file. The names are as they are
/// whether or not this works, and some file systems do not offer it.
void sync_folder(const QString& path);

/// Syncs `from` and renames it over `to`, which is thereby whole at every moment. Both lie on one file system.
/// A `to` that is a device, a pipe, a folder or another special file is refused with `not_a_file`, as is the target
/// of a StagedFile. `just_before`, when given, is called after the sync, right before the rename, and may raise a
/// `Failure` to stop it.
void replace_file(const QString& from, const QString& to, const std::function<void()>& just_before = {});

/// Moves by renaming or, between file systems, by a copy that is compared before the source goes. Never overwrites.
void move_file(const QString& from, const QString& to);

/// A file that is not there counts as removed.
void remove_file(const QString& path);

/// False where that cannot be done, as on read-only media, and for anything but a regular file: a link is never
/// followed.
bool set_read_only(const QString& path, bool read_only);

/// A regular file, and not a link to one.
bool is_regular_file(const QString& path);

/// The bytes that the user may still write on the file system that holds `path`, as that file system says, which needs
/// no entry in the mount list (a container or a changed root may have none). Nothing when it cannot be asked.
std::optional<std::int64_t> free_bytes(const QString& path);

/// The names in `folder` that are not UTF-8 text, as the folder holds them. Such a name becomes replacement
/// characters in a QString, under which no file is found.
QList<QByteArray> names_not_utf8(const QString& folder);

/// What shows that a file was replaced or changed: two stamps of an unchanged file are equal.
struct FileStamp {
    std::int64_t device = 0;
    std::int64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;

    bool operator==(const FileStamp&) const = default;
};

/// Of the entry itself, not of what a link points at. Nothing when there is none.
std::optional<FileStamp> file_stamp(const QString& path);

bool same_contents(const QString& first, const QString& second);

/// A file in Config/ is always for its owner alone, whatever is asked.
enum class FileAccess { Usual, OwnerOnly };

enum class FileTrust { Missing, Trusted, Refused };

/// A settings file that someone else may change could hold a device, a code or a level of their choosing, so it is
/// trusted only while it is a regular file, the user's own, that no one else may write. One that others may read is
/// made private. A link is trusted only when it leads to such a file that is already closed to others.
FileTrust private_file_trust(const QString& path);

/// Config/ becomes the user's alone, and so do the files in it that are theirs and that no one else may write.
void make_config_private();

/// Replaces the file by way of a StagedFile: it holds the old contents or the new, never a part.
void write_file(const QString& path, QByteArrayView contents, FileAccess access = FileAccess::Usual);

/// An empty, uniquely named sibling of a target file, which is removed again unless commit() makes it the target.
class StagedFile {
public:
    explicit StagedFile(const QString& target, FileAccess access = FileAccess::Usual);
    ~StagedFile();
    Q_DISABLE_COPY_MOVE(StagedFile)

    const QString& path() const { return path_; }
    void write(QByteArrayView contents);
    void commit();

private:
    QString target_;
    QString path_;
};

enum class FileOperation { Read, MakeFolder, Create, Write, Sync, Rename, Remove, SyncFolder };

/// Asked before each operation above; a result other than 0 makes it fail with that error number. For tests.
/// A folder is synced after a name in it has changed; that does not fail the operation, which is done by then.
using FileFaultHook = std::function<int(FileOperation operation, const QString& path)>;
void set_file_fault_hook(FileFaultHook hook);

/// Puts an operation that is done elsewhere, by a library for example, before the hook as well.
void check_file_fault(FileOperation operation, const QString& path);

} // namespace zento
