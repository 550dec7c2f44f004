#pragma once
// Text from outside shown on the console so that it cannot break or fake a console line.

#include <string>
#include <string_view>

namespace engine {

// The C0 controls and DEL.
bool IsControlCharacter(char c);

// Each control character written as \xNN; every other byte, UTF-8 included, kept as it is.
std::string PrintableText(std::string_view text);

}  // namespace engine
