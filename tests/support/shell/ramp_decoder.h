#pragma once

#include "app/tag_report/log_decoder.h"

namespace zento::test {

/// A made-up encoding for the older tags, whose real one is not known: each pair of bytes is a reading, a tenth above
/// the one before, from 4.
class RampDecoder : public LogDecoder {
public:
    std::optional<DecodedLog> decode(LogFormat, const TAG_INFO&, QByteArrayView raw_log) const override
    {
        DecodedLog log;
        for (int index = 0; index < raw_log.size() / 2; ++index)
            log.emplace_back(4 + index / 10.0);
        return log;
    }
};

} // namespace zento::test
