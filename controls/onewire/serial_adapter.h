#pragma once

#include "controls/onewire/adapter.h"

#include <memory>

namespace zento {
class SerialLink;
}

namespace zento::onewire {

/// The DS9097U: a DS2480B line driver on a serial port, which it opens when first used.
class SerialAdapter : public Adapter {
public:
    explicit SerialAdapter(QString device);
    ~SerialAdapter() override;

    QList<RomId> search() override;
    void send(const RomId& device, const QByteArray& bytes) override;
    QByteArray read(int count) override;

private:
    enum class Mode { Command, Data };

    void connect();
    bool reset_bus();
    QByteArray search_pass(const QByteArray& directions);
    QByteArray touch(const QByteArray& bytes);
    QByteArray switch_to(Mode mode);
    QByteArray exchange(const QByteArray& request, qsizetype reply_size);
    [[noreturn]] void disconnect(DS_ERRORS code, const QString& text);

    QString device_;
    std::unique_ptr<SerialLink> link_;
    Mode mode_ = Mode::Command;
};

} // namespace zento::onewire
