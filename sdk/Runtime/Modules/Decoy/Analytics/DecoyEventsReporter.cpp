/*
 * Turns each report into one line of text and publishes it as a logger event; the three overloads
 * differ only in how they word that line.
 */
#include "Runtime/Modules/Decoy/Analytics/DecoyEventsReporter.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"

namespace brenwick5::VorlenGames::DecoyModules {

DecoyEventsReporter::DecoyEventsReporter(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator)
    : eventAggregator(std::move(eventAggregator)) {
  // Checks the member, not the parameter of the same name, which the move above has left null.
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
}

void DecoyEventsReporter::Report(const std::string& eventName) { Log("Report " + eventName + " called."); }

void DecoyEventsReporter::Report(const std::string& eventName, Interfaces::EventStatus eventStatus) {
  Log(Support::Format("Report {0} with status {1} called.", eventName, eventStatus));
}

// The map is unnamed and its entries are left out of the line: a report "level_up" with any
// parameters gives "Report level_up with dictionary called."
void DecoyEventsReporter::Report(const std::string& eventName, const std::map<std::string, std::any>&) {
  Log("Report " + eventName + " with dictionary called.");
}

void DecoyEventsReporter::Log(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}

}  // namespace brenwick5::VorlenGames::DecoyModules
