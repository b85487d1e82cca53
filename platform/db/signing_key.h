// Ed25519 signatures through the crypto library, for the seal of the stock
// catalogue: whoever delivers a catalogue signs its seal with a private key
// (SigningKey, used by the data step's tool), and the programs check it with
// the public key they carry (SignatureHolds). Keys are stored as PKCS#8 PEM,
// the form the crypto library's own tools write; a public key travels as its
// 32 raw bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace db {

inline constexpr std::size_t kPublicKeySize = 32;

class SigningKey {
  public:
    // A fresh random key. Raises the provider's error when the crypto
    // library cannot make one.
    static SigningKey Generate();
    // The Ed25519 private key in `pem`; raises the provider's error saying
    // what is wrong with it otherwise.
    static SigningKey FromPem(std::string_view pem);

    // The private key as PKCS#8 PEM.
    std::string Pem() const;
    // The raw public key (kPublicKeySize bytes).
    std::string PublicKey() const;
    // The 64-byte signature of `message`.
    std::string Sign(std::string_view message) const;

  private:
    struct State;
    explicit SigningKey(std::shared_ptr<const State> state) : state_(std::move(state)) {}
    std::shared_ptr<const State> state_;
};

// Whether `signature` is the signature of `message` under the raw public key
// `publicKey`; false for a key or a signature of the wrong size.
bool SignatureHolds(std::string_view publicKey, std::string_view message,
                    std::string_view signature);

// Puts a file holding `contents` and readable by its owner only at `path`:
// written in full beside it first, so no reader sees a part. An existing file
// at `path` (a link included, never followed) stays unless `replace`. False
// when nothing was put there.
bool WriteSecretFile(const std::string& path, std::string_view contents, bool replace);

// The public key the programs carry: that of the key the catalogue was signed
// with when the programs were built.
std::string_view DeliveredCatalogueKey();

}  // namespace db
