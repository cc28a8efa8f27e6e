#pragma once

#include "platform/database.h"
#include "platform/files.h"

#include <QStringList>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QProcess;

namespace zento {

/// What the checking process found in a file.
struct CheckedDatabase {
    enum class Verdict {
        Opened,     ///< with the password of `password_index`
        NoPassword, ///< none of the passwords opens it
        Failed,     ///< the engine refused it, or ended or hung while it read it: `failure` says which
    };
    Verdict verdict = Verdict::Failed;
    int password_index = -1;
    std::vector<SchemaObject> schema;
    /// The engine's integrity check found nothing, and every value of every row was read.
    bool whole = false;
    std::map<QString, qint64> rows; ///< of the tables asked for that the file has
    std::optional<Failure> failure; ///< as `Database` raises it, or one of `DatabaseCheckError`
};

/// Reads a database file from outside in a process of its own before the program's engine touches it, so that a
/// file that crashes or hangs the engine ends only that process, and a file that takes the engine over there finds
/// nothing to use: the process holds no privilege, no file but the one at hand, and makes no system call but those
/// that reading it needs. It is given the open file, never its name. One process serves every file of a scan, and
/// another is started after a file that ended it. A file whose entry is unchanged since its last check is not
/// checked again.
class DatabaseChecker {
public:
    /// Told while the check waits, about ten times a second; false cancels the check.
    using Waiting = std::function<bool()>;

    DatabaseChecker();
    ~DatabaseChecker();
    Q_DISABLE_COPY_MOVE(DatabaseChecker)

    /// The checker that serves the whole program, so that opening one file starts no process.
    static DatabaseChecker& shared();

    /// Tries the passwords, reads all of the file, and counts the rows of those of `tables` that the file has. A file
    /// that was written to while it was checked fails with `database_busy`.
    CheckedDatabase check(const DatabaseFile& file, const QStringList& passwords, const QStringList& tables,
                          const Waiting& waiting = {});
    /// Starts the check that a later `check` of the file as it is now, with the same arguments, takes up, so that the
    /// process reads one file while the program reads the one before.
    void check_ahead(const DatabaseFile& file, const QStringList& passwords, const QStringList& tables);

    /// How long one file may take, for tests. Returns the limit before.
    static std::chrono::milliseconds set_time_limit(std::chrono::milliseconds limit);
    /// The program that checks, for tests; empty for the installed one.
    static void set_program(const QString& path);

private:
    struct Request {
        QByteArray line;
        int descriptor = -1; ///< a copy of the file's, kept until the request is answered
    };

    bool start(std::optional<Failure>& failure);
    /// Takes over the descriptor, which is closed once the request is answered.
    bool send(Request request, std::optional<Failure>& failure);
    void forget_pending();
    bool is_pending(const QByteArray& line) const;
    /// Ends the process, and asks the next one whatever was still waiting.
    void stop();
    /// The answer to the oldest request.
    CheckedDatabase next_answer(const Waiting& waiting);

    std::unique_ptr<QProcess> process_;
    int channel_ = -1;            ///< the end of the process's channel for descriptors
    qint64 owner_ = 0;            ///< the process that started it
    std::deque<Request> pending_; ///< sent and not yet answered, oldest first
    bool retiring_ = false;       ///< the process ends after its answer
    /// The answers for files as they were when checked, by request.
    std::map<QByteArray, std::pair<FileStamp, CheckedDatabase>> answers_;
};

/// The numbers of the checker's own failures.
enum DatabaseCheckError : int {
    database_check_ended = 3051,     ///< the engine ended while it read the file
    database_check_timed_out = 3052, ///< the engine did not finish with the file in time
    database_check_cancelled = 3053,
    database_check_missing = 3054,    ///< the checking program could not be started
    database_check_unconfined = 3055, ///< the checking process could not give up what it must, and read nothing
    database_check_incomplete = 3056, ///< the answer is not that of a whole check of a tag file
};

} // namespace zento
