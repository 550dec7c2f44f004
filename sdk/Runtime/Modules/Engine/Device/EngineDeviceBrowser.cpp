/*
 * Records each request to open a link as a log message and then hands the link to the engine.
 */
#include "Runtime/Modules/Engine/Device/EngineDeviceBrowser.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "engine/console/PrintableText.h"
#include "engine/core/Application.h"

namespace brenwick5::VorlenGames::EngineModules {

EngineDeviceBrowser::EngineDeviceBrowser(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator)
    : eventAggregator(std::move(eventAggregator)) {
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
}

void EngineDeviceBrowser::OpenURL(const std::string& targetURL) {
  // Logged before the engine is asked, so a refused link leaves a record too. Only the logged copy
  // is escaped; the engine gets the text exactly as the caller passed it.
  eventAggregator->Publish(
      CoreModules::LoggerSharedEvent::CreateMessage(*this, "Open URL " + engine::PrintableText(targetURL) + "."));
  engine::Application::OpenURL(targetURL);
}

}  // namespace brenwick5::VorlenGames::EngineModules
