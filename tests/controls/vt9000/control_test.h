#pragma once

#include "controls/vt9000/command_codes.h"
#include "controls/vt9000/ctl_vt9000.h"
#include "sim/vt9000/logger.h"
#include "tests/support/device_status_matchers.h"
#include "tests/support/sandbox.h"

namespace zento::test {

/// The control and one simulated logger at the other end of a pseudo-terminal.
class Vt9000ControlTest : public SandboxTest {
protected:
    Vt9000ControlTest()
    {
        QObject::connect(&control, &vt9000::ctlVT9000::ReplyRejected,
                         [this](vt9000::FT_ERRORS status) { rejected.push_back(status); });
    }

    /// Lets `change` alter every reply to that command.
    void tamper_with(int command, const std::function<void(sim::Vt9000Frame&)>& change)
    {
        logger.tamper = [=](const sim::Vt9000Frame& request, sim::Vt9000Frame& reply) {
            if (request.code == command)
                change(reply);
        };
    }

    QByteArray last_request() const { return logger.requests.back().data; }

    const QString serial = "QM100001";
    sim::Vt9000Logger logger{serial};
    vt9000::ctlVT9000 control;
    std::vector<vt9000::FT_ERRORS> rejected;
};

inline QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

} // namespace zento::test
