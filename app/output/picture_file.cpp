/*
 * Encodes a picture completely in memory before the file is touched, so that a failed encoding
 * leaves an older file as it was.
 */
#include "app/output/picture_file.h"

#include "platform/emf.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cerrno>

namespace zento {
namespace {

/// Thin lines and small text blur at the usual quality.
constexpr int jpeg_quality = 95;

QByteArray encode(const QImage& picture, PictureFormat format)
{
    if (format == PictureFormat::Metafile)
        return encode_emf(picture, QSizeF(picture.widthMM(), picture.heightMM()));

    QBuffer bytes;
    QImageWriter writer(&bytes, format == PictureFormat::Jpeg ? "jpg" : "bmp");
    writer.setQuality(jpeg_quality);
    // The writer opens the buffer itself. It reports failure only by its result, which becomes an
    // exception here.
    if (!writer.write(picture))
        throw Failure(EIO, "Export", writer.errorString());
    return bytes.data();
}

} // namespace

void write_picture(const QString& path, const QImage& picture, PictureFormat format)
{
    write_file(path, encode(picture, format));
}

} // namespace zento
