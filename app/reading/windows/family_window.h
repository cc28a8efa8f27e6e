#pragma once

#include "app/loggers/logger_family.h"

#include <optional>

namespace zento {

class frmRead_Tag;

/// The window side of a family. The read command puts a family's download on show and leaves to this what the family
/// has to tell of it. The program's start-up installs one beside each family that has something of its own to tell or
/// show; a family without one has its failures told as plain warnings.
class FamilyWindow {
public:
    virtual ~FamilyWindow() = default;

    virtual FamilyId family() const = 0;

    /// While the read window is still up, with the download on show: what it warns of.
    virtual void tell_read(const FamilyDownload& /*download*/) const {}
    /// Once the reader is off: why the read failed.
    virtual void tell_failure(const DeviceStatus& status) const;
    /// Once the reader is off, for the read command that goes on to the graph: what it warns of then.
    virtual void tell_downloaded(const FamilyDownload& /*download*/) const {}
    /// Says why a download of fewer than two readings has no graph.
    virtual void explain_missing_graph(const FamilyDownload& download) const = 0;

    /// Whether the family issues its loggers in a window of its own rather than in the shared tag issue window.
    virtual bool has_issue_window() const { return false; }
    /// Reads the logger that the family's identify() found, under `window`, and opens the family's issue window for
    /// it; the status says why not.
    virtual DeviceStatus open_issue_window(frmRead_Tag& window) const;
};

void install_family_window(const FamilyWindow& window);
/// Null for a family that has none installed.
const FamilyWindow* family_window(FamilyId family);

} // namespace zento
