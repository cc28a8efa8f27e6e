#pragma once

#include "platform/database.h"

#include <map>
#include <set>

namespace zento {

/// Every row of a tag file, each as a digest of all of its values, taken once the engine has found every page and
/// index whole. With it a save proves, before it changes a file, that the file holds all it seems to; and, of the
/// copy that is to replace it, that every earlier row is still there and reads the same.
class FileProof {
public:
    /// The rows of one table, by id.
    using Rows = std::map<std::int64_t, QByteArray>;

    /// Raises a `Failure` that counts as damage when the engine finds a fault, a row cannot be read, or a stored data
    /// string of any download fails its own check value.
    static FileProof of(const Database& database);

    /// Raises a `Failure` that counts as damage when `later` lacks a row of this file, or holds it changed. The rows
    /// in `replaced` (table, id) are left out: the change replaces them.
    void require_kept_in(const FileProof& later, const std::set<std::pair<QString, std::int64_t>>& replaced) const;

    const std::map<QString, Rows>& tables() const { return tables_; }

private:
    std::map<QString, Rows> tables_;
};

/// Whether a row read back holds every value that was written, as the engine keeps it.
bool reads_back_as_written(const Record& written, const Record& read_back);

/// The digest by which the proof knows a row: all of its values, whatever its id.
QByteArray row_digest(const Record& record);

} // namespace zento
