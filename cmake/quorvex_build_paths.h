// Where the build found its source and put its output, for tests and
// benchmarks. The paths live in one generated file so that no compile line
// carries an absolute path: a build in another folder reuses the compiler
// cache.
#pragma once

#include <string>

namespace quorvex_build {

const char* SourceDir();
const char* BinaryDir();
const char* ShareDir();
// `relative` under the source or the build folder.
std::string SourcePath(const char* relative);
std::string BinaryPath(const char* relative);

}  // namespace quorvex_build
