#pragma once

#include "app/core/command_status.h"

#include <functional>

namespace zento {

/// What the newer serial tags' family gives the read and issue commands. Those tags share the reader with the older
/// ones and are looked for first; the program's start-up installs their family's commands.
struct NewerSerialTags {
    /// A download of the tag on the reader, which then is the download on show.
    struct Download {
        TAG_COMMAND_STATUS status;
        std::size_t readings = 0;
        /// Says why a download of fewer than two readings has no graph.
        std::function<void()> explain_missing_graph;
    };

    /// Whether one is on the reader; if not, the status says why in the user's words.
    TAG_COMMAND_STATUS (*find)() = nullptr;
    Download (*download)() = nullptr;
    /// Reads the tag that find() found and opens its issue window; the status says why not.
    TAG_COMMAND_STATUS (*open_issue_window)() = nullptr;
    /// Whether the reader is the newer tags' own, which the older tags cannot be on.
    bool (*owns_reader)(int reader_type) = nullptr;
};

void install_newer_serial_tags(const NewerSerialTags& tags);
const NewerSerialTags& newer_serial_tags();

/// What a family whose loggers lie on an adapter of their own gives the read commands; the program's start-up installs
/// it. Both commands run under the read window and end the reading themselves, with end_reading().
struct AdapterFamily {
    /// Whether the reader in the settings is the family's adapter.
    bool (*owns_reader)(int reader_type) = nullptr;
    /// Downloads the logger, then shows its graph or says why there is none, or why the download failed.
    void (*read)() = nullptr;
    /// Downloads the logger without a graph: it is then the download on show. False when that failed, which the user
    /// has been told.
    bool (*download_without_graph)() = nullptr;
};

void install_adapter_family(const AdapterFamily& family);

/// Switches the reader off and hides the read window, as a command does once it has the logger's answer.
void end_reading();

/// The "Read Tag" command: downloads the logger on the reader under the read window, and shows its graph or says why
/// there is none.
void Read_Tag();

/// Downloads the logger on the reader as Read_Tag() does, but shows no graph: the download is then the one on show.
/// False when that failed, which the user has been told.
bool Download_Tag_Without_Graph();

} // namespace zento
