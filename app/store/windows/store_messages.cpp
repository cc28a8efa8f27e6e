/*
 * Turns the outcome of a store operation into message boxes, sometimes several in a row. A full
 * save goes through tell_save_outcome, which deals with cancellation first, then with files that
 * were moved or kept apart, and last with the result itself. A change in place goes through
 * tell_update_outcome, which takes its closing text from the caller. Both share the boxes for a
 * file in use and for one that was set aside.
 */
#include "app/store/windows/store_messages.h"

#include "app/core/messages.h"
#include "app/core/texts.h"
#include "platform/database.h"
#include "platform/database_check.h"
#include "platform/failure_numbers.h"

#include <QFileInfo>

namespace zento {
namespace {

constexpr int data_saved_text = 862;
constexpr int add_error_text = 1137;
constexpr int update_error_text = 1201;
constexpr int not_saved_text = 1202;
// Built in, since a failing disk may have taken the language files with it.
constexpr int new_file_add_error_text = 1816;
constexpr int new_file_error_text = 1817;
constexpr int replace_error_text = 1818;
constexpr int save_cancelled_text = 1894;
constexpr int change_cancelled_text = 1895;
constexpr int not_a_file_kept_apart_text = 2151;

/// Every save says so for as long, whether it made a file, added to one or changed a download in place.
constexpr int saved_box_seconds = 3;

QString file_text(const QString& key)
{
    return language_text("FILE_SAVE", key);
}

void warn_data_not_saved()
{
    show_warning(resource_text(update_error_text) + "\n\n" + resource_text(not_saved_text));
}

// A new file takes precedence over a merge: with both flags set, only the new file's error is
// shown.
void tell_not_added(const SaveOutcome& outcome)
{
    if (outcome.new_file)
        show_error(resource_text(new_file_add_error_text));
    else if (outcome.merged)
        warn_data_not_saved();
    else
        show_error(resource_text(add_error_text));
}

// Needs outcome.reason to be set, which tell_save_outcome checks before the call. The step selects
// the wording, and most paths first show the reason and then say what it means for the data.
void tell_failure(const SaveOutcome& outcome)
{
    const Failure& reason = *outcome.reason;
    switch (outcome.step) {
    case StoreStep::Prepare:
        if (reason.number() == path_not_found)
            return show_failure(reason, Icon::Error);
        // Outside a refusal, the description alone is enough. A refusal normally gets two boxes,
        // the failure and then the warning that the data was not saved.
        if (outcome.result != StoreOutcome::Result::Refused)
            return show_warning(reason.description());
        // The number alone does not single out this case, so the description is compared with the
        // message text too. Both sides must therefore come from the same text.
        if (reason.number() == invalid_argument && reason.description() == message_text("UNKNOWN_LOGGER_TYPE"))
            return show_warning(reason.description());
        show_failure(reason);
        return warn_data_not_saved();
    case StoreStep::Search:
        if (outcome.result != StoreOutcome::Result::Refused)
            return show_failure(reason, Icon::Error);
        show_failure(reason);
        return warn_data_not_saved();
    case StoreStep::Create:
        show_failure(reason);
        return show_error(resource_text(new_file_error_text));
    case StoreStep::Add:
        show_failure(reason);
        return tell_not_added(outcome);
    case StoreStep::Replace:
        // The reason and its number go into this one box, and tell_not_added follows with a
        // second. For a merge into an existing file, that second box is the warning that the data
        // was not saved.
        show_warning(resource_text(replace_error_text) + '\n' + reason.description() +
                     " Err= " + QString::number(reason.number()));
        return tell_not_added(outcome);
    }
}

bool was_cancelled(const StoreOutcome& outcome)
{
    // Looks at the reason and not at the result, so callers must test it before they act on the
    // result.
    return outcome.reason && outcome.reason->number() == database_check_cancelled;
}

} // namespace

void tell_set_aside(const FileFate& file, const QString& what_next)
{
    const QString name = QFileInfo(file.path).fileName();
    // Only a file that was really moved has a new place to show and a next step. For one left
    // where it was, moved_to and what_next are not used.
    if (file.kind == FileFate::Kind::SetAside)
        show_error(file_text("SET_ASIDE").arg(name) + '\n' + file.moved_to + "\n\n" + file.reason + "\n\n" + what_next);
    else
        show_error(file_text("NOT_SET_ASIDE").arg(name) + "\n\n" + file.reason);
}

void tell_unreadable(const FileFate& file)
{
    if (file.kind != FileFate::Kind::SetAside)
        return show_error(file_text("NOT_SET_ASIDE").arg(QFileInfo(file.path).fileName()) + "\n\n" + file.reason);
    const auto open_text = [](const char* key) { return language_text("FILE_OPEN", key); };
    show_error(open_text("READ_ERROR") + "\n\n" + file.reason + "\n\n" + open_text("BAD_FILE_MOVED") + '\n' +
               file.moved_to);
}

void tell_file_in_use(const StoreOutcome& outcome)
{
    show_warning(file_text("FILE_IN_USE").arg(QFileInfo(outcome.file).fileName()));
}

void tell_save_outcome(const SaveOutcome& outcome)
{
    // A cancelled save ends here, before any word about files set aside or the result.
    if (was_cancelled(outcome))
        return show_information(resource_text(save_cancelled_text).arg(QFileInfo(outcome.file).fileName()));
    // The file's fate is told before the result, so that "saved" is read with the knowledge that
    // it went into a new file.
    if (const FileFate* set_aside = outcome.set_aside())
        tell_set_aside(*set_aside, outcome.done() ? file_text("SAVED_IN_NEW_FILE") : QString());

    // Told only for a save that was done, since it names the file that now holds the download
    // instead of the intended one.
    if (outcome.done() && outcome.kept_apart_reason) {
        const QString from = QFileInfo(outcome.kept_apart_from).fileName();
        const QString to = QFileInfo(outcome.file).fileName();
        if (outcome.kept_apart_reason->number() == database_not_a_file)
            show_information(resource_text(not_a_file_kept_apart_text).arg(from, to));
        else
            show_information(file_text("KEPT_APART").arg(from, to) + "\n\n" + outcome.kept_apart_reason->description());
    }

    switch (outcome.result) {
    case StoreOutcome::Result::Done: {
        QString text = resource_text(data_saved_text);
        if (outcome.kept_readings > 0)
            text += "\n\n" + file_text("READINGS_KEPT").arg(outcome.kept_readings);
        tell_saved(text);
        // A separate warning after the timed box, which closes by itself and could take this news
        // with it.
        if (outcome.limited_readings > 0)
            show_warning(file_text("READINGS_LIMITED").arg(outcome.limited_readings));
        return;
    }
    case StoreOutcome::Result::Busy:
        return tell_file_in_use(outcome);
    case StoreOutcome::Result::Refused:
    case StoreOutcome::Result::Failed:
        // The box about the file has already given the reason, so only the consequence is left to
        // tell.
        if (outcome.set_aside())
            return warn_data_not_saved();
        if (outcome.reason)
            tell_failure(outcome);
        return;
    }
}

void tell_saved(const QString& text)
{
    Show_Timed_Message_Box(text, Buttons::Ok, Icon::Information, saved_box_seconds);
}

void tell_update_outcome(const StoreOutcome& outcome, const QString& failed_text)
{
    const FileFate* set_aside = outcome.set_aside();
    // Here the file's fate comes even before the tests for busy and cancelled, unlike in
    // tell_save_outcome.
    if (set_aside)
        tell_set_aside(*set_aside, file_text("SAVE_AGAIN"));
    if (outcome.result == StoreOutcome::Result::Busy)
        return tell_file_in_use(outcome);
    if (was_cancelled(outcome))
        return show_information(resource_text(change_cancelled_text).arg(QFileInfo(outcome.file).fileName()));
    // A file that was moved tells what to do next; one left in place holds nothing of the change.
    if (outcome.done() || (set_aside && set_aside->kind == FileFate::Kind::SetAside))
        return;
    // tell_set_aside has already shown the reason, so the failure is not shown a second time.
    if (set_aside)
        return show_warning(failed_text);
    if (outcome.reason)
        show_failure(*outcome.reason);
    show_warning(failed_text);
}

} // namespace zento
