#pragma once

#include "app/issuing/issue_progress.h"
#include "app/issuing/mission.h"
#include "app/older_tag/tag_blocks.h"
#include "app/older_tag/tag_commands.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// The steps that the sequences of the older serial tags share.
namespace zento {

/// Thrown to end a sequence with a text for the status panel.
struct SequenceEnd {
    QString text;
};

/// What the steps of an issue leave for the window to tell once the tag no longer waits, in this order.
struct SequenceEnding {
    /// What the steps found that the user must know, though it asks nothing.
    std::vector<IssueNotice> notices = {};
    /// The steps ended early: with the text for the status panel, or with the failure in `raised`.
    bool cut_short = false;
    QString panel_text = {};
    std::shared_ptr<const std::exception> raised = {};
    /// The title of the box that shows `raised`; the failure's source when it is empty.
    QString failure_title = {};
};

/// Runs the steps; false when they ended early or raised a failure, which `ending` then holds.
bool run_sequence(SequenceEnding& ending, const std::function<void()>& steps, const QString& failure_title = {});

/// Ends the sequence with the string-table text `failure_text` when the command fails.
QByteArray require(TagCommand command, const QByteArray& block, int failure_text, ExchangeReport& report);

/// `tag`, among those whose pass-codes are kept.
QString tag_key(const TAG_INFO& tag);

/// Ends the sequence unless the tag on the reader is `tag`, the one that was read into the issue window.
void require_same_tag(const TAG_INFO& tag);
/// Wakes the tag first, ending with `silence_text` when it does not answer.
void require_same_tag_awake(const TAG_INFO& tag, int tries, int silence_text, ExchangeReport& report);

/// Asks a tag of the later families whether it has been issued before.
bool require_issued_state(ExchangeReport& report);

/// Sends a start or a stop with `passcode`, and when the tag refuses that, once more with the factory pass-code, which
/// then takes its place.
TAG_COMMAND_STATUS send_with_passcode(TagCommand command, int& passcode, IssueProgress& progress,
                                      const QString& refused_line, const QString& retry_line);
TAG_COMMAND_STATUS send_with_passcode(TagCommand command, int& passcode, IssueProgress& progress);

/// The mission as the contents of a configuration block that is written now.
TagConfiguration tag_configuration(const Mission& mission);

/// Raises a Failure for a mission that the 81-byte block cannot hold. Called before the tag is stopped.
void require_fits_vt450(const Mission& mission);
/// Writes the 81-byte block and the customer tag number.
void configure_vt450(const Mission& mission, IssueProgress& progress);

/// Says how old the battery of `tag` is, with a warning when that is more than `most_weeks`.
void check_battery_age(const TAG_INFO& tag, int most_weeks, const QString& passed_line, int warning_text,
                       IssueProgress& progress);

/// Days until the calibration of `tag` is due; nothing when that is not checked.
std::optional<int> days_until_tag_calibration(const TAG_INFO& tag);
/// Has the user acknowledge, twice, that the calibration is due.
void insist_on_calibration(int text, IssueProgress& progress);
void print_calibration_line(std::optional<int> days, IssueProgress& progress);

/// The command sequences, which the drivers call with `tag` awake; false when they ended early, as `ending` says.
bool Program_VT450_Mk1_Tag(const Mission& mission, TAG_INFO& tag, IssueProgress& progress, SequenceEnding& ending);
bool Program_Mk2_Family_Tag(const Mission& mission, TAG_INFO& tag, IssueProgress& progress, SequenceEnding& ending);
bool Program_VT451_Tag(const Mission& mission, TAG_INFO& tag, IssueProgress& progress, SequenceEnding& ending);

} // namespace zento
