#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace zento {

/// The SHA-256 digest of bytes given in pieces, by which stored values are known again however large they are.
class Digest {
public:
    Digest();
    ~Digest();
    Q_DISABLE_COPY_MOVE(Digest)

    void add(QByteArrayView bytes);
    /// The 32 bytes of the digest of everything added; nothing may be added after it.
    QByteArray result();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

} // namespace zento
