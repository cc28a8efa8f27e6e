/*
 * Holds the one decoder that all callers share, behind a pointer that is never null.
 */
#include "app/tag_report/log_decoder.h"

namespace zento {
namespace {

class NoKnownFormat : public LogDecoder {
public:
    std::optional<DecodedLog> decode(LogFormat, const TAG_INFO&, QByteArrayView) const override { return std::nullopt; }
};

const NoKnownFormat shipped_decoder;
const LogDecoder* decoder_in_force = &shipped_decoder;

} // namespace

const LogDecoder& log_decoder()
{
    return *decoder_in_force;
}

void set_log_decoder(const LogDecoder* decoder)
{
    // The decoder is neither copied nor owned, so it must outlive its time in force.
    decoder_in_force = decoder ? decoder : &shipped_decoder;
}

} // namespace zento
