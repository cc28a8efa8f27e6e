#pragma once

#include "app/core/command_status.h"
#include "app/loggers/logger_family.h"
#include "app/mk3/mk3_logger.h"
#include "app/mk3/mk3_snapshot.h"

namespace zento {

/// What the tag told besides its download, which the read window's side tells from.
struct Mk3Read : ReadDetails {
    explicit Mk3Read(Mk3Snapshot tag) : tag(std::move(tag)) {}
    /// The older tags' record of the download on show takes the tag's type and, when it was downloaded, its interval,
    /// for the report paths that read that record.
    void keep_on_show(ShownDownload& shown) const override;
    Mk3Snapshot tag;
};

/// Whether a Mk3 tag is on the reader, trying twice; if so the control's port is left open. When it finds none, the
/// status says so in plain words. Call it in a Mk3Session.
TAG_COMMAND_STATUS find_mk3_tag();

/// Reads the Mk3 tag on the reader, in up to three attempts, into a download with its `Mk3Read` as the details, and
/// closes the control's port. No box opens meanwhile: on failure the status says why, with what went wrong in each
/// attempt. Call it in a Mk3Session.
CommandResult<FamilyDownload> read_mk3_tag_silently(Mk3ReadMode mode, const ReadWatch& watch);

} // namespace zento
