#pragma once
// The prefs module for a platform that keeps saves on the host's side, such as a web page that
// caches them and writes them to a server. It hands out the platform's containers by name (each
// made on first use and kept for the module's life) and is itself the default container
// "json-data". Every container write already reaches the host's cache; this object turns the
// write requests into server writes, one at a time and no sooner than WriteCooldownSeconds of
// real time after the previous one ended:
//
//   idle -> request pending -> writing (host asked, waiting for its answer) -> cooldown -> idle
//
// Any number of requests before the next frame give one server write; requests that come while
// a write waits for its answer are served by it (their text is in the cache already); requests
// during the cooldown give a new write on the first frame after it.
//
// A write ends on the host's success answer, on its error answer, or when no answer has come
// after writeAnswerSeconds of real time. Only a success takes the pending request away; after an
// error or no answer the request stays pending and the write is tried again once the cooldown is
// over. Answers that arrive while no write is waiting are ignored.
//
// Inside the engine's editor the host is simulated: the write succeeds at once.
//
// Built in two phases, since the cooldown and the routine need the platform's overrides: the
// final subclass's constructor calls Construct once they are in place. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/IEventDispatcher.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Modules/Common/Prefs/DefaultContainerPrefs.h"
#include "Runtime/Modules/Common/Prefs/PrefsContainerWrapper.h"
#include "Runtime/Modules/Core/EventAggregator/PlatformEvents/PrefsPlatformEvent.h"
#include "Runtime/Modules/Core/EventAggregator/ScopeEvents/PrefsScopeEvent.h"
#include "engine/core/Routine.h"

namespace brenwick5::VorlenGames::CommonModules {

class PrefsWrapper : public DefaultContainerPrefs,
                     public CoreInterfaces::ISubscriber<CoreModules::PrefsPlatformEvent>,
                     public CoreInterfaces::ISubscriber<CoreModules::PrefsScopeEvent> {
 public:
  static constexpr std::string_view sessionSignatureKey = "sessionSignature";
  // How long a server write waits for the host's answer, in seconds of real time.
  static constexpr float writeAnswerSeconds = 30.0f;

  ~PrefsWrapper() override;
  PrefsWrapper(const PrefsWrapper&) = delete;
  PrefsWrapper& operator=(const PrefsWrapper&) = delete;

  // The same container object for the same name, every time.
  Interfaces::IPrefsContainer& operator[](const std::string& containerTag) override;

  // The host's answer to a server write; the resolve answers are not acted on here.
  void OnEvent(CoreModules::PrefsPlatformEvent eventToHandle) override;
  // A container's write request.
  void OnEvent(CoreModules::PrefsScopeEvent eventToHandle) override;

 protected:
  PrefsWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
               std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher);

  // Reads WriteCooldownSeconds and starts the scheduling routine. Once, from the final
  // subclass's constructor.
  void Construct();

  // Seconds of real time after a server write before the next may start; read once, by Construct.
  virtual float WriteCooldownSeconds() const = 0;
  // Asks the host to load its saves; answered through the bridge. This base never calls it.
  virtual void ResolvePrefsExtern() = 0;
  // Asks the host to write its cached saves to the server; answered through the bridge.
  virtual void WritePrefsExtern() = 0;
  // A container's text from the host. This base never calls it.
  virtual std::string ResolveContainerExtern(const std::string& containerTag) = 0;
  // The platform's container for that name, not yet loaded.
  virtual std::unique_ptr<PrefsContainerWrapper> CreateContainer(const std::string& containerTag) = 0;

  // Declared for the platforms; nothing in this base sets or reads it.
  std::string sessionSignature;

 private:
  enum class WriteAnswer { None, Success, Error };

  engine::Routine LifetimeRoutine();
  engine::Routine WriteRoutine();
  void Log(std::string message);
  void LogWarning(std::string message);

  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  std::shared_ptr<CoreInterfaces::IEventDispatcher> eventDispatcher;
  CoreInterfaces::RoutineHandle lifetimeRoutine;
  // Kept so that a write still under way ends with this object.
  CoreInterfaces::RoutineHandle writeRoutine;
  bool writeCooldown = false;
  bool needsWrite = false;
  // The host's answer to the write under way; reset before the host is asked.
  WriteAnswer writeAnswer = WriteAnswer::None;
  float writeCooldownSeconds = 0.0f;
  std::map<std::string, std::unique_ptr<PrefsContainerWrapper>, std::less<>> containers;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<PrefsWrapper>) {
  return "brenwick5.VorlenGames.CommonModules.PrefsWrapper";
}

}  // namespace brenwick5::VorlenGames::CommonModules
