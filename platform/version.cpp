#include "platform/version.h"

namespace zento {

QVersionNumber zento_version()
{
    return QVersionNumber::fromString(QLatin1String(ZENTO_VERSION));
}

} // namespace zento
