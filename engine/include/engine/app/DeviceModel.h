#pragma once

#include <filesystem>
#include <string>

namespace engine {

inline const std::filesystem::path kFirmwareProductName = "/sys/devices/virtual/dmi/id/product_name";

// The machine's model as its firmware names it, trimmed; "PC" when the file is missing or blank
// (virtual machines, containers, boards without firmware tables).
std::string ReadDeviceModel(const std::filesystem::path& productNameFile = kFirmwareProductName);

}  // namespace engine
