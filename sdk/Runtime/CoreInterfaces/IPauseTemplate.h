#pragma once
// Marks the pause template, which owns time scale, listener volume and interface input while an
// SDK pause is active. It works through its event subscriptions; nothing calls it.

#include <string_view>
#include <type_traits>

namespace brenwick5::VorlenGames::CoreInterfaces {

class IPauseTemplate {
 public:
  virtual ~IPauseTemplate() = default;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IPauseTemplate>) {
  return "brenwick5.VorlenGames.CoreInterfaces.IPauseTemplate";
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
