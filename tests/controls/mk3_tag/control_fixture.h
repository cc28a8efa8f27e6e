#pragma once

#include "controls/mk3_tag/mk3_tag.h"
#include "platform/failure.h"
#include "platform/ports.h"
#include "sim/mk3_reader.h"
#include "tests/support/sandbox.h"

#include <ostream>

namespace zento {

inline void PrintTo(const DeviceStatus& status, std::ostream* stream)
{
    *stream << (status.ok() ? "success " : "failure ") << status.code;
    if (!status.reason.isEmpty())
        *stream << " (" << status.reason.toStdString() << ")";
}

} // namespace zento

namespace zento::mk3 {

/// A command's status read as the control's code, as the tests name results: ALL_OK for a success alone.
inline bool operator==(const DeviceStatus& status, TAG_ERRORS code)
{
    return status.ok() ? code == ALL_OK : code != ALL_OK && status.code == code;
}

} // namespace zento::mk3

namespace zento::test {

/// The control, with its port open to a simulated VT451T.
class Mk3ControlTest : public SandboxTest {
protected:
    static constexpr int com_port = 3;

    Mk3ControlTest()
    {
        assign_com_port(com_port, reader.port());
        control.set_Port_Number(com_port);
        control.set_Port_Open(true);
    }

    void always_reply(const sim::Mk3Message& reply)
    {
        reader.intercept = [reply](const sim::Mk3Message&) { return reply; };
    }

    sim::Mk3Reader reader;
    sim::Mk3Tag& tag = reader.tag;
    mk3::VT45xMk3Tag control;
};

/// "source: description" of the Failure that `work` raises.
template <typename Work>
QString failure_of(Work work)
{
    try {
        work();
    } catch (const Failure& failure) {
        return failure.source() + ": " + failure.description();
    }
    return "no failure";
}

} // namespace zento::test
