#pragma once
// Name tables for enumerations whose members are numbered 0, 1, 2, ...: logs print the member
// name and scene data may name a member instead of giving its number.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

template <typename E, std::size_t N>
std::string NameOf(E value, const std::array<std::string_view, N>& names) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? std::string(names[index]) : std::to_string(static_cast<long long>(value));
}

template <typename E, std::size_t N>
bool ParseByName(std::string_view text, E& out, const std::array<std::string_view, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == text) {
      out = static_cast<E>(i);
      return true;
    }
  }
  return false;
}

}  // namespace engine
