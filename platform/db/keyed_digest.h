// Keyed digests through the crypto library: HMAC-SHA-256 to draw the table
// cache's key from the installation's secret, GMAC (AES-256) for the table
// cache itself, which is large and read on every start.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace db::detail {

class KeyedDigest {
  public:
    // HMAC-SHA-256 under `key`. Raises the provider's error when the crypto
    // library cannot make the MAC.
    explicit KeyedDigest(std::string_view key);
    // GMAC under a 32-byte key with a 12-byte IV never used twice with it.
    KeyedDigest(std::string_view key, std::string_view iv);
    ~KeyedDigest();
    KeyedDigest(KeyedDigest&&) noexcept;
    KeyedDigest& operator=(KeyedDigest&&) noexcept;

    void Update(const void* data, std::size_t size);
    // The digest's raw bytes; the digest is spent afterwards.
    std::string Final();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace db::detail
