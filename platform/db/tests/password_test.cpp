#include "platform/db/password.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <string>
#include <vector>

namespace db::detail {
namespace {

// The derivation gives the library's own PBKDF2-HMAC-SHA256 bit for bit,
// across the HMAC key's edges (empty, one block, longer than a block and
// so hashed first) and salts of any length.
TEST(PasswordDerivation, MatchesTheLibrarysPbkdf2) {
    struct Case {
        std::string password;
        std::size_t saltSize;
        long long iterations;
    };
    const std::vector<Case> cases = {
        {"", 16, 1},
        {"vusk", 16, 2},
        {"vusk", 0, 3},
        {std::string(63, 'p'), 16, 20},
        {std::string(64, 'p'), 16, 20},
        {std::string(65, 'p'), 16, 20},
        {std::string(200, '\xff'), 77, 5},
        {"Gl\xc3\xa4ser", 16, 20000},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> salt(c.saltSize);
        for (std::size_t i = 0; i < salt.size(); ++i) salt[i] = static_cast<unsigned char>(i * 37);
        std::array<unsigned char, 32> expected{}, actual{};
        ASSERT_EQ(
            PKCS5_PBKDF2_HMAC(c.password.data(), static_cast<int>(c.password.size()), salt.data(),
                              static_cast<int>(salt.size()), static_cast<int>(c.iterations),
                              EVP_sha256(), static_cast<int>(expected.size()), expected.data()),
            1);
        DerivePbkdf2Sha256(c.password, salt.data(), salt.size(), c.iterations, actual.data());
        EXPECT_EQ(actual, expected) << c.password.size() << " bytes, " << c.iterations << " rounds";
    }
}

}  // namespace
}  // namespace db::detail
