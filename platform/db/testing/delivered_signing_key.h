// The private key the build signed the delivered catalogue with, for tests
// that build a catalogue the programs must take as delivered.
#pragma once

#include "platform/db/signing_key.h"

namespace db::testing {

const SigningKey& DeliveredSigningKey();

}  // namespace db::testing
