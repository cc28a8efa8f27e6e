#include "app/core/device_service.h"

#include <utility>

namespace zento {
namespace {

DeviceService* current_service = nullptr;

} // namespace

DeviceService::DeviceService()
{
    current_service = this;
}

DeviceService::~DeviceService()
{
    // Newest first, and out of the list before it goes: a driver's destructor may ask for an older one.
    while (!owned_.empty()) {
        const Owned last = std::move(owned_.back());
        owned_.pop_back();
    }
    if (current_service == this)
        current_service = nullptr;
}

DeviceService* DeviceService::instance()
{
    return current_service;
}

DeviceService& devices()
{
    if (!current_service)
        qFatal("There is no device service.");
    return *current_service;
}

} // namespace zento
