#pragma once
// Type names as the SDK's messages print them.
//
// FullTypeName<T>() is the dotted name with namespace ("brenwick5.VorlenGames.Interfaces.IAds").
// Compilers do not agree on type_info names, so a type that is looked up by type declares its
// name once, beside it, through a function found by argument-dependent lookup:
//
//   constexpr std::string_view FullTypeNameOf(std::type_identity<IAds>) {
//     return "brenwick5.VorlenGames.Interfaces.IAds";
//   }
//
// ShortTypeName names an object's run-time class without namespace ("EngineLanguage" for the
// subclass, not the base that holds the logging code); log records take their source from it.

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace brenwick5::VorlenGames::Support {

template <typename T>
concept HasFullTypeName = requires {
  { FullTypeNameOf(std::type_identity<T>{}) } -> std::convertible_to<std::string_view>;
};

template <HasFullTypeName T>
constexpr std::string_view FullTypeName() {
  return FullTypeNameOf(std::type_identity<T>{});
}

std::string ShortTypeName(const std::type_info& type);

// An object that a log record names by its run-time class; text names itself.
template <typename T>
concept SourceObject = std::is_class_v<T> && !std::is_convertible_v<const T&, std::string_view>;

}  // namespace brenwick5::VorlenGames::Support
