/*
 * Plays a power cut on a folder of real files. The model remembers what each file held at its last
 * sync and which names each folder had at its own. The program's file operations report to it
 * through a fault hook, and SQLite's through a VFS that wraps the system's; their changes count as
 * steps, and from the step chosen for the cut on they fail. Powering up rebuilds the folder from
 * what had lasted. On top of this, try_every_cut runs an operation once to learn its steps, then
 * again with a cut at each point worth trying, and has every rebuilt folder checked.
 */
#include "tests/support/power/power_cut.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <new>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace zento::test {
namespace {

// A torn file is old or new in whole pieces of this size.
constexpr qsizetype sector_size = 512;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QByteArray held_by(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads through the descriptor, so it also works for a file whose name has been removed or
// replaced. If the file shrinks or a read fails on the way, the result ends at what was read.
QByteArray contents_of(int descriptor)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0)
        return {};
    QByteArray contents(status.st_size, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < contents.size()) {
        const ssize_t count = ::pread(descriptor, contents.data() + filled, contents.size() - filled, filled);
        if (count <= 0)
            break;
        filled += count;
    }
    contents.truncate(filled);
    return contents;
}

const char* name_of(FileOperation operation)
{
    switch (operation) {
    case FileOperation::Read:
        return "read";
    case FileOperation::MakeFolder:
        return "make folder";
    case FileOperation::Create:
        return "create";
    case FileOperation::Write:
        return "write";
    case FileOperation::Sync:
        return "sync";
    case FileOperation::Rename:
        return "rename to";
    case FileOperation::Remove:
        return "remove";
    case FileOperation::SyncFolder:
        return "sync folder";
    }
    return "?";
}

} // namespace

// Names and contents last separately: folders_ leads a name to an inode, and the inode holds the
// contents. Say a new file is written, synced and renamed over an old one. Until the folder is
// synced, folders_ still leads the name to the old inode, and a rebuild brings back the old
// contents. The real files go on changing in place until rebuild() replaces them.
class Disk::Model {
public:
    Model(const QString& folder, std::optional<CutPoint> cut) : root_(QDir::cleanPath(folder)), cut_(cut)
    {
        // Whatever is in the folder at the start counts as synced.
        snapshot(root_);
    }

    ~Model()
    {
        for (const auto& [number, inode] : inodes_)
            ::close(inode.descriptor);
    }

    bool covers(const QString& path) const
    {
        const QString clean = QDir::cleanPath(path);
        // The slash keeps a neighbour out: with the root /tmp/disk, /tmp/disk2/a is not covered.
        return clean == root_ || clean.startsWith(root_ + '/');
    }

    bool is_off() const { return off_; }
    const std::vector<DiskStep>& steps() const { return steps_; }

    /// Counts a step; false when the power goes before it, or went earlier.
    bool step(bool is_sync, const QString& what)
    {
        if (off_)
            return false;
        steps_.push_back({is_sync, what});
        // Steps count from 1. With a cut at 3, two steps go through and the third is listed but
        // refused. A cut beyond the last step is not reached here; rebuild() then turns the power
        // off.
        if (cut_ && std::ssize(steps_) == cut_->step) {
            power_off();
            return false;
        }
        return true;
    }

    /// A file's contents become lasting.
    void synced(const QString& path)
    {
        if (Inode* inode = observe(path))
            inode->synced = contents_of(inode->descriptor);
    }

    /// A folder's names become lasting.
    void folder_synced(const QString& folder) { folders_[QDir::cleanPath(folder)] = listing(QDir::cleanPath(folder)); }

    /// A new file, which has nothing lasting yet.
    void created(const QString& path) { observe(path); }

    void power_off()
    {
        off_ = true;
        // The names come first: listing them also observes files that no step told of, so that the
        // loop below reads their contents too. Files already removed are still in inodes_ and are
        // read through their descriptors.
        snapshot_names(root_, names_at_cut_);
        for (auto& [number, inode] : inodes_)
            inode.at_cut = contents_of(inode.descriptor);
    }

    void rebuild()
    {
        if (!off_)
            power_off();
        // The whole tree has to be in memory before the folder is removed. It lists a folder
        // before what is in it, so each file finds its folder made.
        std::vector<Built> tree;
        collect(root_, tree);
        QDir(root_).removeRecursively();
        QDir().mkpath(root_);
        for (const Built& item : tree) {
            if (item.folder) {
                QDir().mkpath(item.path);
                continue;
            }
            QFile file(item.path);
            if (!file.open(QIODevice::WriteOnly) || file.write(item.contents) != item.contents.size())
                ADD_FAILURE() << "Cannot rebuild " << item.path.toStdString();
            file.close();
            ::chmod(native(item.path), item.mode);
        }
    }

private:
    // One file, whatever names lead to it. The descriptor belongs to the model, which closes it in
    // its destructor.
    struct Inode {
        int descriptor = -1;
        std::optional<QByteArray> synced; ///< nothing for a file that was made after the disk started
        QByteArray at_cut;
    };

    struct Entry {
        bool folder = false;
        ino_t inode = 0;
    };
    using Listing = std::map<QString, Entry>;

    struct Built {
        QString path;
        bool folder = false;
        QByteArray contents;
        mode_t mode = 0644;
    };

    /// An open descriptor keeps the system from giving the number of a removed file to a new one.
    Inode* observe(const QString& path)
    {
        struct stat status;
        // A link is not followed and gives null, as does a missing path. Only regular files and
        // folders are modelled, so nothing else comes back in a rebuild.
        if (::lstat(native(path), &status) != 0 || !S_ISREG(status.st_mode))
            return nullptr;
        auto [place, added] = inodes_.try_emplace(status.st_ino);
        if (added)
            place->second.descriptor = ::open(native(path), O_RDONLY | O_CLOEXEC);
        // The pointer stays good while other files are added, because a std::map does not move its
        // elements.
        return &place->second;
    }

    Listing listing(const QString& folder)
    {
        Listing entries;
        const QDir::Filters filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (const QFileInfo& entry : QDir(folder).entryInfoList(filter)) {
            // A link to a folder does not count as a folder, so the walks down the tree cannot run
            // in circles.
            if (entry.isDir() && !entry.isSymLink()) {
                entries[entry.fileName()] = {true, 0};
            } else if (const Inode* inode = observe(entry.filePath())) {
                struct stat status;
                ::fstat(inode->descriptor, &status);
                // The file was observed just above, so its number is a key of inodes_; collect()
                // relies on this.
                entries[entry.fileName()] = {false, status.st_ino};
            }
        }
        return entries;
    }

    // Notes the names of a whole tree in the given map and leaves the synced contents alone,
    // unlike snapshot().
    void snapshot_names(const QString& folder, std::map<QString, Listing>& folders)
    {
        folders[folder] = listing(folder);
        // The calls below add to the map that is being read here. That is sound because a std::map
        // keeps references to its elements valid when others are added.
        for (const auto& [name, entry] : folders[folder]) {
            if (entry.folder)
                snapshot_names(folder + '/' + name, folders);
        }
    }

    void snapshot(const QString& folder)
    {
        folders_[folder] = listing(folder);
        for (const auto& [name, entry] : folders_[folder]) {
            if (entry.folder)
                snapshot(folder + '/' + name);
            else
                synced(folder + '/' + name);
        }
    }

    // What a file holds after the cut. Unless the loss is a tear, that is what it held at its last
    // sync; a file that was never synced comes back empty if its name lasted.
    QByteArray kept(const Inode& inode)
    {
        QByteArray before = inode.synced.value_or(QByteArray());
        if (cut_.value_or(CutPoint()).loss != Loss::Tear)
            return before;
        const QByteArray& after = inode.at_cut;
        // The length is the old or the new one, and each sector is drawn from either side; what
        // the chosen side lacks stays zero. With 600 bytes before, 1500 after and the new length
        // drawn, the sectors start at 0, 512 and 1024. If the second comes from the old side, it
        // has 88 old bytes and 424 zeros; if the third does, it is all zeros.
        QByteArray kept(random_() & 1 ? after.size() : before.size(), '\0');
        for (qsizetype start = 0; start < kept.size(); start += sector_size) {
            const QByteArray& source = random_() & 1 ? after : before;
            const qsizetype length = std::min({sector_size, kept.size() - start, source.size() - start});
            if (length > 0)
                std::copy_n(source.constData() + start, length, kept.data() + start);
        }
        return kept;
    }

    void collect(const QString& folder, std::vector<Built>& tree)
    {
        // KeepNames takes the names as they were at the cut, so a rename may last although the
        // contents behind it did not. The other losses take each folder as it was last synced.
        const std::map<QString, Listing>& folders =
            cut_.value_or(CutPoint()).loss == Loss::KeepNames ? names_at_cut_ : folders_;
        const auto listed = folders.find(folder);
        // A folder whose name lasted but which was never synced itself comes back empty.
        if (listed == folders.end())
            return;
        for (const auto& [name, entry] : listed->second) {
            const QString path = folder + '/' + name;
            if (entry.folder) {
                tree.push_back({path, true});
                collect(path, tree);
                continue;
            }
            const Inode& inode = inodes_.at(entry.inode);
            struct stat status;
            ::fstat(inode.descriptor, &status);
            // Permissions are not part of the model: the file gets those it has now, asked through
            // the descriptor because its name may be gone.
            tree.push_back({path, false, kept(inode), static_cast<mode_t>(status.st_mode & 07777)});
        }
    }

    QString root_;
    std::optional<CutPoint> cut_;
    bool off_ = false;
    std::vector<DiskStep> steps_;
    std::map<ino_t, Inode> inodes_;
    std::map<QString, Listing> folders_;
    std::map<QString, Listing> names_at_cut_;
    // Seeded with the step, and drawn from in the order of the sorted names, so that the same cut
    // tears the same way again.
    std::mt19937 random_{cut_ ? static_cast<std::uint32_t>(cut_->step) : 1U};
};

namespace {

// The model that both layers report to, or null when no disk is watched. The Disk owns it.
Disk::Model* watching = nullptr;

// The database engine's file layer: it passes everything on to the system's own, and tells the model about each change
// of a file in the watched folder. It leaves out the system's syncs, which only cost time: the model alone decides
// what lasts.

sqlite3_vfs* system_files = nullptr;

// SQLite allocates szOsFile bytes for each open file and knows only `base`, which must stay the
// first member for the cast in watched() to hold. The system's own file object lies behind this
// one in the same memory.
struct WatchedFile {
    sqlite3_file base;
    sqlite3_file* real = nullptr;
    QString path;              ///< empty for a file outside the watched folder
    bool syncs_folder = false; ///< as the system's layer does at the first sync of a new journal
};

// Rounded up to a multiple of 8, so that the system's object behind it is aligned: 60 bytes become
// 64, and 64 stay 64.
constexpr int file_size = (sizeof(WatchedFile) + 7) / 8 * 8;

WatchedFile& watched(sqlite3_file* file)
{
    return *reinterpret_cast<WatchedFile*>(file);
}

// A file may stay open after its disk is no longer watched. Its calls then go straight to the
// system's layer.
bool is_watched(const WatchedFile& file)
{
    return watching && !file.path.isEmpty();
}

QString folder_of(const QString& path)
{
    return QFileInfo(path).path();
}

int file_close(sqlite3_file* file)
{
    WatchedFile& self = watched(file);
    const int code = self.real->pMethods->xClose(self.real);
    // Made by placement new in SQLite's memory, so it is destroyed by hand and not freed. Closing
    // is no step and works without power, so the engine can let go of its files after a cut.
    self.~WatchedFile();
    return code;
}

int file_read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    WatchedFile& self = watched(file);
    // Reading is no step, as it changes nothing, but it fails once the power is off.
    if (is_watched(self) && watching->is_off())
        return SQLITE_IOERR_READ;
    return self.real->pMethods->xRead(self.real, buffer, amount, offset);
}

int file_write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    WatchedFile& self = watched(file);
    // The step is taken before the bytes are passed on, so a refused write leaves the file as it
    // was.
    if (is_watched(self) && !watching->step(false, "engine write " + self.path))
        return SQLITE_IOERR_WRITE;
    return self.real->pMethods->xWrite(self.real, buffer, amount, offset);
}

int file_truncate(sqlite3_file* file, sqlite3_int64 size)
{
    WatchedFile& self = watched(file);
    if (is_watched(self) && !watching->step(false, "engine truncate " + self.path))
        return SQLITE_IOERR_TRUNCATE;
    return self.real->pMethods->xTruncate(self.real, size);
}

int file_sync(sqlite3_file* file, int flags)
{
    WatchedFile& self = watched(file);
    if (!is_watched(self))
        return self.real->pMethods->xSync(self.real, flags);
    if (!watching->step(true, "engine sync " + self.path))
        return SQLITE_IOERR_FSYNC;
    watching->synced(self.path);
    // The name of a new journal becomes lasting within the same step as its contents, so no cut
    // falls between the two. Later syncs cover the contents alone.
    if (self.syncs_folder) {
        self.syncs_folder = false;
        watching->folder_synced(folder_of(self.path));
    }
    return SQLITE_OK;
}

// This and the methods down to file_shm_unmap pass the call on without counting a step, and go on
// working after the cut, when the engine still has locks to give up.
int file_size_of(sqlite3_file* file, sqlite3_int64* size)
{
    WatchedFile& self = watched(file);
    return self.real->pMethods->xFileSize(self.real, size);
}

int file_lock(sqlite3_file* file, int level)
{
    WatchedFile& self = watched(file);
    return self.real->pMethods->xLock(self.real, level);
}

int file_unlock(sqlite3_file* file, int level)
{
    WatchedFile& self = watched(file);
    return self.real->pMethods->xUnlock(self.real, level);
}

int file_check_reserved_lock(sqlite3_file* file, int* reserved)
{
    WatchedFile& self = watched(file);
    return self.real->pMethods->xCheckReservedLock(self.real, reserved);
}

int file_control(sqlite3_file* file, int operation, void* argument)
{
    WatchedFile& self = watched(file);
    return self.real->pMethods->xFileControl(self.real, operation, argument);
}

int file_sector_size(sqlite3_file* file)
{
    WatchedFile& self = watched(file);
    return self.real->pMethods->xSectorSize(self.real);
}

int file_characteristics(sqlite3_file* file)
{
    WatchedFile& self = watched(file);
    return self.real->pMethods->xDeviceCharacteristics(self.real);
}

int file_shm_map(sqlite3_file* file, int region, int size, int extend, void volatile** address)
{
    WatchedFile& self = watched(file);
    return self.real->pMethods->xShmMap(self.real, region, size, extend, address);
}

int file_shm_lock(sqlite3_file* file, int offset, int count, int flags)
{
    WatchedFile& self = watched(file);
    return self.real->pMethods->xShmLock(self.real, offset, count, flags);
}

void file_shm_barrier(sqlite3_file* file)
{
    WatchedFile& self = watched(file);
    self.real->pMethods->xShmBarrier(self.real);
}

int file_shm_unmap(sqlite3_file* file, int remove)
{
    WatchedFile& self = watched(file);
    return self.real->pMethods->xShmUnmap(self.real, remove);
}

// Version 2 has the shared memory methods that a write-ahead log needs, but not xFetch and
// xUnfetch. The engine therefore does not map database files through this layer, and its page
// writes come by file_write, where the model sees them.
const sqlite3_io_methods file_methods = {
    .iVersion = 2,
    .xClose = file_close,
    .xRead = file_read,
    .xWrite = file_write,
    .xTruncate = file_truncate,
    .xSync = file_sync,
    .xFileSize = file_size_of,
    .xLock = file_lock,
    .xUnlock = file_unlock,
    .xCheckReservedLock = file_check_reserved_lock,
    .xFileControl = file_control,
    .xSectorSize = file_sector_size,
    .xDeviceCharacteristics = file_characteristics,
    .xShmMap = file_shm_map,
    .xShmLock = file_shm_lock,
    .xShmBarrier = file_shm_barrier,
    .xShmUnmap = file_shm_unmap,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

bool is_journal(int flags)
{
    return flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_MASTER_JOURNAL | SQLITE_OPEN_WAL);
}

int open_file(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags)
{
    // `base.pMethods` stays null until the real file is open. That tells SQLite not to call xClose
    // after a failed open, so each failing path here cleans up by itself.
    auto* self = new (file) WatchedFile{};
    self->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + file_size);
    // SQLite passes no name for a temporary file. Its path stays empty, and it is not watched.
    const QString path = name ? QDir::cleanPath(QString::fromUtf8(name)) : QString();
    const bool watched_path = watching && !path.isEmpty() && watching->covers(path);
    // Has to be asked before xOpen, which would make the file. Only making a file is a step;
    // opening one that exists is not, though it too fails without power.
    const bool creates = (flags & SQLITE_OPEN_CREATE) && watched_path && !QFileInfo::exists(path);
    if (watched_path && (watching->is_off() || (creates && !watching->step(false, "engine create " + path)))) {
        self->~WatchedFile();
        return SQLITE_CANTOPEN;
    }

    const int code = system_files->xOpen(system_files, name, self->real, flags, out_flags);
    if (code != SQLITE_OK) {
        // SQLite asks for xClose even after a failed open if pMethods was set. It cannot see the
        // inner file, so that falls to this function.
        if (self->real->pMethods)
            self->real->pMethods->xClose(self->real);
        self->~WatchedFile();
        return code;
    }
    self->base.pMethods = &file_methods;
    if (watched_path) {
        self->path = path;
        self->syncs_folder = (flags & SQLITE_OPEN_CREATE) && is_journal(flags);
        watching->created(path);
    }
    return SQLITE_OK;
}

// Removing the name and syncing the folder are two steps. After a cut between them the file is
// back, since folders_ still has its name and the model its synced contents.
int delete_file(sqlite3_vfs*, const char* name, int sync_folder)
{
    const QString path = QDir::cleanPath(QString::fromUtf8(name));
    if (!watching || !watching->covers(path))
        return system_files->xDelete(system_files, name, sync_folder);
    if (!watching->step(false, "engine remove " + path))
        return SQLITE_IOERR_DELETE;
    // The 0 leaves out the real folder sync; the step below stands for it.
    const int code = system_files->xDelete(system_files, name, 0);
    if (code != SQLITE_OK || !sync_folder)
        return code;
    if (!watching->step(true, "engine sync folder " + folder_of(path)))
        return SQLITE_IOERR_DIR_FSYNC;
    watching->folder_synced(folder_of(path));
    return SQLITE_OK;
}

// This and the functions down to next_system_call pass on `system_files` in place of the pointer
// they were given, because the system's layer expects its own object there.
int access_file(sqlite3_vfs*, const char* name, int flags, int* result)
{
    return system_files->xAccess(system_files, name, flags, result);
}

int full_pathname(sqlite3_vfs*, const char* name, int size, char* output)
{
    return system_files->xFullPathname(system_files, name, size, output);
}

void* open_library(sqlite3_vfs*, const char* name)
{
    return system_files->xDlOpen(system_files, name);
}

void library_error(sqlite3_vfs*, int size, char* message)
{
    system_files->xDlError(system_files, size, message);
}

// Returns a pointer to a function, in the form that xDlSym prescribes.
void (*library_symbol(sqlite3_vfs*, void* library, const char* symbol))()
{
    return system_files->xDlSym(system_files, library, symbol);
}

void close_library(sqlite3_vfs*, void* library)
{
    system_files->xDlClose(system_files, library);
}

int randomness(sqlite3_vfs*, int size, char* output)
{
    return system_files->xRandomness(system_files, size, output);
}

int sleep_for(sqlite3_vfs*, int microseconds)
{
    return system_files->xSleep(system_files, microseconds);
}

int current_time(sqlite3_vfs*, double* now)
{
    return system_files->xCurrentTime(system_files, now);
}

int last_error(sqlite3_vfs*, int size, char* message)
{
    return system_files->xGetLastError(system_files, size, message);
}

int current_time_64(sqlite3_vfs*, sqlite3_int64* now)
{
    return system_files->xCurrentTimeInt64(system_files, now);
}

int set_system_call(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call)
{
    return system_files->xSetSystemCall(system_files, name, call);
}

sqlite3_syscall_ptr get_system_call(sqlite3_vfs*, const char* name)
{
    return system_files->xGetSystemCall(system_files, name);
}

const char* next_system_call(sqlite3_vfs*, const char* name)
{
    return system_files->xNextSystemCall(system_files, name);
}

sqlite3_vfs& watched_files()
{
    static sqlite3_vfs files = [] {
        // Must run before the wrapper is registered as the default. Later, the search for the
        // default would find the wrapper itself, and each call would lead back to it. The static
        // makes sure that this happens once, at first use.
        system_files = sqlite3_vfs_find(nullptr);
        return sqlite3_vfs{
            .iVersion = 3,
            .szOsFile = file_size + system_files->szOsFile,
            .mxPathname = system_files->mxPathname,
            .pNext = nullptr,
            .zName = "zento-power-cut",
            .pAppData = nullptr,
            .xOpen = open_file,
            .xDelete = delete_file,
            .xAccess = access_file,
            .xFullPathname = full_pathname,
            .xDlOpen = open_library,
            .xDlError = library_error,
            .xDlSym = library_symbol,
            .xDlClose = close_library,
            .xRandomness = randomness,
            .xSleep = sleep_for,
            .xCurrentTime = current_time,
            .xGetLastError = last_error,
            .xCurrentTimeInt64 = current_time_64,
            .xSetSystemCall = set_system_call,
            .xGetSystemCall = get_system_call,
            .xNextSystemCall = next_system_call,
        };
    }();
    return files;
}

// Gives the error number that the file operation is to fail with, or 0 to let it go ahead.
int on_file_step(FileOperation operation, const QString& path)
{
    if (!watching)
        return 0;
    // Comes before the look at the path: after the cut reads fail too, and so do operations
    // outside the folder.
    if (watching->is_off())
        return EIO;
    // Reads, and changes outside the folder, are not steps, so they do not shift the numbers of
    // the cut points.
    if (operation == FileOperation::Read || !watching->covers(path))
        return 0;
    if (!watching->step(operation == FileOperation::Sync || operation == FileOperation::SyncFolder,
                        QString(name_of(operation)) + ' ' + path))
        return EIO;
    if (operation == FileOperation::Sync)
        watching->synced(path);
    else if (operation == FileOperation::SyncFolder)
        watching->folder_synced(path);
    return 0;
}

void stop_watching()
{
    if (!watching)
        return;
    watching = nullptr;
    set_file_fault_hook({});
    // SQLite then makes another registered VFS the default, so new connections no longer pass
    // through here.
    sqlite3_vfs_unregister(&watched_files());
}

} // namespace

QString CutPoint::describe(const std::vector<DiskStep>& steps) const
{
    const QString loss_text = loss == Loss::Drop   ? "dropping"
                              : loss == Loss::Tear ? "tearing"
                                                   : "keeping the names but dropping the contents of";
    // One more than the number of steps means that the power went after the last one, so there is
    // no step to name.
    if (step > std::ssize(steps))
        return QString("power cut after all %1 steps, %2 what was not synced").arg(steps.size()).arg(loss_text);
    // The last two texts go in with one call, so that a % in a path is not taken for a place to
    // fill.
    return QString("power cut before step %1 of %2 (%3), %4 what was not synced")
        .arg(step)
        .arg(steps.size())
        .arg(steps[static_cast<std::size_t>(step - 1)].what, loss_text);
}

Disk::Disk(const QString& folder, std::optional<CutPoint> cut) : model_(std::make_unique<Model>(folder, cut))
{
    // Takes over from a disk that is still being watched; that one's destructor then finds nothing
    // to undo.
    stop_watching();
    watching = model_.get();
    set_file_fault_hook(on_file_step);
    // The 1 makes the wrapper the default, so it sees connections opened from now on without a VFS
    // of their own choosing. Those opened earlier are not watched.
    sqlite3_vfs_register(&watched_files(), 1);
}

Disk::~Disk()
{
    if (watching == model_.get())
        stop_watching();
}

const std::vector<DiskStep>& Disk::steps() const
{
    return model_->steps();
}

bool Disk::power_went() const
{
    return model_->is_off();
}

void Disk::power_up()
{
    // Stops watching first, so that work on the rebuilt folder is neither counted nor refused. If
    // the power is still on, rebuild() cuts it now, so power_went() has to be asked before this
    // call.
    if (watching == model_.get())
        stop_watching();
    model_->rebuild();
}

DiskFolder::DiskFolder()
{
    // /dev/shm lies in memory, which makes the many rebuilds quick. Where it cannot be used, the
    // usual temporary folder serves.
    if (QFileInfo("/dev/shm").isWritable())
        folder_ = std::make_unique<QTemporaryDir>("/dev/shm/zento-disk-XXXXXX");
    if (!folder_ || !folder_->isValid())
        folder_ = std::make_unique<QTemporaryDir>();
}

// Picks cuts around the syncs, because what has surely lasted changes only there. For write,
// write, sync, rename, sync folder it gives a tear at 1, a drop and a tear at 3, a tear at 4, and
// a drop and a tear at both 5 and 6. KeepNames, if asked for, is added at 3, 5 and 6.
std::vector<CutPoint> cut_points(const std::vector<DiskStep>& steps, Names names)
{
    std::vector<CutPoint> points;
    const int count = static_cast<int>(steps.size());
    int last_sync = 0;
    // A tear halfway between two syncs, where only some of the changes have been made. Syncs in a
    // row have no step between them and get none.
    const auto between = [&](int next) {
        if (next - last_sync > 1)
            points.push_back({(last_sync + next) / 2, Loss::Tear});
    };
    for (int step = 1; step <= count; ++step) {
        if (!steps[static_cast<std::size_t>(step - 1)].is_sync)
            continue;
        between(step);
        // Even right after another sync: a write that no step told of may be waiting.
        points.push_back({step, Loss::Drop});
        points.push_back({step, Loss::Tear});
        if (names == Names::MayOutlastContents)
            points.push_back({step, Loss::KeepNames});
        last_sync = step;
    }
    // The end counts like one more sync: these cuts show what an operation left unsynced when it
    // returned.
    between(count + 1);
    points.push_back({count + 1, Loss::Drop});
    points.push_back({count + 1, Loss::Tear});
    if (names == Names::MayOutlastContents)
        points.push_back({count + 1, Loss::KeepNames});
    return points;
}

// The steps of the first run decide where the later ones are cut, so `prepare` must restore the
// same start and `operation` take the same steps each time. Returns the number of runs, the first
// included.
int try_every_cut(const QString& folder, const std::function<void()>& prepare, const std::function<bool()>& operation,
                  const std::function<void(bool done)>& check, Names names)
{
    prepare();
    std::vector<DiskStep> steps;
    {
        Disk disk(folder);
        const bool done = operation();
        steps = disk.steps();
        // Even the run without a cut loses what was not synced, so an operation that reports
        // success must have synced its result.
        disk.power_up();
        SCOPED_TRACE(CutPoint{static_cast<int>(steps.size()) + 1}.describe(steps).toStdString());
        check(done);
    }

    int tried = 1;
    for (const CutPoint& point : cut_points(steps, names)) {
        // The same cut as the first run, which also ended after the last step with the default
        // loss.
        if (point == CutPoint{static_cast<int>(steps.size()) + 1})
            continue;
        SCOPED_TRACE(point.describe(steps).toStdString());
        prepare();
        // Made after `prepare`, so that the prepared files count as lasting and the steps start at
        // 1 again.
        Disk disk(folder, point);
        // Done means that it reported success and the power stayed on throughout. This is asked
        // before power_up(), which turns the power off in any case.
        const bool done = operation() && !disk.power_went();
        disk.power_up();
        check(done);
        ++tried;
    }
    return tried;
}

// The names are relative to the folder, so states of different folders can be compared. Folders
// without files do not show.
FolderState files_below(const QString& folder)
{
    FolderState files;
    for (QDirIterator entry(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         entry.hasNext();) {
        entry.next();
        // Files whose own name starts this way are left out of the comparison; the names of the
        // folders above them do not matter.
        if (!entry.fileName().startsWith(".zento-"))
            files[QDir(folder).relativeFilePath(entry.filePath())] = held_by(entry.filePath());
    }
    return files;
}

// Makes the folder hold just these files; whatever else was in it goes.
void put_files(const QString& folder, const FolderState& files)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const auto& [name, contents] : files) {
        QDir().mkpath(QFileInfo(folder + '/' + name).path());
        QFile file(folder + '/' + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            ADD_FAILURE() << "Cannot write " << name.toStdString();
    }
}

void expect_old_or_new(const FolderState& now, const FolderState& before, const FolderState& after, bool done)
{
    // Paths from all three states, so that a file which has gone is checked as well as one that
    // should not be there.
    std::set<QString> paths;
    for (const FolderState* state : {&now, &before, &after}) {
        for (const auto& [path, contents] : *state)
            paths.insert(path);
    }
    // Nothing stands for a missing file, which is not the same as an empty one.
    const auto contents_in = [](const FolderState& state, const QString& path) -> std::optional<QByteArray> {
        const auto found = state.find(path);
        return found == state.end() ? std::nullopt : std::optional(found->second);
    };
    for (const QString& path : paths) {
        const std::optional<QByteArray> contents = contents_in(now, path);
        const std::optional<QByteArray> after_it = contents_in(after, path);
        const std::optional<QByteArray> before_it = contents_in(before, path);
        // Wording for a failed check only. With "a" before and "b" after, finding "a" although the
        // operation was done reads as before, and finding "ab" reads as torn.
        const char* fault = !contents                 ? " is missing"
                            : contents == before_it   ? " is as before"
                            : !before_it && !after_it ? " is left over"
                                                      : " is torn";
        // A finished operation must show the new state. Otherwise each file may be old or new,
        // judged by itself, and a file that is absent counts as old if it was absent before.
        if (done)
            EXPECT_TRUE(contents == after_it) << path.toStdString() << fault << ", although the operation was done";
        else
            EXPECT_TRUE(contents == before_it || contents == after_it) << path.toStdString() << fault;
    }
}

// Only a Failure counts as not succeeding; other exceptions go on to the caller.
bool succeeds(const std::function<void()>& operation)
{
    try {
        operation();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

} // namespace zento::test
