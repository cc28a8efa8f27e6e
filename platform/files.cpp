#include "platform/files.h"

#include "platform/failure.h"
#include "platform/failure_numbers.h"
#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zento {
namespace {

FileFaultHook fault_hook;

constexpr qsizetype block_size = 1 << 20;

[[noreturn]] void raise(int error, const QString& path)
{
    throw Failure(error, "Zento", qt_error_string(error) + ": " + path);
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

constexpr mode_t private_folder_mode = S_IRWXU;
constexpr mode_t private_file_mode = S_IRUSR | S_IWUSR;
constexpr mode_t others_access = S_IRWXG | S_IRWXO;

mode_t mode_of(FileAccess access)
{
    return access == FileAccess::OwnerOnly ? private_file_mode : 0666;
}

bool is_config_folder(const QString& folder)
{
    return QDir::cleanPath(folder) == QDir::cleanPath(config_folder());
}

/// The settings hold the password's hash and the codes of the loggers, so they never depend on the umask.
FileAccess access_in(const QString& folder, FileAccess asked)
{
    return is_config_folder(folder) ? FileAccess::OwnerOnly : asked;
}

/// Replacing a file must not open it to people who could not read it.
mode_t replacement_mode(const QString& target, FileAccess access)
{
    struct stat status;
    if (::stat(native(target), &status) != 0)
        return mode_of(access);
    return mode_of(access) & (status.st_mode | S_IRUSR | S_IWUSR);
}

/// An open file. Unlike QFile it has no buffer, and tells the system's reason for a failure.
class Descriptor {
public:
    Descriptor(FileOperation operation, const QString& path, int flags, mode_t mode = 0) : path_(path)
    {
        check_file_fault(operation, path);
        descriptor_ = ::open(native(path), flags | O_CLOEXEC, mode);
        if (descriptor_ < 0)
            raise(errno, path);
    }
    ~Descriptor() { ::close(descriptor_); }
    Q_DISABLE_COPY_MOVE(Descriptor)

    /// A full block, or less at the end of the file.
    QByteArray read_block()
    {
        QByteArray block(block_size, Qt::Uninitialized);
        qsizetype filled = 0;
        while (filled < block.size()) {
            const ssize_t count = ::read(descriptor_, block.data() + filled, block.size() - filled);
            if (count == 0)
                break;
            filled += transferred(count);
        }
        block.truncate(filled);
        return block;
    }

    void write(QByteArrayView bytes)
    {
        check_file_fault(FileOperation::Write, path_);
        while (!bytes.empty())
            bytes = bytes.sliced(transferred(::write(descriptor_, bytes.data(), bytes.size())));
    }

    void sync()
    {
        check_file_fault(FileOperation::Sync, path_);
        if (::fsync(descriptor_) != 0)
            raise(errno, path_);
    }

private:
    qsizetype transferred(ssize_t count) const
    {
        if (count < 0 && errno != EINTR)
            raise(errno, path_);
        return std::max<ssize_t>(count, 0);
    }

    QString path_;
    int descriptor_;
};

/// Makes a new name last.
void sync_folder_of(const QString& path)
{
    sync_folder(QFileInfo(path).path());
}

/// A name that moved out of another folder is gone for good only once that folder is synced too.
void sync_folders_of(const QString& from, const QString& to)
{
    sync_folder_of(to);
    if (QDir::cleanPath(QFileInfo(from).path()) != QDir::cleanPath(QFileInfo(to).path()))
        sync_folder_of(from);
}

/// Without replacing a file of that name, also where the file system cannot promise that by itself.
void rename_without_replacing(const QString& from, const QString& to)
{
    int result = ::renameat2(AT_FDCWD, native(from), AT_FDCWD, native(to), RENAME_NOREPLACE);
    if (result != 0 && errno == EINVAL) { // Network file systems lack the flag.
        if (QFileInfo::exists(to))
            raise(EEXIST, to);
        result = ::rename(native(from), native(to));
    }
    if (result != 0)
        raise(errno, to);
}

/// A name for a file that is made beside its target and takes the target's name once it is whole.
QString staged_sibling(const QString& target)
{
    const QFileInfo file(target);
    return QString("%1/.zento-%2.%3.tmp")
        .arg(file.path(), file.fileName(), QString::number(QRandomGenerator::system()->generate64(), 16));
}

/// A rename would put a file in place of a device, a pipe or a folder, wherever the user may write the folder.
void refuse_special_file(const QString& path)
{
    struct stat status;
    if (::stat(native(path), &status) == 0 && !S_ISREG(status.st_mode))
        throw Failure(not_a_file, "Zento", "Not a regular file: " + path);
}

/// Replacing a link would cut it, and leave the file that it names as it was.
QString through_links(const QString& path)
{
    const QFileInfo file(path);
    return file.isSymLink() && file.exists() ? file.canonicalFilePath() : path;
}

} // namespace

QByteArray read_file(const QString& path)
{
    Descriptor file(FileOperation::Read, path, O_RDONLY);
    QByteArray contents;
    for (QByteArray block; !(block = file.read_block()).isEmpty();)
        contents.append(QByteArrayView(block));
    return contents;
}

void make_folder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return;
    check_file_fault(FileOperation::MakeFolder, path);
    QStringList made;
    for (QString folder = QDir::cleanPath(path); !QFileInfo::exists(folder); folder = QFileInfo(folder).path())
        made.prepend(folder);
    std::error_code error;
    std::filesystem::create_directories(native(QDir::cleanPath(path)).toStdString(), error);
    if (error)
        raise(error.value(), path);
    for (const QString& folder : made) {
        if (is_config_folder(folder))
            ::chmod(native(folder), private_folder_mode);
        // A new folder, and so whatever is put in it, lasts only once the folder that holds it is synced.
        sync_folder_of(folder);
    }
}

void copy_file(const QString& from, const QString& to)
{
    Descriptor source(FileOperation::Read, from, O_RDONLY);
    Descriptor copy(FileOperation::Create, to, O_WRONLY | O_CREAT | O_EXCL, mode_of(FileAccess::Usual));
    auto remove_partial_copy = qScopeGuard([&] { ::unlink(native(to)); });
    for (QByteArray block; !(block = source.read_block()).isEmpty();)
        copy.write(block);
    copy.sync();
    sync_folder_of(to);
    remove_partial_copy.dismiss();
}

void copy_file_whole(const QString& from, const QString& to)
{
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        raise(EEXIST, to);
    const QString staged = staged_sibling(to);
    try {
        copy_file(from, staged);
    } catch (const Failure& failure) {
        raise(failure.number(), to); // The name that the user knows.
    }
    auto remove_staged = qScopeGuard([&] { ::unlink(native(staged)); });
    if (!same_contents(from, staged))
        throw Failure(EIO, "Zento", "The copy differs from the file: " + from);
    // The name is made here, by the rename.
    check_file_fault(FileOperation::Create, to);
    rename_without_replacing(staged, to);
    remove_staged.dismiss();
    sync_folder_of(to);
}

void rename_file(const QString& from, const QString& to)
{
    check_file_fault(FileOperation::Rename, to);
    rename_without_replacing(from, to);
    sync_folders_of(from, to);
}

void sync_folder(const QString& path)
{
    try {
        check_file_fault(FileOperation::SyncFolder, path);
    } catch (const Failure&) {
        return;
    }
    const int folder = ::open(native(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void sync_file(const QString& path)
{
    Descriptor(FileOperation::Read, path, O_RDONLY).sync();
}

void replace_file(const QString& from, const QString& to, const std::function<void()>& just_before)
{
    refuse_special_file(to);
    sync_file(from);
    check_file_fault(FileOperation::Rename, to);
    if (just_before)
        just_before();
    if (::rename(native(from), native(to)) != 0)
        raise(errno, to);
    sync_folders_of(from, to);
}

void move_file(const QString& from, const QString& to)
{
    try {
        return rename_file(from, to);
    } catch (const Failure& failure) {
        if (failure.number() != EXDEV)
            throw;
    }

    copy_file_whole(from, to);
    auto remove_copy = qScopeGuard([&] { ::unlink(native(to)); });
    remove_file(from);
    remove_copy.dismiss();
    // Otherwise a power cut could bring the file back beside its copy.
    sync_folder_of(from);
}

void remove_file(const QString& path)
{
    check_file_fault(FileOperation::Remove, path);
    if (::unlink(native(path)) != 0 && errno != ENOENT)
        raise(errno, path);
}

bool set_read_only(const QString& path, bool read_only)
{
    // Opened without following a link and without waiting for a writer, so that nothing but the file itself changes.
    const int descriptor = ::open(native(path), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const auto close_it = qScopeGuard([&] { ::close(descriptor); });
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const mode_t mode = read_only ? status.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) : status.st_mode | S_IWUSR;
    return mode == status.st_mode || ::fchmod(descriptor, mode & ALLPERMS) == 0;
}

bool is_regular_file(const QString& path)
{
    struct stat status;
    return ::lstat(native(path), &status) == 0 && S_ISREG(status.st_mode);
}

QList<QByteArray> names_not_utf8(const QString& folder)
{
    QList<QByteArray> names;
    DIR* const entries = ::opendir(native(folder));
    if (entries == nullptr)
        return names;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        const bool plain = std::ranges::all_of(name, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
        if (!plain && QString::fromUtf8(name).toUtf8() != name)
            names.append(name);
    }
    ::closedir(entries);
    return names;
}

std::optional<std::int64_t> free_bytes(const QString& path)
{
    struct statvfs volume;
    if (::statvfs(native(path), &volume) != 0)
        return std::nullopt;
    return std::int64_t(volume.f_bavail) * std::int64_t(volume.f_frsize);
}

std::optional<FileStamp> file_stamp(const QString& path)
{
    struct stat status;
    if (::lstat(native(path), &status) != 0)
        return std::nullopt;
    return FileStamp{std::int64_t(status.st_dev), std::int64_t(status.st_ino), std::int64_t(status.st_size),
                     std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
                     std::int64_t(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec};
}

bool same_contents(const QString& first, const QString& second)
{
    Descriptor one(FileOperation::Read, first, O_RDONLY);
    Descriptor other(FileOperation::Read, second, O_RDONLY);
    for (;;) {
        const QByteArray block = one.read_block();
        if (block != other.read_block())
            return false;
        if (block.isEmpty())
            return true;
    }
}

void write_file(const QString& path, QByteArrayView contents, FileAccess access)
{
    StagedFile staged(path, access);
    staged.write(contents);
    staged.commit();
}

StagedFile::StagedFile(const QString& target, FileAccess access)
    : target_(through_links(target)), path_(staged_sibling(target_))
{
    refuse_special_file(target_);
    try {
        const FileAccess given = access_in(QFileInfo(target_).path(), access);
        Descriptor(FileOperation::Create, path_, O_WRONLY | O_CREAT | O_EXCL, replacement_mode(target_, given));
    } catch (const Failure& failure) {
        raise(failure.number(), target); // The name that the user knows.
    }
}

StagedFile::~StagedFile()
{
    if (!path_.isEmpty())
        ::unlink(native(path_));
}

void StagedFile::write(QByteArrayView contents)
{
    try {
        Descriptor(FileOperation::Create, path_, O_WRONLY | O_TRUNC).write(contents);
    } catch (const Failure& failure) {
        raise(failure.number(), target_);
    }
}

void StagedFile::commit()
{
    replace_file(path_, target_);
    path_.clear();
}

FileTrust private_file_trust(const QString& path)
{
    struct stat status;
    if (::stat(native(path), &status) != 0)
        return FileTrust::Missing;
    // A link may lead to a file that someone else keeps, even to a system file when the user is root: it is followed
    // only to a regular file that is the user's own and already closed to others, whose mode is left as it is.
    struct stat entry;
    if (::lstat(native(path), &entry) == 0 && S_ISLNK(entry.st_mode)) {
        const bool private_own =
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && !(status.st_mode & others_access);
        return private_own ? FileTrust::Trusted : FileTrust::Refused;
    }
    const bool owned = status.st_uid == ::geteuid() || status.st_uid == 0;
    if (!S_ISREG(status.st_mode) || !owned || (status.st_mode & (S_IWGRP | S_IWOTH)))
        return FileTrust::Refused;
    if (status.st_mode & (S_IRGRP | S_IROTH))
        ::chmod(native(path), status.st_mode & ALLPERMS & ~others_access);
    return FileTrust::Trusted;
}

void make_config_private()
{
    const QString folder = config_folder();
    struct stat status;
    if (::lstat(native(folder), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
        return;
    if (status.st_mode & others_access)
        ::chmod(native(folder), private_folder_mode);
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        const QByteArray path = native(folder + '/' + name);
        // One that others could write stays as it is, to be refused: closing it now would not undo what they wrote.
        if (::lstat(path, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
            (status.st_mode & others_access) && !(status.st_mode & (S_IWGRP | S_IWOTH)))
            ::chmod(path, status.st_mode & ALLPERMS & ~others_access);
    }
}

void set_file_fault_hook(FileFaultHook hook)
{
    fault_hook = std::move(hook);
}

void check_file_fault(FileOperation operation, const QString& path)
{
    if (const int error = fault_hook ? fault_hook(operation, path) : 0)
        raise(error, path);
}

} // namespace zento
