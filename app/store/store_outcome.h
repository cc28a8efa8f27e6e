#pragma once

#include "platform/failure.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// What a store operation did, for the window that started it to tell the user. The store itself shows nothing.
namespace zento {

/// What became of one file.
struct FileFate {
    enum class Kind {
        Created,  ///< a new tag file
        Changed,  ///< replaced, whole, by a copy that holds the change
        SetAside, ///< it failed its checks and was moved, whole, to `moved_to` in `Bad Files`
        Kept,     ///< it failed its checks and could not be moved; it is as it was
    };

    QString path;
    Kind kind = Kind::Changed;
    QString moved_to;
    QString reason; ///< why it failed its checks
};

/// The step at which an operation stopped. Every file is then as it was, unless `files` says otherwise.
enum class StoreStep {
    Prepare, ///< before any file was touched: the folder, the data, the staging folder
    Create,  ///< making a new file
    Search,  ///< reading the file for the download
    Add,     ///< writing the copy
    Replace, ///< putting the tested copy in place
};

struct StoreOutcome {
    enum class Result {
        Done,
        Busy,    ///< another program is using the file; nothing was changed
        Refused, ///< not done, for `reason`; nothing was changed
        Failed,  ///< not done, for `reason`, at `step`; nothing was changed
    };

    Result result = Result::Failed;
    StoreStep step = StoreStep::Prepare;
    std::optional<Failure> reason;
    QString file; ///< the tag file concerned
    std::vector<FileFate> files;

    bool done() const { return result == Result::Done; }
    /// The fate of a file that failed its checks, if one did.
    const FileFate* set_aside() const;
};

/// The outcome of saving a download.
struct SaveOutcome : StoreOutcome {
    bool new_file = false;    ///< it was created for this download
    bool merged = false;      ///< the file held this download already, and what it held is kept in the new one
    int kept_readings = 0;    ///< readings that only the stored download held, and that it still holds
    int limited_readings = 0; ///< readings outside the range that the file can hold, stored as its nearest end
    /// The file that the download would have gone into, when that holds another mission under its serial number and
    /// issue time or could not take it in: `file` is then a fresh one, and `kept_apart_reason` says why.
    QString kept_apart_from;
    std::optional<Failure> kept_apart_reason;
};

/// The outcome of opening a stored download.
struct OpenOutcome {
    enum class Result {
        Opened,
        Doubtful, ///< the record failed its checks: it opens only when the user accepts that
        Refused,  ///< it cannot be shown here, for `reason`
        Failed,   ///< it could not be read, for `reason`
    };
    /// Why a record is doubtful, which decides how the user is asked.
    enum class Doubt { None, Checksum, Changed };

    Result result = Result::Failed;
    Doubt doubt = Doubt::None;
    int logger_type = 0;
    QString reason;
    QStringList notes; ///< to tell once it is shown, as of a log whose own check failed
};

inline const FileFate* StoreOutcome::set_aside() const
{
    for (const FileFate& file : files) {
        if (file.kind == FileFate::Kind::SetAside || file.kind == FileFate::Kind::Kept)
            return &file;
    }
    return nullptr;
}

} // namespace zento
