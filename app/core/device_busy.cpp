#include "app/core/device_busy.h"

namespace zento {
namespace {

int running_exchanges = 0;

} // namespace

DeviceBusy::DeviceBusy()
{
    ++running_exchanges;
}

DeviceBusy::~DeviceBusy()
{
    --running_exchanges;
}

bool device_busy()
{
    return running_exchanges > 0;
}

} // namespace zento
