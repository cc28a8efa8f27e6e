#pragma once

#include <QByteArray>
#include <QSizeF>

class QImage;

namespace zento {

/// An enhanced metafile that holds the picture as one 24-bit bitmap and measures `millimetres`.
QByteArray encode_emf(const QImage& picture, QSizeF millimetres);

} // namespace zento
