#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <optional>
#include <vector>

namespace zento::vt9000 {

// A firmware text file holds "#" comments, then for each block an "@" line with its address and eight lines of
// sixteen bytes in hexadecimal, and last a "#CHK" line with the checksum of all the others.

inline constexpr int firmware_block_size = 128;

struct FirmwareBlock {
    int address = 0;
    QByteArray bytes;

    bool operator==(const FirmwareBlock&) const = default;
};

/// The lines of a text, without their ends.
QByteArrayList split_lines(const QByteArray& text);

/// The CRC of every line but the "#CHK" line.
int Checksum_Firmware_File(const QByteArrayList& lines);

/// The checksum that the file states; 0 when it states none.
int stated_checksum(const QByteArrayList& lines);

/// Nothing unless there is at least one block and each has exactly eight lines that can be decoded.
/// A short line is filled with 0xFF.
std::optional<std::vector<FirmwareBlock>> parse_firmware(const QByteArrayList& lines);

/// The whole file for these blocks. Erased blocks are left out.
QByteArray firmware_text(const std::vector<FirmwareBlock>& blocks, bool read_all);

} // namespace zento::vt9000
