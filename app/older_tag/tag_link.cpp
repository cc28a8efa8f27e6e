/*
 * Holds the one link that commands go through, and falls back to a link that supports nothing
 * while none is set.
 */
#include "app/older_tag/tag_link.h"

#include <utility>

namespace zento {
namespace {

class UnsupportedLink : public TagLink {
    TagReply exchange(std::uint8_t, const QByteArray&, std::chrono::milliseconds) override
    {
        return DeviceStatus::fault(tag_reply::Unsupported);
    }
    std::optional<TagIdentity> identity() override { return {}; }
    std::optional<QByteArray> thermistor_table(int) const override { return {}; }
    std::optional<ThermistorReading> thermistor_reading(const QByteArray&) const override { return {}; }
};

TagLink* link_in_force = nullptr;

} // namespace

TagLink& tag_link()
{
    static UnsupportedLink shipped;
    return link_in_force ? *link_in_force : shipped;
}

TagLink* set_tag_link(TagLink* link)
{
    // The old link is handed back and not deleted, so the caller can restore it later.
    return std::exchange(link_in_force, link);
}

} // namespace zento
