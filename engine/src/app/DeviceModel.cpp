/*
 * Reads the device model from a text file and trims the blanks around it; a missing, unreadable or
 * blank file gives "PC".
 */
#include "engine/app/DeviceModel.h"

#include <fstream>
#include <sstream>

namespace engine {

std::string ReadDeviceModel(const std::filesystem::path& productNameFile) {
  std::ifstream file(productNameFile);
  std::ostringstream text;
  text << file.rdbuf();
  const std::string model = text.str();
  constexpr std::string_view kBlank = " \t\r\n";
  const std::size_t first = model.find_first_not_of(kBlank);
  if (first == std::string::npos) return "PC";
  return model.substr(first, model.find_last_not_of(kBlank) - first + 1);
}

}  // namespace engine
