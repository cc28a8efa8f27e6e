#pragma once

#include "controls/vt9000/field_codecs.h"

#include <bit>
#include <utility>

namespace zento::vt9000 {

// `BlockReader` and `BlockWriter` have the same members, so that one function template can lay a block out for
// both directions.

/// Takes the fields of a reply's data one after the other. The caller has checked the length.
class BlockReader {
public:
    explicit BlockReader(QByteArray data) : data_(std::move(data)) {}

    template <typename T>
    void byte(T& value)
    {
        value = static_cast<T>(next_byte());
    }
    /// True for the byte 1 alone.
    void flag(bool& value) { value = next_byte() == 1; }
    /// True for every byte but 0.
    void lenient_flag(bool& value) { value = next_byte() != 0; }
    void word(int& value)
    {
        value = next_byte();
        value |= next_byte() << 8;
    }
    void integer(int& value) { value = Bytes_To_Long(advance(4), data_); }
    void single(float& value) { value = Bytes_To_Single(advance(4), data_); }
    /// A measured value, which may be infinite or not a number when the logger could not make it.
    void measured(float& value) { value = std::bit_cast<float>(Bytes_To_Long(advance(4), data_)); }
    void time(DayNumber& value) { value = date_of_stamp(Bytes_To_Long(advance(4), data_)); }
    void text(QString& value, int length) { value = Bytes_To_Text(data_.mid(advance(length), length)); }
    void packed_name(QString& value) { value = Unpack_Ascii(data_.mid(advance(packed_name_size), packed_name_size)); }
    void skip(int count) { advance(count); }

    /// A value that travels as a word.
    template <typename Decode, typename Encode>
    void coded(float& value, Decode decode, Encode)
    {
        int count = 0;
        word(count);
        value = decode(count);
    }

private:
    int advance(int count) { return std::exchange(position_, position_ + count); }
    int next_byte() { return static_cast<std::uint8_t>(data_.at(advance(1))); }

    QByteArray data_;
    int position_ = 0;
};

/// Builds the data of a request field by field. Texts are left as they were sent.
class BlockWriter {
public:
    void byte(int value)
    {
        fits_ = fits_ && std::in_range<std::uint8_t>(value);
        data_.append(static_cast<char>(value));
    }
    void flag(bool value) { byte(value); }
    void lenient_flag(bool value) { byte(value); }
    void word(int value)
    {
        byte(value & 0xFF);
        byte(value >> 8);
    }
    void integer(int value) { data_ += Long_To_Bytes(value); }
    void single(float value) { data_ += Single_To_Bytes(value); }
    void time(DayNumber value) { integer(static_cast<int>(stamp_of_date(value))); }
    void text(QString& value, int length) { data_ += Text_To_Bytes(value, length); }
    void packed_name(QString& value) { data_ += Pack_Ascii(value).leftJustified(packed_name_size, '\0', true); }

    template <typename Decode, typename Encode>
    void coded(float value, Decode, Encode encode)
    {
        word(encode(value));
    }

    const QByteArray& data() const { return data_; }
    /// False when a value was too large for its field, or negative. Such a block must not be sent.
    bool fits() const { return fits_; }

private:
    QByteArray data_;
    bool fits_ = true;
};

} // namespace zento::vt9000
