#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zento::test {

/// Whether a file operation went through: after a cut every one fails, as a machine without power does.
bool succeeds(const std::function<void()>& operation);

/// What a power cut does to the writes that were not synced yet.
enum class Loss {
    Drop,      ///< all of them are lost
    Tear,      ///< each sector of them, and the length of the file, is the old or the new one
    KeepNames, ///< the names that each folder holds last, as a file system that writes them ahead may keep them, but
               ///< of each file's contents only what was synced
};

/// A change or a sync below the watched folder, by the platform's file operations or by the database engine.
struct DiskStep {
    bool is_sync = false;
    QString what; ///< the operation and its file, for a failing test to name
};

/// The power goes just before the step of that number, counted from 1; one past the last step is after the operation.
struct CutPoint {
    int step = 1;
    Loss loss = Loss::Drop;

    QString describe(const std::vector<DiskStep>& steps) const;
    bool operator==(const CutPoint&) const = default;
};

/// The disk under a folder as a power cut leaves it. A file keeps what it held at its last sync, and a folder the
/// names that it held at its last sync; whatever the disk held when this was made counts as synced. The platform's
/// file operations are seen through their fault hook, and the database engine's through a file layer that is the
/// engine's default while this lives. Once the power has gone, every file operation fails.
class Disk {
public:
    explicit Disk(const QString& folder, std::optional<CutPoint> cut = {});
    ~Disk();
    Q_DISABLE_COPY_MOVE(Disk)

    const std::vector<DiskStep>& steps() const;
    bool power_went() const;

    /// Puts in the folder what the disk holds when the power comes back, and stops watching. Without a cut, or before
    /// it, the power goes now.
    void power_up();

    class Model;

private:
    std::unique_ptr<Model> model_;
};

/// A folder for a `Disk` to watch, in memory where the system offers that: the syncs of a real disk would only cost
/// time, since the `Disk` decides what lasts.
class DiskFolder {
public:
    DiskFolder();
    QString path() const { return folder_->path(); }

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

/// Whether names may outlast what was written to the files that they name. Not where a library replaces a file
/// through syncs that the disk is not told of.
enum class Names { MayOutlastContents, LastWithContents };

/// At every sync (dropping, tearing, and keeping the names but not the contents of, what came since the one before),
/// halfway between two, and after the last step.
std::vector<CutPoint> cut_points(const std::vector<DiskStep>& steps, Names names = Names::MayOutlastContents);

/// Runs the operation without a cut to learn its steps, then once at each cut point, each time after `prepare` has put
/// the folder as it was. `check` looks at the folder once the power is back; it is told whether the operation was
/// done, that is, whether it reported success before the power went. Returns the number of cut points tried.
int try_every_cut(const QString& folder, const std::function<void()>& prepare, const std::function<bool()>& operation,
                  const std::function<void(bool done)>& check, Names names = Names::MayOutlastContents);

/// The files below a folder by their path inside it, without the siblings that a replacement is staged in.
using FolderState = std::map<QString, QByteArray>;
FolderState files_below(const QString& folder);
/// Makes the folder hold these files and nothing else.
void put_files(const QString& folder, const FolderState& files);

/// Every file holds what it held before or what it holds after the operation, or is missing where it was missing in
/// one of them; once the operation was done, the folder is as after it.
void expect_old_or_new(const FolderState& now, const FolderState& before, const FolderState& after, bool done);

} // namespace zento::test
