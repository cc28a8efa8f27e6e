#pragma once

namespace zento {

/// Implemented by the multi-trace graph (beside `SampleView`) and by the single-tag report, which the save command
/// finds among the loaded windows.
class SaveObserver {
public:
    virtual ~SaveObserver() = default;

    /// The download on show is now in its tag file. Not called when the save failed.
    virtual void download_saved() = 0;
};

/// Saves the download on show in its tag file and tells the user how that went. True when it was saved.
bool Save_Tag_File_Command();

} // namespace zento
