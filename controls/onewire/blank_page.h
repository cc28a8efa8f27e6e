#pragma once

#include <QByteArray>

namespace zento::onewire {

/// True for nothing but one of the fillers that new or erased memory holds.
inline bool is_blank(const QByteArray& bytes)
{
    const QByteArray fillers("\0\xFFU ", 4);
    return bytes.isEmpty() || (fillers.contains(bytes[0]) && bytes.count(bytes[0]) == bytes.size());
}

} // namespace zento::onewire
