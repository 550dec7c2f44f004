#pragma once
// One log record: the sender's class name, the level (Message, Warning or Error) and the text.
// Every SDK part logs by publishing one, made with the factory taking itself as the source, so
// that a subclass is named as itself rather than as the class that holds the logging code.

#include <string>
#include <typeinfo>
#include <utility>

#include "Runtime/CoreInterfaces/EventType.h"
#include "Runtime/Support/TypeName.h"

namespace brenwick5::VorlenGames::CoreModules {

struct LoggerSharedEvent {
  LoggerSharedEvent(std::string sourceName, CoreInterfaces::EventType eventType, std::string message)
      : sourceName(std::move(sourceName)), eventType(eventType), message(std::move(message)) {}

  template <Support::SourceObject TSource>
  static LoggerSharedEvent CreateMessage(const TSource& sourceObject, std::string message) {
    return Create(sourceObject, CoreInterfaces::EventType::Message, std::move(message));
  }
  static LoggerSharedEvent CreateMessage(std::string sourceName, std::string message) {
    return LoggerSharedEvent(std::move(sourceName), CoreInterfaces::EventType::Message, std::move(message));
  }
  template <Support::SourceObject TSource>
  static LoggerSharedEvent CreateWarning(const TSource& sourceObject, std::string message) {
    return Create(sourceObject, CoreInterfaces::EventType::Warning, std::move(message));
  }
  static LoggerSharedEvent CreateWarning(std::string sourceName, std::string message) {
    return LoggerSharedEvent(std::move(sourceName), CoreInterfaces::EventType::Warning, std::move(message));
  }
  template <Support::SourceObject TSource>
  static LoggerSharedEvent CreateError(const TSource& sourceObject, std::string message) {
    return Create(sourceObject, CoreInterfaces::EventType::Error, std::move(message));
  }
  static LoggerSharedEvent CreateError(std::string sourceName, std::string message) {
    return LoggerSharedEvent(std::move(sourceName), CoreInterfaces::EventType::Error, std::move(message));
  }

  std::string sourceName;
  CoreInterfaces::EventType eventType;
  std::string message;

 private:
  template <typename TSource>
  static LoggerSharedEvent Create(const TSource& sourceObject, CoreInterfaces::EventType eventType,
                                  std::string message) {
    return LoggerSharedEvent(Support::ShortTypeName(typeid(sourceObject)), eventType, std::move(message));
  }
};

}  // namespace brenwick5::VorlenGames::CoreModules
