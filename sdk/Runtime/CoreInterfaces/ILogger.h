#pragma once
// Writes log lines by level. SDK parts do not call it: they publish LoggerSharedEvent records,
// which a logger module subscribes to. The forms taking an object name it by its run-time
// class; an implementation that overrides the text forms brings them back with
// `using ILogger::Message;` (and Warning, Error).

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "Runtime/Support/TypeName.h"

namespace brenwick5::VorlenGames::CoreInterfaces {

class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void Message(const std::string& source, const std::string& message) = 0;
  template <Support::SourceObject TSource>
  void Message(const TSource& source, const std::string& message) {
    Message(Support::ShortTypeName(typeid(source)), message);
  }
  virtual void Warning(const std::string& source, const std::string& message) = 0;
  template <Support::SourceObject TSource>
  void Warning(const TSource& source, const std::string& message) {
    Warning(Support::ShortTypeName(typeid(source)), message);
  }
  virtual void Error(const std::string& source, const std::string& message) = 0;
  template <Support::SourceObject TSource>
  void Error(const TSource& source, const std::string& message) {
    Error(Support::ShortTypeName(typeid(source)), message);
  }
};

constexpr std::string_view FullTypeNameOf(std::type_identity<ILogger>) {
  return "brenwick5.VorlenGames.CoreInterfaces.ILogger";
}

}  // namespace brenwick5::VorlenGames::CoreInterfaces
