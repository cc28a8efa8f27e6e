/*
 * Answers the older tags' serial commands from memory, so that code using the tag link can run
 * without a reader. The constructor puts the fake in place as the link and the destructor puts the
 * former one back. Each exchange is recorded, offered to interfere and, if not taken there, passed
 * to answer, which works on the logging, pass-code and login state kept between commands.
 */
#include "tests/app/older_tag/fake_tag.h"

#include "platform/clock.h"

#include <QtEndian>

namespace zento::test {
namespace {

TagReply done(const QByteArray& data = {})
{
    return data;
}

TagReply fault(tag_reply::Code code)
{
    return DeviceStatus::fault(code);
}

// Lowest byte first, as answer reads its numbers: 5000 gives 88 13 00 00 in hexadecimal.
template <class Number>
QByteArray bytes_of(Number number)
{
    QByteArray bytes(sizeof number, 0);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

} // namespace

FakeTag::FakeTag(int logger_type) : config(logger_type <= 2 ? 81 : 480, '\xFF'), previous_(set_tag_link(this))
{
    self.logger_type = logger_type;
    self.serial_no = "40012345";
    self.software_version = "RM8811-02";
    self.thermistor_name = "IN-K010KC214";
    self.date_of_manufacture = self.date_of_calibration = the_clock().now() - 30;
}

FakeTag::~FakeTag()
{
    // Fakes that overlap must end in the reverse of the order in which they were made, or a link
    // to a dead one is put back.
    set_tag_link(previous_);
}

void FakeTag::set_issued(int code)
{
    passcode = code;
    logging = true;
    owner = QByteArray("Acme").leftJustified(64);
}

TagReply FakeTag::exchange(std::uint8_t code, const QByteArray& block, std::chrono::milliseconds)
{
    const char letter = code == 5 ? '.' : static_cast<char>(code);
    commands += letter;
    // The command is recorded even when interfere replies. In that case answer is skipped, so the
    // tag's state does not change.
    const std::optional<TagReply> instead = interfere ? interfere(letter) : std::nullopt;
    return instead ? *instead : answer(letter, block);
}

TagReply FakeTag::store(QByteArray& memory, const QByteArray& block)
{
    // No memory can be written while the tag is logging; it has to be stopped first.
    if (logging)
        return fault(tag_reply::OutOfSequence);
    memory = block;
    return done();
}

TagReply FakeTag::answer(char code, const QByteArray& block)
{
    // A block that is not four bytes long counts as -1. The five commands listed below need a
    // successful '2' first.
    const int number = block.size() == 4 ? qFromLittleEndian<int>(block.data()) : -1;
    if (QByteArray("=D>?B").contains(code) && !logged_in_)
        return fault(tag_reply::Refused);

    switch (code) {
    case '.':
    case 'q':
        return done();
    case '2':
        // A wrong code also ends an earlier login.
        logged_in_ = number == passcode.value_or(factory_code);
        return logged_in_ ? done() : fault(tag_reply::PasscodeRefused);
    case '=':
        passcode = number;
        return done();
    case '7':
        return done(QByteArray(10, 0) + (logging ? '\x02' : '\x05') + '\0');
    case '[':
        // An empty passcode equals no number, so a tag that was never given a code refuses this
        // command.
        if (number != passcode)
            return fault(tag_reply::PasscodeRefused);
        [[fallthrough]];
    case 'D':
    case 'Y':
        // Clears logging and tells whether it was set, so a second stop in a row is out of
        // sequence.
        return std::exchange(logging, false) ? done() : fault(tag_reply::OutOfSequence);
    case 'X':
        // A tag without a code accepts any number and adopts it: after a first 'X' with 4711, an
        // 'X' with 1 is refused.
        if (number != passcode.value_or(number))
            return fault(tag_reply::PasscodeRefused);
        passcode = number;
        [[fallthrough]];
    case 'B':
        logging = true;
        return done();
    case '>':
    case 'b':
        self.customer_tag_number = number;
        return done();
    case ':':
    case 'c':
    case 'm':
        return done(config);
    case '?':
    case 'd':
    case 'o':
        return store(config, block);
    case 'f':
        return done(bytes_of(clock_count));
    case 'h':
        return done(QByteArray(1, passcode ? 1 : 0));
    case 'l':
        return done(owner);
    case 'n':
        // The owner can be written until a pass-code is set, and not after.
        return passcode ? fault(tag_reply::Refused) : store(owner, block);
    case 'r':
        return done(bytes_of(battery_volts));
    case 's':
        return store(thermistor, block);
    case 'u':
        return store(engineering, block);
    case 'v':
        return done(engineering);
    default:
        return fault(tag_reply::Refused);
    }
}

} // namespace zento::test
