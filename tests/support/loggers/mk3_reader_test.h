#pragma once

#include "app/core/settings.h"
#include "app/reading/reader_port.h"
#include "app/reading/windows/reader_port_commands.h"
#include "platform/ports.h"
#include "sim/mk3_reader.h"
#include "tests/support/core/fake_shell.h"
#include "tests/support/core/scripted_messages.h"
#include "tests/support/loggers/sample_loggers.h"
#include "tests/support/sandbox.h"

namespace zento::test {

/// The program as it stands after starting with a tag reader, on which lies a new VT451T.
class Mk3ReaderTest : public SandboxTest {
protected:
    static constexpr int com_port = 3;

    Mk3ReaderTest()
    {
        assign_com_port(com_port, reader.port());
        Software_Settings.reader_type = TYPE_VT451_MK3;
        Software_Settings.serial_port = com_port;
        Open_Reader_Port();
    }

    /// From now on the tag refuses the command, except for its first `allowed` times.
    void refuse(std::uint8_t command, int allowed = 0)
    {
        constexpr std::uint8_t refusal = 49;
        constexpr char access_denied = 3;
        reader.intercept = [=](const sim::Mk3Message& request) mutable -> std::optional<sim::Mk3Message> {
            if (request.code == command && allowed-- <= 0)
                return {{refusal, QByteArray(1, access_denied)}};
            return std::nullopt;
        };
    }

    NoLoggersInMemory no_loggers;
    ScriptedMessages messages;
    sim::Mk3Reader reader;
    sim::Mk3Tag& tag = reader.tag;
    FakeShell main_window;
};

} // namespace zento::test
