/*
 * Computes a keyed digest over data fed in pieces, as HMAC-SHA-256 or AES-256 GMAC depending on
 * the constructor used. Both constructors fetch the algorithm, make a context and key it, after
 * which Update and Final run the same way for either. Library failures along the way end in the
 * one provider error.
 */
#include "platform/db/keyed_digest.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include "platform/basic/error.h"
#include "platform/db/errors.h"

namespace db::detail {

namespace {

[[noreturn]] void Fail() {
    throw basic::RuntimeError(kErrProvider, "Could not compute a keyed digest.");
}

}  // namespace

// Members are destroyed in reverse order, so the context is freed before the algorithm it was made
// from.
struct KeyedDigest::State {
    std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)> mac{nullptr, EVP_MAC_free};
    std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> ctx{nullptr, EVP_MAC_CTX_free};
};

namespace {

// A null context also stands for a failed fetch, since the constructors make one only when they
// hold the algorithm.
void Init(EVP_MAC_CTX* ctx, std::string_view key, const OSSL_PARAM* params) {
    if (!ctx || EVP_MAC_init(ctx, reinterpret_cast<const unsigned char*>(key.data()), key.size(),
                             params) != 1) {
        Fail();
    }
}

}  // namespace

KeyedDigest::KeyedDigest(std::string_view key) : state_(std::make_unique<State>()) {
    state_->mac.reset(EVP_MAC_fetch(nullptr, "HMAC", nullptr));
    if (state_->mac) state_->ctx.reset(EVP_MAC_CTX_new(state_->mac.get()));
    // The parameter keeps a pointer to this array, so it must outlive Init; the length 0 has the
    // library measure the string.
    char sha256[] = "SHA256";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, sha256, 0),
                                 OSSL_PARAM_construct_end()};
    Init(state_->ctx.get(), key, params);
}

KeyedDigest::KeyedDigest(std::string_view key, std::string_view iv)
    : state_(std::make_unique<State>()) {
    state_->mac.reset(EVP_MAC_fetch(nullptr, "GMAC", nullptr));
    if (state_->mac) state_->ctx.reset(EVP_MAC_CTX_new(state_->mac.get()));
    char cipher[] = "AES-256-GCM";
    // A writable copy, because the parameter takes a non-const pointer.
    std::string ivBytes(iv);
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_CIPHER, cipher, 0),
        OSSL_PARAM_construct_octet_string(OSSL_MAC_PARAM_IV, ivBytes.data(), ivBytes.size()),
        OSSL_PARAM_construct_end()};
    if (key.size() != 32) Fail();
    Init(state_->ctx.get(), key, params);
}

// Defaulted here because unique_ptr can delete State only where the type is complete.
KeyedDigest::~KeyedDigest() = default;
KeyedDigest::KeyedDigest(KeyedDigest&&) noexcept = default;
KeyedDigest& KeyedDigest::operator=(KeyedDigest&&) noexcept = default;

void KeyedDigest::Update(const void* data, std::size_t size) {
    if (size == 0) return;
    if (EVP_MAC_update(state_->ctx.get(), static_cast<const unsigned char*>(data), size) != 1)
        Fail();
}

std::string KeyedDigest::Final() {
    // Room for either result: 32 bytes from HMAC-SHA-256 or 16 from GMAC.
    unsigned char out[EVP_MAX_MD_SIZE];
    std::size_t size = 0;
    if (EVP_MAC_final(state_->ctx.get(), out, &size, sizeof out) != 1) Fail();
    return std::string(reinterpret_cast<const char*>(out), size);
}

}  // namespace db::detail
