/*
 * Stores and fetches the tag's texts: the user manifest, the owner and the log of readers. Each
 * setter brings its text to a fixed length in Windows-1252 before send_set, and each getter takes
 * its bytes from reply() once send_read has succeeded. The manifest commands first ask for the
 * firmware version, because it decides between one block of 128 bytes and numbered lines of 64.
 * Several arguments are references that hand back the text, line or form actually used.
 */
#include "controls/mk3_tag/encodings.h"
#include "controls/mk3_tag/mk3_tag.h"
#include "platform/clock.h"
#include "platform/encodings.h"

#include <algorithm>
#include <functional>

namespace zento::mk3 {
namespace {

constexpr int manifest_block_length = 2 * manifest_line_length;
constexpr int longest_manifest = 255;
constexpr std::uint8_t last_manifest_line = 7;
constexpr int owner_length = 64;
constexpr int reader_name_offset = 4;

// The cast matters where char is signed: without it, accented letters from 0x80 up would be
// negative and count as unprintable. 0xFF is left out because it serves as a filler.
bool is_printable(char byte)
{
    return std::uint8_t(byte) >= ' ' && byte != '\x7F' && byte != '\xFF';
}

char filler(qsizetype index)
{
    return index % 2 == 0 ? '\xFF' : '\0';
}

/// The text as the tag stores it: neither its end nor a gap in it is a long run of equal bytes.
QByteArray manifest_bytes(const QString& text, int length)
{
    // The search runs over this unchanged copy, since a filler already put into `bytes` would
    // break up the run of spaces still being looked for. Four spaces between letters become space,
    // FF, 00, space.
    const QByteArray plain = to_windows_1252(text).left(length);
    QByteArray bytes = plain;
    int replaced = 0;
    for (qsizetype at = 1; at + 1 < plain.size(); ++at) {
        if (plain.mid(at - 1, 3) == "   ")
            bytes[at] = filler(replaced++);
    }
    // The filler goes by position, so a text of 5 bytes is followed by 00, FF, 00 and so on up to
    // `length`.
    while (bytes.size() < length)
        bytes.append(filler(bytes.size()));
    return bytes;
}

} // namespace

bool has_block_manifest(const QString& firmware)
{
    // The match is exact apart from outer spaces; any other firmware gets the manifest in numbered
    // lines.
    const QString reference = trim_spaces(firmware);
    return reference == "RM-8823-01" || reference == "RM-8823-02";
}

bool VT45xMk3Tag::read_manifest_format(bool& LongRead)
{
    QByteArray firmware;
    // Without an answer LongRead becomes false, which says nothing about the tag, so callers must
    // check the result first.
    const bool answered = Command_Read_Firmware_Version(firmware).ok();
    LongRead = answered && has_block_manifest(from_windows_1252(firmware));
    return answered;
}

DeviceStatus VT45xMk3Tag::Command_Set_User_Manifest(const QString& Manifest, std::uint8_t nLine, bool& LongRead)
{
    if (!read_manifest_format(LongRead))
        return fail(UNSPECIFIED_ERROR, "the manifest's form is unknown without the firmware version");
    const QString text = trim_spaces(Manifest);
    if (text.size() > longest_manifest)
        raise_overflow("Command Set User Manifest");

    if (LongRead)
        return send_set(SET_USER_MANIFEST_BLOCK, manifest_bytes(text, manifest_block_length));
    return send_set(SET_USER_MANIFEST_BLOCK_USING_INDEX, char(nLine) + manifest_bytes(text, manifest_line_length));
}

DeviceStatus VT45xMk3Tag::Command_Read_User_Manifest(QString& Manifest, std::uint8_t& nLine, bool& LongRead)
{
    Manifest.clear();
    if (!read_manifest_format(LongRead))
        return fail(UNSPECIFIED_ERROR, "the manifest's form is unknown without the firmware version");

    DeviceStatus status;
    if (LongRead) {
        status = send_read(READ_USER_MANIFEST_BLOCK, manifest_block_length);
    } else {
        // The caller's variable is lowered too, so it names the line that was read: 9 becomes 7.
        nLine = std::min(nLine, last_manifest_line);
        status = send_read(READ_USER_MANIFEST_BLOCK_USING_INDEX, manifest_line_length, QByteArray(1, char(nLine)));
    }
    if (status) {
        QByteArray bytes = reply();
        // Fillers turn back into spaces instead of being dropped, which restores the gaps in the
        // text. The padding therefore comes back as trailing spaces.
        std::ranges::replace_if(bytes, std::not_fn(is_printable), ' ');
        Manifest = from_windows_1252(bytes);
    }
    return status;
}

DeviceStatus VT45xMk3Tag::Command_Set_Owner(QString& nOwner)
{
    // The owner is aligned to the right: a short name gets leading spaces, and of a long one the
    // last 64 characters stay. The caller gets this padded form back.
    nOwner = trim_spaces(nOwner).rightJustified(owner_length).right(owner_length);
    // Padding again, now in bytes, makes up the length if the conversion yields fewer bytes than
    // there were characters.
    return send_set(SET_OWNER_MANIFEST, to_windows_1252(nOwner).rightJustified(owner_length, ' '));
}

DeviceStatus VT45xMk3Tag::Command_Read_Owner(QString& nOwner)
{
    nOwner.clear();
    DeviceStatus status = send_read(READ_OWNER_MANIFEST, owner_length);
    if (status)
        nOwner = from_windows_1252(QByteArray(reply()).removeIf(std::not_fn(is_printable)));
    return status;
}

DeviceStatus VT45xMk3Tag::Command_Set_Reader_Log(QString& nReader)
{
    // Cuts a longer name to 28 characters as well as padding a shorter one, and the caller sees
    // the result.
    nReader = nReader.leftJustified(reader_name_length, ' ', true);
    const QByteArray name = to_windows_1252(nReader).leftJustified(reader_name_length, ' ');
    return send_set(SET_READER_LOG, Convert_Date_To_Frame_Bytes(the_clock().now()) + name);
}

DeviceStatus VT45xMk3Tag::Command_Read_Reader_Log_BY_INDEX(QString& nReader, DayNumber& nDate, int Rindex)
{
    // A bad index is refused before anything is sent. On this or any other failure nReader and
    // nDate keep their old values.
    if (Rindex < 0 || Rindex >= reader_log_capacity)
        return settle(fail(PARAMETER_ERROR, QString("the reader log has no entry %1").arg(Rindex)));
    const int entry_length = reader_name_offset + reader_name_length;
    DeviceStatus status = send_read(READ_READER_LOG_WITH_INDEX, entry_length, QByteArray(1, char(Rindex)));
    if (status) {
        nDate = Convert_Reply_Bytes_To_Date(0, reply());
        nReader = Convert_Reply_Bytes_To_Text(reader_name_offset, reply());
    }
    return status;
}

} // namespace zento::mk3
