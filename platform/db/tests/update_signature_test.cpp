// The update text's signature: the signing tool's rewrite of section WebExe
// keeps the rest of the text, and the check tells a missing signature from
// one that does not hold for this release, file and digest.
#include "platform/db/update_signature.h"

#include <gtest/gtest.h>

#include <string>

namespace db {
namespace {

// As long as a SHA-256 digest written in hexadecimal: 64 digits for 32 bytes.
const std::string kSha(64, 'b');

// Signing drops any old WebExe section and puts the new one at the end. The cases have no section,
// one in lower case with another section after it, and one with spaces around its heading and no
// final line break. Each result is then fed to the check, so signer and checker must agree on what
// is signed.
TEST(UpdateSignature, SigningReplacesTheWebExeSectionWhereverItStands) {
    const SigningKey key = SigningKey::Generate();
    struct Case {
        const char* text;
        const char* kept;  // what stands before the new section
    };
    const Case cases[] = {
        {"12/02/26 Release\r\nfixes\r\n", "12/02/26 Release\r\nfixes\r\n"},
        {"12/02/26 Release\r\n[webexe]\r\nFile=old.sh\r\nSha256=00\r\n[Notes]\r\nA=1\r\n",
         "12/02/26 Release\r\n[Notes]\r\nA=1\r\n"},
        {"12/02/26 Release\n [WebExe] \nFile=old.sh", "12/02/26 Release\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = SignUpdateText(c.text, "setup.sh", kSha, key);
        // The new section must use the line ending of the text it joins.
        const std::string eol =
            std::string(c.kept).find("\r\n") != std::string::npos ? "\r\n" : "\n";
        ASSERT_EQ(text.rfind(std::string(c.kept) + "[WebExe]" + eol + "File=setup.sh" + eol +
                                 "Sha256=" + kSha + eol + "Signature=",
                             0),
                  0u)
            << text;
        // The 10 is the length of "Signature=". The value runs to the end of the text, less the
        // closing line break.
        const size_t at = text.find("Signature=") + 10;
        const std::string signature = text.substr(at, text.size() - at - eol.size());
        EXPECT_LE(signature.size(), 127u);  // what the settings reader keeps of a value
        EXPECT_EQ(CheckUpdateSignature(key.PublicKey(), "12/02/26", "setup.sh", kSha, signature),
                  UpdateSignature::Holds);
    }
}

// Signs one text, then changes one input of the check at a time.
TEST(UpdateSignature, OnlyTheSignedReleaseFileAndDigestHold) {
    const SigningKey key = SigningKey::Generate();
    const std::string text = SignUpdateText("12/02/26 Release\r\n", "setup.sh", kSha, key);
    const size_t at = text.find("Signature=") + 10;
    // The 2 removes the closing "\r\n".
    const std::string good = text.substr(at, text.size() - at - 2);
    struct Case {
        const char* release;
        const char* file;
        std::string sha, signature;
        UpdateSignature expected;
    };
    // The first case still holds: the digest may be in upper case and the signature may have
    // spaces around it. A signature of blanks alone counts as missing, while one that is cut short
    // or unreadable is wrong.
    const Case cases[] = {
        {"12/02/26", "setup.sh", std::string(64, 'B'), " " + good + " ", UpdateSignature::Holds},
        {"12/02/26", "setup.sh", kSha, "  ", UpdateSignature::Missing},
        {"11/02/26", "setup.sh", kSha, good, UpdateSignature::Wrong},
        {"12/02/26", "other.sh", kSha, good, UpdateSignature::Wrong},
        {"12/02/26", "setup.sh", std::string(64, 'c'), good, UpdateSignature::Wrong},
        {"12/02/26", "setup.sh", kSha, good.substr(0, 84), UpdateSignature::Wrong},
        {"12/02/26", "setup.sh", kSha, "not base64!", UpdateSignature::Wrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.release) + " " + c.file + " " + c.signature);
        EXPECT_EQ(CheckUpdateSignature(key.PublicKey(), c.release, c.file, c.sha, c.signature),
                  c.expected);
    }
    // Every signed detail is right here, but the public key belongs to another signer.
    EXPECT_EQ(CheckUpdateSignature(SigningKey::Generate().PublicKey(), "12/02/26", "setup.sh", kSha,
                                   good),
              UpdateSignature::Wrong);
}

}  // namespace
}  // namespace db
