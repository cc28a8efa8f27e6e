#pragma once

#include "controls/onewire/adapter.h"

#include <functional>

namespace zento::onewire {

enum class Family : std::uint8_t { DS1921 = 0x21, DS1922 = 0x41 };

inline Family family_of(const RomId& id)
{
    return Family(id[0]);
}

/// Runs `step`, and again after a pause while it raises a fault that may pass.
void with_retries(const std::function<void()>& step);

/// The memory of one logger. Reads are checked by CRC and writes by reading back; both are retried.
class ButtonMemory {
public:
    ButtonMemory(Adapter& adapter, RomId id) : adapter_(adapter), id_(std::move(id)) {}

    const RomId& id() const { return id_; }
    Family family() const { return family_of(id_); }

    /// `page_done` is called once for each page.
    QByteArray read_pages(int address, int page_count, const std::function<void()>& page_done = {});

    /// The data lies within one page; on a DS1922 it must reach the page's end.
    void write(int address, const QByteArray& data);

    /// As write(), but tried only once.
    void write_once(int address, const QByteArray& data);

    /// Sends a command that has no answer, such as Clear Memory.
    void command(char code);

private:
    QByteArray password() const;

    Adapter& adapter_;
    RomId id_;
};

} // namespace zento::onewire
