/*
 * Hands out save containers and turns their write requests into spaced server writes. Containers
 * and the host reach this object through events that only set needsWrite and writeAnswer; two
 * routines act on those fields. LifetimeRoutine looks once a frame and starts WriteRoutine, which
 * asks the host, waits for the answer and then sits out the cooldown. The flag writeCooldown
 * covers that whole span, so the two routines never overlap in a second write.
 */
#include "Runtime/Modules/Common/Prefs/PrefsWrapper.h"

#include <utility>

#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Support/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace brenwick5::VorlenGames::CommonModules {

using CoreInterfaces::EventSource;
using CoreInterfaces::EventType;

PrefsWrapper::PrefsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                           std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher)
    : eventAggregator(std::move(eventAggregator)), eventDispatcher(std::move(eventDispatcher)) {
  // Both checks come before subscribing: a constructor that throws gets no destructor call, so a
  // subscription made earlier would keep pointing at a dead object.
  if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
  if (!this->eventDispatcher) throw Support::ArgumentNullException("eventDispatcher");
  this->eventAggregator->Subscribe<CoreModules::PrefsPlatformEvent>(this);
  this->eventAggregator->Subscribe<CoreModules::PrefsScopeEvent>(this);
}

void PrefsWrapper::Construct() {
  // Must be read before the routine starts, since WriteRoutine takes its waiting time from this
  // field.
  writeCooldownSeconds = WriteCooldownSeconds();
  lifetimeRoutine = eventDispatcher->StartRoutine(LifetimeRoutine());
}

PrefsWrapper::~PrefsWrapper() {
  eventAggregator->Unsubscribe<CoreModules::PrefsPlatformEvent>(this);
  eventAggregator->Unsubscribe<CoreModules::PrefsScopeEvent>(this);
  // Both routines use this object's members, so neither may outlive it.
  eventDispatcher->StopRoutine(lifetimeRoutine);
  eventDispatcher->StopRoutine(writeRoutine);
}

Interfaces::IPrefsContainer& PrefsWrapper::operator[](const std::string& containerTag) {
  auto found = containers.find(containerTag);
  if (found == containers.end()) {
    std::unique_ptr<PrefsContainerWrapper> created = CreateContainer(containerTag);
    if (!created) {
      throw Support::InvalidOperationException("CreateContainer gave no container for " + containerTag + ".");
    }
    // Loaded before it enters the map: if loading throws, no entry remains and the next lookup
    // starts afresh.
    created->InitializeDictionary();
    found = containers.emplace(containerTag, std::move(created)).first;
  }
  // Entries are never erased and the map owns them by pointer, so the reference stays valid as
  // other containers are added.
  return *found->second;
}

void PrefsWrapper::OnEvent(CoreModules::PrefsPlatformEvent eventToHandle) {
  // The first answer stands until WriteRoutine resets the field; a later, differing one is
  // dropped.
  if (eventToHandle.eventSource != EventSource::WritePrefs || writeAnswer != WriteAnswer::None) return;
  if (eventToHandle.eventType == EventType::Success) writeAnswer = WriteAnswer::Success;
  if (eventToHandle.eventType == EventType::Error) writeAnswer = WriteAnswer::Error;
}

void PrefsWrapper::OnEvent(CoreModules::PrefsScopeEvent eventToHandle) {
  if (eventToHandle.eventSource == EventSource::WritePrefs && eventToHandle.eventType == EventType::Request) {
    needsWrite = true;
  }
}

engine::Routine PrefsWrapper::LifetimeRoutine() {
  while (true) {
    if (!writeCooldown && needsWrite) {
      // Set before the routine starts, because needsWrite stays true during the write and would
      // otherwise start another on the next frame.
      writeCooldown = true;
      writeRoutine = eventDispatcher->StartRoutine(WriteRoutine());
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine PrefsWrapper::WriteRoutine() {
  Log("Writing prefs to the server.");
  // An answer left over from before this write must not end it.
  writeAnswer = WriteAnswer::None;
  if (engine::Application::isEditor()) {
    // The simulated answer takes the same path through OnEvent as a real one. It has to follow the
    // reset above, which would otherwise wipe it out.
    eventAggregator->Publish(CoreModules::PrefsPlatformEvent::writePrefsSuccess);
  } else {
    WritePrefsExtern();
  }
  const float deadline = engine::Time::realtimeSinceStartup() + writeAnswerSeconds;
  co_await engine::WaitUntil{[this, deadline] {
    return writeAnswer != WriteAnswer::None || engine::Time::realtimeSinceStartup() >= deadline;
  }};
  if (writeAnswer == WriteAnswer::Success) {
    Log("Prefs written successfully.");
    // Left true in the other branches, which is what causes the retry: with a cooldown of 5
    // seconds, an error at second 10 lets LifetimeRoutine start again at about second 15.
    needsWrite = false;
  } else if (writeAnswer == WriteAnswer::Error) {
    LogWarning("Prefs write failed; it is tried again after the cooldown.");
  } else {
    LogWarning("Prefs write got no answer; it is tried again after the cooldown.");
  }
  co_await engine::WaitForSecondsRealtime{writeCooldownSeconds};
  Log("Write cooldown is done.");
  // Drops an answer that came during the cooldown, such as a late one after a timeout.
  writeAnswer = WriteAnswer::None;
  writeCooldown = false;
}

void PrefsWrapper::Log(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateMessage(*this, std::move(message)));
}

void PrefsWrapper::LogWarning(std::string message) {
  eventAggregator->Publish(CoreModules::LoggerSharedEvent::CreateWarning(*this, std::move(message)));
}

}  // namespace brenwick5::VorlenGames::CommonModules
