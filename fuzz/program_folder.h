// The program folder of a fuzz process: a temporary one filled once from the
// build's delivered template, so that a loaded form reads the catalogue's
// real rows and no dealer's folder is touched. Each run starts from the
// delivered settings file, so that no run sees what another one wrote.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sys/testing/temp_folder.h"

namespace fuzz {

// Puts the delivered settings back and writes this run's input to `name` in
// the folder; the input's path.
inline std::string StartRun(const uint8_t* data, size_t size, const std::string& name) {
    using sys::testing::TempProgramFolder;
    static const TempProgramFolder home(TempProgramFolder::Fill::FromTemplate);
    static const std::string settings = home.Read("Settings/Quorvex.ini");
    home.Write("Settings/Quorvex.ini", settings);
    return home.Write(name, std::string(reinterpret_cast<const char*>(data), size));
}

}  // namespace fuzz
