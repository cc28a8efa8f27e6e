/*
 * Each guard adds one to the service's count and takes it off again, so the service stays busy
 * until the outermost guard ends.
 */
#include "app/core/device_busy.h"

#include "app/core/device_service.h"

namespace zento {

DeviceBusy::DeviceBusy() : service_(devices())
{
    ++service_.exchanges_;
}

DeviceBusy::~DeviceBusy()
{
    --service_.exchanges_;
}

bool device_busy()
{
    // Without a service this answers false, where devices() would end the program.
    const DeviceService* service = DeviceService::instance();
    return service && service->busy();
}

} // namespace zento
