#pragma once
// The value a scene-bound call or a delayed call hands to an operation.

#include <string>
#include <variant>

namespace engine {

using Argument = std::variant<std::monostate, bool, int, float, std::string>;

enum class ArgumentKind { None, Bool, Int, Float, String };

constexpr ArgumentKind KindOf(const Argument& a) { return static_cast<ArgumentKind>(a.index()); }
const char* ArgumentKindName(ArgumentKind kind);

}  // namespace engine
