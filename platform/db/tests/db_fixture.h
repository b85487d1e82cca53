// A scratch folder per test and helpers to build small databases in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/basic/error.h"
#include "platform/basic/testing/raised_error.h"
#include "platform/db/connection.h"

namespace db::testing {

class ScratchFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qvdb_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    std::string WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return PathOf(name);
    }

    // A database from one SQL script, stamped with `password`.
    std::string MakeDb(const std::string& name, const std::string& sql,
                       const std::string& password) const {
        std::string script = WriteFile(name + ".sql", sql);
        BuildDatabase(PathOf(name), {script}, password);
        return PathOf(name);
    }

    std::filesystem::path dir_;
};

using basic::test_support::RaisedError;

}  // namespace db::testing
