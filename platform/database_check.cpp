/*
 * Has database files checked by a separate process and turns its lines of text into a
 * `CheckedDatabase`. A request goes out in two parts, the open file over a Unix socket and a line
 * on the process's standard input; the answer returns as lines on its standard output, closed by
 * an end line. Answers do not name their file, so each is taken to belong to the front of
 * `pending_`. `check_ahead` only queues a request, while `check` reads answers until its own turns
 * up. When a process is stopped, the requests left in the queue are sent to a new one.
 */
#include "platform/database_check.h"

#include "platform/database_check/descriptor_message.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

QString text_of(const QByteArray& hex)
{
    return hex == "-" ? QString() : QString::fromUtf8(QByteArray::fromHex(hex));
}

/// Names the file as it is: a file put in its place, or written to, is another request.
QByteArray request(const FileStamp& stamp, const QStringList& passwords, const QStringList& tables)
{
    QByteArray name;
    // The cast makes a negative number wrap to 64 bits, so that no part has a minus sign.
    for (const std::int64_t part : {stamp.device, stamp.inode, stamp.size, stamp.modified_ns, stamp.changed_ns})
        name += QByteArray::number(qulonglong(part), 16) + '.';
    QByteArrayList keys;
    // The passwords keep their order, so the same ones in another order make another request, as
    // they must for `password_index` to fit the caller's list.
    for (const QString& password : passwords)
        keys << QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex();
    QByteArrayList names;
    // In hex, a name that holds a space, a comma or a line break cannot split the line.
    for (const QString& table : tables)
        names << table.toUtf8().toHex();
    const auto list = [](const QByteArrayList& items) { return items.isEmpty() ? QByteArray("-") : items.join(','); };
    // Device 1, inode 255, size 4096 and times 10 and 11, with one password and no tables, give
    // "1.ff.1000.a.b", the 64 digits of the hash and "-", parted by spaces. The chop drops the
    // last dot.
    return name.chopped(1) + ' ' + list(keys) + ' ' + list(names) + '\n';
}

bool send_descriptor(int channel, int descriptor)
{
    checking::DescriptorMessage message(descriptor);
    for (;;) {
        // Neither flag lets a bad channel hurt the program: a process that has gone gives an error
        // instead of SIGPIPE, and a full socket gives an error instead of a wait.
        const ssize_t sent = ::sendmsg(channel, message.header(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent == 1)
            return true;
        if (sent < 0 && errno == EINTR)
            continue;
        return false;
    }
}

/// Reads one answer line into the result; true at its end.
bool take_line(const QByteArray& line, CheckedDatabase& result, bool& retiring)
{
    // An answer spans several lines that fill the same result one after another. A line of an
    // unknown kind, or an object or rows line with the wrong number of fields, changes nothing.
    const QByteArrayList fields = line.trimmed().split(' ');
    const QByteArray& kind = fields.value(0);
    if (kind == "opened") {
        result.verdict = CheckedDatabase::Verdict::Opened;
        result.password_index = fields.value(1).toInt();
    } else if (kind == "object" && fields.size() == 5) {
        result.schema.push_back({text_of(fields[1]), text_of(fields[2]), text_of(fields[3]), text_of(fields[4])});
    } else if (kind == "whole") {
        result.whole = true;
    } else if (kind == "refused") {
        result.verdict = CheckedDatabase::Verdict::Failed;
        result.failure = Failure(database_check_unconfined, source, text_of(fields.value(1)));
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
    // This concerns the process and not the file, so it is kept outside the result; `next_answer`
    // acts on it once the end line has come.
    if (kind == "retiring")
        retiring = true;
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
        // The end of its input lets the process finish by itself; one that is still there after a
        // second is killed.
        process_->closeWriteChannel();
        if (!process_->waitForFinished(1000))
            process_->kill();
        process_->waitForFinished();
    }
    forget_pending();
    if (channel_ >= 0)
        ::close(channel_);
}

void DatabaseChecker::forget_pending()
{
    for (const Request& request : pending_)
        ::close(request.descriptor);
    pending_.clear();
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
    // The queue is emptied before `stop`, which would otherwise send the old requests to the new
    // program. The answers go too, because a request line does not say which program answered it.
    checker.forget_pending();
    checker.answers_.clear();
    if (checker.process_ && checker.owner_ == QCoreApplication::applicationPid())
        checker.stop();
}

bool DatabaseChecker::start(std::optional<Failure>& failure)
{
    // A process that this one was forked from owns the one started before.
    if (process_ && owner_ != QCoreApplication::applicationPid()) {
        (void)process_.release();
        // Closes this process's copies alone; those of the process it was forked from stay open.
        forget_pending();
        ::close(std::exchange(channel_, -1));
    }
    if (process_ && process_->state() == QProcess::Running)
        return true;
    if (channel_ >= 0)
        ::close(std::exchange(channel_, -1));
    int ends[2] = {-1, -1};
    // Close-on-exec keeps both ends out of any other program that is started; the checker gets its
    // end through the modifier below.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        failure = Failure(database_check_missing, source,
                          "No channel for the program that checks database files: " +
                              QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    channel_ = ends[0];
    const int child_end = ends[1];
    process_ = std::make_unique<QProcess>();
    owner_ = QCoreApplication::applicationPid();
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    process_->setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec, where only calls such as these two are allowed.
    // `dup2` gives a copy without the close-on-exec flag, but does nothing when both numbers are
    // equal, so in that case the flag is cleared by hand.
    process_->setChildProcessModifier([child_end] {
        // Kept across the start of the program, which closes every other descriptor itself.
        if (child_end == checking::descriptor_channel)
            ::fcntl(child_end, F_SETFD, 0);
        else
            ::dup2(child_end, checking::descriptor_channel);
    });
    // Our copy of the child's end is closed right after the start, since sending would otherwise
    // still succeed once the process has gone.
    process_->start(checker_program(), {});
    ::close(child_end);
    if (process_->waitForStarted(int(std::chrono::milliseconds(start_limit).count())))
        return true;
    failure = Failure(database_check_missing, source,
                      "The program that checks database files does not start: " + checker_program());
    // The channel stays open here and is closed by the next `start`.
    process_.reset();
    return false;
}

bool DatabaseChecker::send(Request request, std::optional<Failure>& failure)
{
    if (!start(failure)) {
        ::close(request.descriptor);
        // Nobody is left to answer the older requests either; a `check` that waits for one of them
        // finds it no longer pending.
        forget_pending();
        return false;
    }
    // The descriptor goes before the line: if it cannot be sent, no line is written and nothing is
    // queued, so lines and descriptors stay paired.
    if (!send_descriptor(channel_, request.descriptor)) {
        failure = Failure(database_check_missing, source,
                          "The file could not be given to the program that checks database files: " +
                              QString::fromLocal8Bit(std::strerror(errno)));
        ::close(request.descriptor);
        return false;
    }
    process_->write(request.line);
    pending_.push_back(std::move(request));
    return true;
}

void DatabaseChecker::stop()
{
    // Needs a process, and a queue from which the request that caused the stop has already been
    // taken.
    process_->kill();
    process_->waitForFinished();
    process_.reset();
    retiring_ = false;
    // The requests behind the one that ended it go to the next process.
    std::deque<Request> unanswered = std::exchange(pending_, {});
    std::optional<Failure> failure;
    while (!unanswered.empty()) {
        Request request = std::move(unanswered.front());
        unanswered.pop_front();
        if (!send(std::move(request), failure)) {
            // `send` has closed the descriptor of the request that failed, so only those behind it
            // are left to close.
            for (const Request& rest : unanswered)
                ::close(rest.descriptor);
            return;
        }
    }
}

CheckedDatabase DatabaseChecker::next_answer(const Waiting& waiting)
{
    CheckedDatabase result;
    QElapsedTimer clock;
    // The time limit counts from here and not from the sending, so a request asked ahead is not
    // charged for the files before it.
    clock.start();
    const auto answered = [&] {
        ::close(pending_.front().descriptor);
        pending_.pop_front();
    };
    for (;;) {
        // Complete lines are read before the state is looked at, so an answer that was finished
        // just before the process ended still counts.
        while (process_->canReadLine()) {
            if (take_line(process_->readLine(), result, retiring_)) {
                answered();
                // The requests sent after it go to a new process.
                if (retiring_)
                    stop();
                return result;
            }
        }
        // The front request is dropped before `stop`, or the file that ended or hung one process
        // would be given to the next. With A, B and C queued and A hanging, A fails and B and C
        // are sent again.
        const auto end_with = [&](int number, const char* description) {
            answered();
            stop();
            return failed(number, description);
        };
        if (process_->state() != QProcess::Running)
            return end_with(database_check_ended, "The database engine ended while it read the file.");
        if (waiting && !waiting())
            return end_with(database_check_cancelled, "The check was cancelled.");
        if (clock.elapsed() > time_limit.count())
            return end_with(database_check_timed_out, "The database engine did not finish with the file in time.");
        // The slice bounds how late a cancel or the time limit is noticed, about 100 ms.
        process_->waitForReadyRead(int(std::chrono::milliseconds(wait_slice).count()));
    }
}

bool DatabaseChecker::is_pending(const QByteArray& line) const
{
    return std::ranges::any_of(pending_, [&](const Request& request) { return request.line == line; });
}

void DatabaseChecker::check_ahead(const DatabaseFile& file, const QStringList& passwords, const QStringList& tables)
{
    const QByteArray line = request(file.stamp(), passwords, tables);
    if (answers_.contains(line) || is_pending(line))
        return;
    // The request needs a descriptor of its own, because the caller may close the file before the
    // answer comes, and `stop` may have to send it again.
    const int copy = ::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0);
    // A failure is not reported here; the later `check` finds nothing pending and sends the
    // request itself.
    std::optional<Failure> failure;
    if (copy >= 0)
        send({line, copy}, failure);
}

CheckedDatabase DatabaseChecker::check(const DatabaseFile& file, const QStringList& passwords,
                                       const QStringList& tables, const Waiting& waiting)
{
    const QByteArray line = request(file.stamp(), passwords, tables);
    // A file that has not changed since it was checked need not be checked again.
    if (const auto known = answers_.find(line); known != answers_.end() && file.unchanged())
        return known->second.second;
    if (!is_pending(line)) {
        const int copy = ::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0);
        if (copy < 0)
            return failed(errno, QString::fromLocal8Bit(std::strerror(errno)));
        std::optional<Failure> failure;
        if (!send({line, copy}, failure))
            return failed(failure->number(), failure->description());
    }
    // Answers to checks asked ahead that were not taken up are passed over.
    for (;;) {
        // Reading an earlier answer may have stopped the process, and when no other could take
        // over, this request was dropped with the rest.
        if (!is_pending(line))
            return failed(database_check_missing,
                          "The program that checks database files does not start: " + checker_program());
        // Must be settled before `next_answer`, which removes the front.
        const bool is_this = pending_.front().line == line;
        CheckedDatabase result = next_answer(waiting);
        if (!is_this)
            continue;
        // Comes before the answer is remembered, so that one read from changing content is never
        // stored under the old stamp.
        if (!file.unchanged())
            return failed(database_busy, "The file was written to while it was checked.");
        // Failures are not remembered, so a file that timed out or was cancelled is checked afresh
        // next time.
        if (result.verdict != CheckedDatabase::Verdict::Failed) {
            // At 4096 answers the whole store is emptied and the new one starts it again, which
            // bounds the memory at the price of some repeated checks.
            if (answers_.size() >= remembered_answers)
                answers_.clear();
            answers_[line] = {file.stamp(), result};
        }
        return result;
    }
}

} // namespace zento
