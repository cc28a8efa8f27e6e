#pragma once

class QImage;
class QString;

namespace zento {

enum class PictureFormat { Jpeg, Bitmap, Metafile };

/// Replaces the file, or raises a `Failure` and leaves an older one intact. A metafile takes its size on paper from
/// the picture's resolution.
void write_picture(const QString& path, const QImage& picture, PictureFormat format);

} // namespace zento
