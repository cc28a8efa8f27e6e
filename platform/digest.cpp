/*
 * Wraps one OpenSSL SHA-256 context that the constructor starts, added pieces feed and taking the
 * result finishes, so an object yields one digest.
 */
#include "platform/digest.h"

#include "platform/failure.h"
#include "platform/failure_numbers.h"

#include <openssl/evp.h>

namespace zento {

struct Digest::Context {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(context); }
};

Digest::Digest() : context_(std::make_unique<Context>())
{
    if (!context_->context || EVP_DigestInit_ex(context_->context, EVP_sha256(), nullptr) != 1)
        throw Failure(invalid_argument, "Zento", "The digest cannot be set up");
}

Digest::~Digest() = default;

void Digest::add(QByteArrayView bytes)
{
    if (!bytes.empty())
        EVP_DigestUpdate(context_->context, bytes.data(), static_cast<std::size_t>(bytes.size()));
}

QByteArray Digest::result()
{
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int size = 0;
    EVP_DigestFinal_ex(context_->context, reinterpret_cast<unsigned char*>(digest.data()), &size);
    // The buffer has room for the longest digest that OpenSSL makes; SHA-256 sets the size to 32
    // and the rest is cut off.
    digest.resize(size);
    return digest;
}

} // namespace zento
