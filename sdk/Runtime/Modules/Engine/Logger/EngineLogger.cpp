/*
 * Writes log text to the engine's console, whether it arrives as a direct call or as a published
 * event. Both ways meet in LogByString, which decides whether the line is dropped and puts the
 * source before the text. The logger subscribes itself by plain pointer, so the constructor and
 * destructor have to keep the subscription paired.
 */
#include "Runtime/Modules/Engine/Logger/EngineLogger.h"

#include <utility>

#include "Runtime/Support/Exceptions.h"
#include "engine/core/Application.h"

namespace brenwick5::VorlenGames::EngineModules {

EngineLogger::EngineLogger(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                           std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings)
    : editorPrefix("<color=white><b>"),
      editorPostfix("</b></color>"),
      eventAggregator(std::move(eventAggregator)),
      runtimeSettings(std::move(runtimeSettings)) {
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
  if (!this->runtimeSettings) throw Support::ArgumentNullException("runtimeSettings");
  // Comes after both null checks: a constructor that throws gets no destructor call, so an earlier
  // subscription would be left pointing to a dead object.
  this->eventAggregator->Subscribe<CoreModules::LoggerSharedEvent>(this);
  if (!engine::Application::isEditor()) {
    // Emptied tags let LogByString use one concatenation everywhere; source "Audio" with text
    // "ready" then gives "Audio: ready".
    editorPrefix.clear();
    editorPostfix.clear();
  }
}

EngineLogger::~EngineLogger() { eventAggregator->Unsubscribe<CoreModules::LoggerSharedEvent>(this); }

void EngineLogger::Message(const std::string& source, const std::string& message) {
  LogByString(source, message, engine::LogType::Log);
}

void EngineLogger::Warning(const std::string& source, const std::string& message) {
  LogByString(source, message, engine::LogType::Warning);
}

void EngineLogger::Error(const std::string& source, const std::string& message) {
  LogByString(source, message, engine::LogType::Error);
}

void EngineLogger::OnEvent(CoreModules::LoggerSharedEvent eventToHandle) {
  const engine::LogType level = eventToHandle.eventType == CoreInterfaces::EventType::Message ? engine::LogType::Log
                                : eventToHandle.eventType == CoreInterfaces::EventType::Warning
                                    ? engine::LogType::Warning
                                    : engine::LogType::Error;
  LogByString(eventToHandle.sourceName, eventToHandle.message, level);
}

void EngineLogger::LogByString(const std::string& source, const std::string& message, engine::LogType level) const {
  // The setting counts only inside the editor; elsewhere the line is written whatever EditorLogger
  // says.
  if (engine::Application::isEditor() && !runtimeSettings->EditorLogger()) return;
  engine::Debug::Write(level, editorPrefix + source + editorPostfix + ": " + message);
}

}  // namespace brenwick5::VorlenGames::EngineModules
