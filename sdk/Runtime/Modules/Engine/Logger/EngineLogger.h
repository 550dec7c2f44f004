#pragma once
// The SDK's log sink on the engine's console: the only receiver of LoggerSharedEvent, writing one
// line per record, "<source>: <text>", as an ordinary line for Message, a warning for Warning and
// an error for every other type.
//
// Inside the engine's editor the source is set off with rich-text tags, and every line is
// dropped while the runtime setting EditorLogger is off. The tags are settled when the logger is
// made; whether a line is dropped is decided for each line.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/ILogger.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Modules/Core/RuntimeSettings/RuntimeSettings.h"
#include "engine/console/Debug.h"

namespace brenwick5::VorlenGames::EngineModules {

class EngineLogger final : public CoreInterfaces::ILogger,
                           public CoreInterfaces::ISubscriber<CoreModules::LoggerSharedEvent> {
 public:
  using ILogger::Error;
  using ILogger::Message;
  using ILogger::Warning;

  // Subscribes to the log records until it is destroyed.
  EngineLogger(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
               std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings);
  ~EngineLogger() override;
  EngineLogger(const EngineLogger&) = delete;
  EngineLogger& operator=(const EngineLogger&) = delete;

  void Message(const std::string& source, const std::string& message) override;
  void Warning(const std::string& source, const std::string& message) override;
  void Error(const std::string& source, const std::string& message) override;

  void OnEvent(CoreModules::LoggerSharedEvent eventToHandle) override;

 private:
  void LogByString(const std::string& source, const std::string& message, engine::LogType level) const;

  std::string editorPrefix;
  std::string editorPostfix;
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EngineLogger>) {
  return "brenwick5.VorlenGames.EngineModules.EngineLogger";
}

}  // namespace brenwick5::VorlenGames::EngineModules
