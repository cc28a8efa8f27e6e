#pragma once

#include "platform/failure.h"

namespace zento::vt9000 {

/// Throws the `Failure` by which a member of the control refuses its arguments.
[[noreturn]] inline void RaiseError(int plNumber, const QString& psDescription, const QString& psProcedure,
                                    const QString& psContext = {})
{
    throw Failure(plNumber, psContext.isEmpty() ? psProcedure : psProcedure + " - while " + psContext, psDescription);
}

} // namespace zento::vt9000
