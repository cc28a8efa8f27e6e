#pragma once

#include "app/store/file_proof.h"
#include "app/store/store_outcome.h"
#include "platform/database.h"

#include <functional>

namespace zento {

/// One download, of any format, and how it goes into its tag file.
struct DownloadToSave {
    int logger_type = 0;
    QString file_name;
    QString password;
    std::function<void(Database&)> create_tables;
    /// Given the file as it is: the rows that it holds of this download already, which the save replaces. The
    /// download takes over whatever of them it must keep. Raises a `Failure`, having changed nothing of the download,
    /// when the file holds another mission under its key or the two cannot be merged: the download then goes to the
    /// next file of its name (" (2)", " (3)", ...), and the file is left alone.
    std::function<RowIds(const Database&)> take_stored;
    std::function<void(Database&)> add;
    /// Given the changed copy: raises a `Failure` when the download's rows do not read back as they were written.
    std::function<void(const Database&)> verify;
};

/// How many files of one name a logger's downloads may spread over, when missions under one key keep coming.
constexpr int most_copies_of_a_file = 99;

/// The name of the `copy`th file of a download, counted from 1, which is the download's own name.
QString file_name_of_copy(const QString& file_name, int copy);

/// Saves a download in its file in the logger-file folder. Before it changes the file it proves it whole; a file that
/// is not is moved to `Bad Files`, and the download goes to a fresh file. So does a download that the file cannot
/// take in, beside the file, which is left as it is. Another program that is using the file is waited for a short
/// while. Nothing is shown: the outcome tells.
SaveOutcome save_download(const DownloadToSave& download);

} // namespace zento
