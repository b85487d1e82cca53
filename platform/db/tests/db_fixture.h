// A scratch folder per test and helpers to build small databases in it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/basic/error.h"
#include "platform/basic/testing/raised_error.h"
#include "platform/db/connection.h"
#include "platform/db/signing_key.h"
#include "platform/sys/testing/temp_folder.h"

namespace db::testing {

class ScratchFolder : public ::testing::Test {
  protected:
    std::string PathOf(const std::string& name) const { return folder_ / name; }

    std::string WriteFile(const std::string& name, const std::string& text) const {
        return folder_.Write(name, text);
    }

    // A database from one SQL script, stamped with `password` and, given a
    // signer, sealed.
    std::string MakeDb(const std::string& name, const std::string& sql, const std::string& password,
                       const SigningKey* signer = nullptr) const {
        std::string script = WriteFile(name + ".sql", sql);
        BuildDatabase(PathOf(name), {script}, password, signer);
        return PathOf(name);
    }

    sys::testing::TempFolder folder_;
};

using basic::test_support::RaisedError;

}  // namespace db::testing
