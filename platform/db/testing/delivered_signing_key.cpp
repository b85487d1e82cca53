/*
 * Reads a PEM signing key from the configured path on the first call and returns that same object
 * afterwards; if loading throws, the next call tries again.
 */
#include "platform/db/testing/delivered_signing_key.h"

#include <stdexcept>
#include <string>

#include "platform/sys/file_lock.h"

namespace db::testing {

const SigningKey& DeliveredSigningKey() {
    static const SigningKey key = [] {
        const std::string path = QUORVEX_CATALOGUE_SIGNING_KEY;
        std::string pem;
        if (!sys::ReadWholeFile(path, &pem)) throw std::runtime_error("cannot read " + path);
        return SigningKey::FromPem(pem);
    }();
    return key;
}

}  // namespace db::testing
