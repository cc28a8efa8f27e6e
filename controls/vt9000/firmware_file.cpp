/*
 * Reads and writes firmware as text lines, with a CRC that shows whether a file is intact. Reading
 * goes from `split_lines` to `parse_firmware`, which does not look at the checksum: a caller has
 * to compare `Checksum_Firmware_File` with `stated_checksum` itself. `firmware_text` goes the
 * other way and computes its last line with the same checksum function, so both directions cover
 * the same bytes.
 */
#include "controls/vt9000/firmware_file.h"

#include "platform/clock.h"
#include "platform/crc.h"
#include "platform/encodings.h"

#include <QLocale>

#include <algorithm>

namespace zento::vt9000 {
namespace {

constexpr int bytes_per_line = 16;
constexpr char erased = '\xFF';

bool is_checksum_line(const QByteArray& line)
{
    return line.left(4).toUpper() == "#CHK";
}

std::optional<int> hexadecimal(const QByteArray& token)
{
    bool ok = false;
    const int value = token.toInt(&ok, 16);
    // `toInt` accepts a minus sign, which makes no sense in an address or a byte.
    return ok && value >= 0 ? std::optional(value) : std::nullopt;
}

bool is_data_line(const QByteArray& line)
{
    // The blank is what marks a data line, so a line without one is skipped like a comment.
    return line.contains(' ') && hexadecimal(line.left(line.indexOf(' ')));
}

std::optional<QByteArray> decode_data_line(const QByteArray& line)
{
    QByteArray bytes;
    for (const QByteArray& token : line.trimmed().split(' ')) {
        const std::optional<int> value = hexadecimal(token);
        // A doubled blank yields an empty token, which fails the line just as a seventeenth byte
        // does.
        if (token.size() != 2 || !value || bytes.size() == bytes_per_line)
            return std::nullopt;
        bytes += static_cast<char>(*value);
    }
    return bytes.leftJustified(bytes_per_line, erased);
}

} // namespace

QByteArrayList split_lines(const QByteArray& text)
{
    QByteArrayList lines = QByteArray(text).replace("\r\n", "\n").split('\n');
    // The end of the last line leaves one empty entry behind. `split` gives at least one entry, so
    // `last` is valid even for an empty text, which ends up as no lines.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

int Checksum_Firmware_File(const QByteArrayList& lines)
{
    QByteArrayList covered = lines;
    covered.removeIf(is_checksum_line);
    // The lines are joined without their ends, so the checksum is the same for either kind of line
    // end.
    return crc16(covered.join());
}

int stated_checksum(const QByteArrayList& lines)
{
    // The search runs backwards, so the last such line counts. Without "=" the whole line is
    // converted, which fails and gives 0.
    const auto line = std::find_if(lines.rbegin(), lines.rend(), is_checksum_line);
    return line == lines.rend() ? 0 : line->mid(line->indexOf('=') + 1).trimmed().toInt();
}

std::optional<std::vector<FirmwareBlock>> parse_firmware(const QByteArrayList& lines)
{
    std::vector<FirmwareBlock> blocks;
    for (const QByteArray& line : lines) {
        if (line.startsWith('@')) {
            const std::optional<int> address = hexadecimal(line.mid(1));
            if (!address)
                return std::nullopt;
            blocks.push_back({*address, {}});
        } else if (is_data_line(line)) {
            const std::optional<QByteArray> bytes = decode_data_line(line);
            // Data before the first "@" line has no address to go to, so the whole file is
            // refused.
            if (!bytes || blocks.empty())
                return std::nullopt;
            blocks.back().bytes += *bytes;
        }
    }
    const auto is_whole = [](const FirmwareBlock& block) { return block.bytes.size() == firmware_block_size; };
    if (blocks.empty() || !std::ranges::all_of(blocks, is_whole))
        return std::nullopt;
    return blocks;
}

QByteArray firmware_text(const std::vector<FirmwareBlock>& blocks, bool read_all)
{
    // The clock is read once, so that date and time cannot fall on different sides of midnight.
    const DayNumber now = the_clock().now();
    QByteArrayList lines{
        to_windows_1252("#Date=" + QLocale().toString(date_of(now)) + "  Time= " + time_of(now).toString("HH:mm:ss")),
        "#Manufacturer= Zento",
        "#Model= VT9000 Series",
    };
    if (read_all)
        lines += "#Comment= Read All";

    for (const FirmwareBlock& block : blocks) {
        if (block.bytes.count(erased) == block.bytes.size())
            continue;
        lines += '@' + QByteArray::number(block.address, 16).toUpper();
        for (int first = 0; first < firmware_block_size; first += bytes_per_line)
            lines += block.bytes.mid(first, bytes_per_line).toHex(' ').toUpper() + ' ';
    }
    // The checksum is taken before its own line joins the list.
    lines += "#CHK(dec)=" + QByteArray::number(Checksum_Firmware_File(lines));
    return lines.join("\r\n") + "\r\n";
}

} // namespace zento::vt9000
