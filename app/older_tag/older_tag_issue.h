#pragma once

#include "app/issuing/issue_progress.h"
#include "app/issuing/mission.h"
#include "app/older_tag/tag_sequence.h"
#include "platform/device_status.h"

/// Issuing the older serial tag on the reader, whose record the issue window read and keeps. The sequences ask and tell
/// the steps through the issue window's IssueProgress, and return how they ended.
namespace zento {

/// What the issue window shows of `tag`, which read_older_tag() has read.
LoggerOnReader describe_older_tag(const TAG_INFO& tag);

/// How an issue ended, for the window to tell once the tag no longer waits: what the sequence left to tell, then the
/// words that close it, which it tells as `notice`. What depends on the tag's answers mid-sequence has been asked and
/// told through the progress on the way.
struct OlderTagIssued {
    /// Success when the tag was issued; a failure has the closing words, where there are any.
    DeviceStatus status = {};
    SequenceEnding ending = {};
    QString closing = {};
    Notice notice = Notice::Plain;

    bool issued() const { return status.ok(); }

    /// An issue that did not go through, and ended so.
    static OlderTagIssued failed(SequenceEnding ending, QString closing = {}, Notice notice = Notice::Plain);
};

/// Each issues `tag`, provided that it is still on the reader, and keeps in its record what the sequence wrote or
/// found.
OlderTagIssued Issue_VT450_Mk1_Tag(const Mission& mission, TAG_INFO& tag, IssueProgress& progress);

/// For the VT450 Mk2, VT451, VT41x and VT43x.
OlderTagIssued Issue_Mk2_Family_Tag(const Mission& mission, TAG_INFO& tag, IssueProgress& progress);

/// The one of the two that issues a tag of `mission.logger_type`.
OlderTagIssued issue_older_tag(const Mission& mission, TAG_INFO& tag, IssueProgress& progress);

} // namespace zento
