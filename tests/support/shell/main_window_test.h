#pragma once

#include "app/core/device_service.h"
#include "app/shell/windows/main_window.h"
#include "tests/support/core/modal_script.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/sandbox.h"

#include <memory>

namespace zento::test {

/// Runs the real program in an empty data folder.
class MainWindowTest : public SandboxTest {
protected:
    ~MainWindowTest() override;

    /// Puts a value in the main INI file, before start().
    static void configure(const QString& section, const QString& key, const QString& value);

    /// Goes through the start-up as a user who has chosen a software password earlier, and the security level "off"
    /// unless one is stored. False when it ended the program.
    bool start();
    /// The same with nothing prepared: the password window must be expected.
    bool start_for_the_first_time();

    /// Chooses a menu item or a toolbar button, which must be available.
    void choose(MenuItem item);
    /// Chooses `item` from the next popup menu that opens, and fails when that does not offer it.
    void choose_from_next_popup(MenuItem item);
    bool is_available(MenuItem item);

    ScriptedMessages messages;
    ModalScript dialogs;
    std::unique_ptr<DeviceService> devices;
    std::unique_ptr<frmVT450> window;
};

} // namespace zento::test
