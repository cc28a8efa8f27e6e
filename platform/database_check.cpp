#include "platform/database_check.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace zento {
namespace {

using namespace std::chrono_literals;

const char* const source = "Database";
constexpr auto wait_slice = 100ms;
constexpr auto start_limit = 10s;
constexpr std::size_t remembered_answers = 4096;
/// A file of ours, even a large one, gives its schema and counts in well under a second.
std::chrono::milliseconds time_limit = 20s;
QString program_override;

QString checker_program()
{
    if (!program_override.isEmpty())
        return program_override;
    // As installed and in the build tree alike.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../libexec/zento/zento-check-database");
}

QByteArray hex_or_dash(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QByteArray("-") : bytes.toHex();
}

QString text_of(const QByteArray& hex)
{
    return hex == "-" ? QString() : QString::fromUtf8(QByteArray::fromHex(hex));
}

QByteArray request(const QString& path, const QStringList& passwords, const QStringList& tables)
{
    QByteArrayList keys;
    for (const QString& password : passwords)
        keys << QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
    QByteArrayList names;
    for (const QString& table : tables)
        names << table.toUtf8().toHex();
    const auto list = [](const QByteArrayList& items) { return items.isEmpty() ? QByteArray("-") : items.join(','); };
    return hex_or_dash(QFile::encodeName(path)) + ' ' + list(keys) + ' ' + list(names) + '\n';
}

/// Reads one answer line into the result; true at its end.
bool take_line(const QByteArray& line, CheckedDatabase& result)
{
    const QByteArrayList fields = line.trimmed().split(' ');
    const QByteArray& kind = fields.value(0);
    if (kind == "opened") {
        result.verdict = CheckedDatabase::Verdict::Opened;
        result.password_index = fields.value(1).toInt();
    } else if (kind == "object" && fields.size() == 5) {
        result.schema.push_back({text_of(fields[1]), text_of(fields[2]), text_of(fields[3]), text_of(fields[4])});
    } else if (kind == "rows" && fields.size() == 3) {
        result.rows[text_of(fields[1])] = fields[2].toLongLong();
    } else if (kind == "none") {
        result.verdict = CheckedDatabase::Verdict::NoPassword;
    } else if (kind == "failed") {
        result.verdict = CheckedDatabase::Verdict::Failed;
        // This is how the cipher reports a page that fails its authentication.
        const int code = fields.value(1).toInt();
        result.failure = engine_failure(code == SQLITE_ERROR ? SQLITE_CORRUPT : code, text_of(fields.value(2)));
    }
    return kind == "end";
}

CheckedDatabase failed(int number, const QString& description)
{
    CheckedDatabase result;
    result.failure = Failure(number, source, description);
    return result;
}

} // namespace

DatabaseChecker::DatabaseChecker() = default;

DatabaseChecker::~DatabaseChecker()
{
    if (process_ && owner_ == QCoreApplication::applicationPid()) {
        process_->closeWriteChannel();
        if (!process_->waitForFinished(1000))
            process_->kill();
        process_->waitForFinished();
    }
}

DatabaseChecker& DatabaseChecker::shared()
{
    // Never destroyed: the process ends by itself when the program has gone.
    static auto* const checker = new DatabaseChecker;
    return *checker;
}

std::chrono::milliseconds DatabaseChecker::set_time_limit(std::chrono::milliseconds limit)
{
    return std::exchange(time_limit, limit);
}

void DatabaseChecker::set_program(const QString& path)
{
    program_override = path;
    // What the program's checker has started or found stays with that program.
    DatabaseChecker& checker = shared();
    checker.pending_.clear();
    checker.answers_.clear();
    if (checker.process_ && checker.owner_ == QCoreApplication::applicationPid())
        checker.stop();
}

bool DatabaseChecker::start(std::optional<Failure>& failure)
{
    // A process that this one was forked from owns the one started before.
    if (process_ && owner_ != QCoreApplication::applicationPid()) {
        (void)process_.release();
        pending_.clear();
    }
    if (process_ && process_->state() == QProcess::Running)
        return true;
    process_ = std::make_unique<QProcess>();
    owner_ = QCoreApplication::applicationPid();
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    process_->setStandardErrorFile(QProcess::nullDevice());
    process_->start(checker_program(), {});
    if (process_->waitForStarted(int(std::chrono::milliseconds(start_limit).count())))
        return true;
    failure = Failure(database_check_missing, source,
                      "The program that checks database files does not start: " + checker_program());
    process_.reset();
    return false;
}

bool DatabaseChecker::send(const QByteArray& line, std::optional<Failure>& failure)
{
    if (!start(failure)) {
        pending_.clear();
        return false;
    }
    process_->write(line);
    pending_.push_back(line);
    return true;
}

void DatabaseChecker::stop()
{
    process_->kill();
    process_->waitForFinished();
    process_.reset();
    // The requests behind the one that ended it go to the next process.
    const std::deque<QByteArray> unanswered = std::exchange(pending_, {});
    std::optional<Failure> failure;
    for (const QByteArray& line : unanswered) {
        if (!send(line, failure))
            return;
    }
}

CheckedDatabase DatabaseChecker::next_answer(const Waiting& waiting)
{
    CheckedDatabase result;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        while (process_->canReadLine()) {
            if (take_line(process_->readLine(), result)) {
                pending_.pop_front();
                return result;
            }
        }
        const auto end_with = [&](int number, const char* description) {
            pending_.pop_front();
            stop();
            return failed(number, description);
        };
        if (process_->state() != QProcess::Running)
            return end_with(database_check_ended, "The database engine ended while it read the file.");
        if (waiting && !waiting())
            return end_with(database_check_cancelled, "The check was cancelled.");
        if (clock.elapsed() > time_limit.count())
            return end_with(database_check_timed_out, "The database engine did not finish with the file in time.");
        process_->waitForReadyRead(int(std::chrono::milliseconds(wait_slice).count()));
    }
}

void DatabaseChecker::check_ahead(const QString& path, const QStringList& passwords, const QStringList& tables)
{
    std::optional<Failure> failure;
    send(request(path, passwords, tables), failure);
}

CheckedDatabase DatabaseChecker::check(const QString& path, const QStringList& passwords, const QStringList& tables,
                                       const Waiting& waiting)
{
    const QByteArray line = request(path, passwords, tables);
    // A file that has not changed since it was checked need not be checked again.
    const std::optional<FileStamp> stamp = file_stamp(path);
    if (const auto known = answers_.find(line); stamp && known != answers_.end() && known->second.first == *stamp)
        return known->second.second;
    if (std::ranges::find(pending_, line) == pending_.end()) {
        std::optional<Failure> failure;
        if (!send(line, failure))
            return failed(failure->number(), failure->description());
    }
    // Answers to checks asked ahead that were not taken up are passed over.
    for (;;) {
        if (std::ranges::find(pending_, line) == pending_.end())
            return failed(database_check_missing,
                          "The program that checks database files does not start: " + checker_program());
        const bool is_this = pending_.front() == line;
        CheckedDatabase result = next_answer(waiting);
        if (!is_this)
            continue;
        if (stamp && result.verdict != CheckedDatabase::Verdict::Failed && file_stamp(path) == stamp) {
            if (answers_.size() >= remembered_answers)
                answers_.clear();
            answers_[line] = {*stamp, result};
        }
        return result;
    }
}

} // namespace zento
