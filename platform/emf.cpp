/*
 * Builds a metafile in memory from three records: a header, one bitmap and an end. The pixels are
 * converted first, because sizes written ahead of them depend on their length. The other fields
 * are 32-bit numbers, so the order of the writes is the file's layout.
 */
#include "platform/emf.h"

#include <QDataStream>
#include <QIODevice>
#include <QImage>

#include <cmath>
#include <initializer_list>

namespace zento {
namespace {

enum RecordType : qint32 { Header = 1, End = 14, StretchBitmap = 81 };

// These sizes must match the fields written below: the header's 22 numbers of four bytes make 88.
constexpr qint32 header_size = 88;
constexpr qint32 bitmap_record_size = 80;
constexpr qint32 bitmap_info_size = 40;
constexpr qint32 end_size = 20;
constexpr qint32 record_count = 3;

constexpr qint32 signature = 0x464D4520; // " EMF"
constexpr qint32 version = 0x10000;
constexpr qint32 source_copy = 0x00CC0020;
// Two 16-bit fields in one number: planes in the low half, bits per pixel in the high.
constexpr qint32 one_plane_of_24_bits = 1 | 24 << 16;
constexpr qint32 end_palette_offset = 16;

void put(QDataStream& out, std::initializer_list<qint32> fields)
{
    for (const qint32 field : fields)
        out << field;
}

qint32 whole(double value)
{
    return static_cast<qint32>(std::lround(value));
}

/// Rows run from the bottom up, each padded to four bytes.
QByteArray bitmap_bits(const QImage& picture)
{
    const QImage bgr = picture.convertToFormat(QImage::Format_BGR888);
    const qsizetype row_size = qsizetype{bgr.width()} * 3;
    QByteArray bits;
    bits.reserve(bgr.sizeInBytes());
    for (int y = bgr.height() - 1; y >= 0; --y) {
        bits.append(reinterpret_cast<const char*>(bgr.constScanLine(y)), row_size);
        // A row of 5 pixels has 15 bytes in a stride of 16, so one zero follows.
        bits.append(bgr.bytesPerLine() - row_size, '\0');
    }
    return bits;
}

} // namespace

QByteArray encode_emf(const QImage& picture, QSizeF millimetres)
{
    const QByteArray bits = bitmap_bits(picture);
    const auto bits_size = static_cast<qint32>(bits.size());
    const qint32 bits_offset = bitmap_record_size + bitmap_info_size;
    const qint32 width = picture.width();
    const qint32 height = picture.height();
    const qint32 width_mm = whole(millimetres.width());
    const qint32 height_mm = whole(millimetres.height());

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);

    put(out, {Header, header_size});
    put(out, {0, 0, width - 1, height - 1});           // bounds in pixels
    put(out, {0, 0, width_mm * 100, height_mm * 100}); // frame in 0.01 mm
    // For 2 by 2 pixels the padded rows take 16 bytes, and the file 88 + 120 + 16 + 20 = 244.
    put(out, {signature, version, header_size + bits_offset + bits_size + end_size, record_count});
    put(out, {1, 0, 0, 0});                         // the reserved handle; no description, no palette
    put(out, {width, height, width_mm, height_mm}); // the reference device is the picture itself

    put(out, {StretchBitmap, bits_offset + bits_size});
    put(out, {0, 0, width - 1, height - 1}); // bounds
    put(out, {0, 0, 0, 0, width, height});   // target origin, source rectangle
    put(out, {bitmap_record_size, bitmap_info_size, bits_offset, bits_size});
    put(out, {0, source_copy, width, height}); // plain colours, target size
    // The positive height tells readers that the bottom row comes first.
    put(out, {bitmap_info_size, width, height, one_plane_of_24_bits, 0, bits_size, 0, 0, 0, 0});
    // Streaming the array with << would put its length before the pixels.
    out.writeRawData(bits.constData(), bits_size);

    put(out, {End, end_size, 0, end_palette_offset, end_size});
    return file;
}

} // namespace zento
