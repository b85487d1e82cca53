/*
 * Makes, loads, writes and uses Ed25519 keys through OpenSSL's EVP calls, and puts secret bytes on
 * disk as a whole file. Generate and FromPem both hand on a State only once its key is known to be
 * non-null, so Pem, PublicKey and Sign use it without a check. Copies of a SigningKey share that
 * one State. SignatureHolds needs no SigningKey: it builds a public key from raw bytes on each
 * call and answers false where the others throw.
 */
#include "platform/db/signing_key.h"

#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/basic/error.h"
#include "platform/db/errors.h"

namespace db {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using MdContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

[[noreturn]] void Fail(const std::string& what) { throw basic::RuntimeError(kErrProvider, what); }

}  // namespace

// Defined here so that the header needs no OpenSSL types.
struct SigningKey::State {
    Key key{nullptr, EVP_PKEY_free};
};

SigningKey SigningKey::Generate() {
    auto state = std::make_shared<State>();
    state->key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!state->key) Fail("Could not make a signing key.");
    return SigningKey(std::move(state));
}

SigningKey SigningKey::FromPem(std::string_view pem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> in(
        BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    auto state = std::make_shared<State>();
    // A BIO that could not be made leaves the key null, so both failures meet in the check below.
    if (in) state->key.reset(PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr));
    if (!state->key) Fail("The signing key is no private key in PEM form.");
    // The PEM reader takes other key types too, an RSA key for one, while PublicKey and Sign count
    // on Ed25519's fixed sizes.
    if (EVP_PKEY_get_base_id(state->key.get()) != EVP_PKEY_ED25519)
        Fail("The signing key is not an Ed25519 key.");
    return SigningKey(std::move(state));
}

std::string SigningKey::Pem() const {
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    if (!out || PEM_write_bio_PrivateKey(out.get(), state_->key.get(), nullptr, nullptr, 0, nullptr,
                                         nullptr) != 1)
        Fail("Could not write the signing key.");
    // The pointer leads into the BIO's own memory, so the text is copied before `out` frees it.
    char* data = nullptr;
    const long size = BIO_get_mem_data(out.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string SigningKey::PublicKey() const {
    std::string raw(kPublicKeySize, '\0');
    std::size_t size = raw.size();
    if (EVP_PKEY_get_raw_public_key(state_->key.get(), reinterpret_cast<unsigned char*>(raw.data()),
                                    &size) != 1 ||
        size != kPublicKeySize)
        Fail("Could not read the public key.");
    return raw;
}

std::string SigningKey::Sign(std::string_view message) const {
    MdContext ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(64, '\0');
    std::size_t size = signature.size();
    // Ed25519 does its own hashing, so no digest is named and the message goes through in a single
    // call.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, state_->key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1)
        Fail("Could not sign the database seal.");
    signature.resize(size);
    return signature;
}

bool SignatureHolds(std::string_view publicKey, std::string_view message,
                    std::string_view signature) {
    if (publicKey.size() != kPublicKeySize || signature.size() != 64) return false;
    Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                        reinterpret_cast<const unsigned char*>(publicKey.data()),
                                        publicKey.size()),
            EVP_PKEY_free);
    MdContext ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The comparison with 1 matters: OpenSSL may report an error as a negative number, which would
    // count as true.
    return key && ctx &&
           EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()),
                            message.size()) == 1;
}

bool WriteSecretFile(const std::string& path, std::string_view contents, bool replace) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());  // owner-only
    if (fd < 0) return false;
    bool ok = true;
    // A write may take only part: of 10 bytes with 4 written, `rest` keeps 6. A result of 0 ends
    // the loop as a failure.
    for (std::string_view rest = contents; ok && !rest.empty();) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) rest.remove_prefix(static_cast<std::size_t>(n));
    }
    // The calls stand before `&& ok` so that they run even after a failed write; otherwise the
    // descriptor would stay open.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        // rename replaces whatever has the name, while link fails if the name is taken, even by a
        // dangling link.
        ok = replace ? std::rename(temporary.c_str(), path.c_str()) == 0
                     : ::link(temporary.c_str(), path.c_str()) == 0;
    }
    // A successful link leaves the file with two names, so the temporary one goes; after a
    // successful rename it is already gone.
    if (!ok || !replace) ::unlink(temporary.c_str());
    return ok;
}

}  // namespace db
