#pragma once

#include "sim/mk3_tag.h"
#include "sim/serial_device.h"

#include <vector>

namespace zento::sim {

/// A serial reader with a VT45x Mk3 tag on it.
class Mk3Reader : public SerialDevice {
public:
    explicit Mk3Reader(Mk3Tag::Model model = Mk3Tag::VT451T) : tag(model) {}

    /// A message as it travels on the wire.
    static QByteArray frame(const Mk3Message& message);

    /// How many requests with this code have come in.
    int count_of(std::uint8_t code) const;

    Mk3Tag tag;
    bool tag_present = true;

    /// Sees each request first; a message that it returns is sent in place of the tag's own reply.
    std::function<std::optional<Mk3Message>(const Mk3Message& request)> intercept;

    std::vector<Mk3Message> requests;
    QByteArray bytes_received;

protected:
    void receive(const QByteArray& bytes) override;

private:
    Mk3Message answer(const QByteArray& wire);

    QByteArray pending_;
};

} // namespace zento::sim
