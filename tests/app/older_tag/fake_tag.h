#pragma once

#include "app/older_tag/tag_link.h"

#include <functional>
#include <optional>

namespace zento::test {

/// An older serial tag that lies on the reader while it lives. It keeps its state from one command to the next.
class FakeTag : public TagLink {
public:
    static constexpr int factory_code = 591726384;

    /// A new tag, made and calibrated last month.
    explicit FakeTag(int logger_type);
    ~FakeTag() override;
    Q_DISABLE_COPY_MOVE(FakeTag)

    /// Makes it a tag that has been issued with `code`, and is logging.
    void set_issued(int code);

    TagReply exchange(std::uint8_t code, const QByteArray& block, std::chrono::milliseconds time_out) override;
    std::optional<TagIdentity> identity() override { return self; }
    std::optional<QByteArray> thermistor_table(int sensor) const override { return QByteArray::number(sensor); }
    std::optional<ThermistorReading> thermistor_reading(const QByteArray&) const override { return {{21.5F, 1234}}; }

    TagIdentity self;
    std::optional<int> passcode;
    bool logging = false;
    int clock_count = 5000;
    float battery_volts = 3.05F;
    QByteArray config;
    QByteArray owner = QByteArray(64, '\xFF');
    QByteArray engineering = QByteArray(32, 0);
    QByteArray thermistor;

    /// The codes received, with "." for IDENTIFY.
    QByteArray commands;
    /// Sees each command first, and may answer in the tag's place.
    std::function<std::optional<TagReply>(char code)> interfere;

private:
    TagReply answer(char code, const QByteArray& block);
    TagReply store(QByteArray& memory, const QByteArray& block);

    bool logged_in_ = false;
    TagLink* previous_;
};

} // namespace zento::test
