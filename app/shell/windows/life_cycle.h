#pragma once

namespace zento {

class frmVT450;
class InstanceLock;

/// Keeps a second Zento out of the data folder. False, after telling the user why, when this one must not run.
bool take_instance_lock(InstanceLock& lock);

/// Prepares the folders, the log and the settings, shows the main window and opens the reader. False, after telling
/// the user why, when the program cannot run. The caller holds the InstanceLock.
bool start_up(frmVT450& window);

/// Closes every window and device. False when the program must go on running; nothing has been lost then.
bool shut_down();

} // namespace zento
