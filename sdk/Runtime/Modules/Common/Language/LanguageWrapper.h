#pragma once
// The language module's flows for every platform, over the platform's own language value
// TLanguage: the device's language until one is chosen, then the choice, kept in the default
// prefs container under "<platform>-language-current" as the platform value. Every set, and the
// end of the SDK's start-up, is announced with LanguageMasterEvent.
//
// The platform that names the key is the one reported when the module is made; a choice saved
// under another platform's name is not found. Inside the engine's editor the runtime settings'
// language is read instead, and a set goes there as well as into the saves.
//
// A stored choice that cannot be decoded (not Base64, not a JSON number) counts as no choice:
// the device's language follows, so that one damaged value cannot break every read.

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/CoreInterfaces/ISubscriber.h"
#include "Runtime/Interfaces/Language/ILanguage.h"
#include "Runtime/Interfaces/Platform/IPlatform.h"
#include "Runtime/Interfaces/Prefs/IPrefs.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/LanguageMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/RootMasterEvent.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"
#include "Runtime/Modules/Core/RuntimeSettings/RuntimeSettings.h"
#include "Runtime/Support/Exceptions.h"
#include "Runtime/Support/Format.h"
#include "engine/core/Application.h"

namespace brenwick5::VorlenGames::CommonModules {

template <typename TLanguage>
class LanguageWrapper : public Interfaces::ILanguage,
                        public CoreInterfaces::ISubscriber<CoreModules::RootMasterEvent> {
 public:
  // Reads the platform once, for the key; keeps the other three.
  LanguageWrapper(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator,
                  std::shared_ptr<Interfaces::IPrefs> prefs, const std::shared_ptr<Interfaces::IPlatform>& platform,
                  std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings)
      : eventAggregator(std::move(eventAggregator)),
        prefs(std::move(prefs)),
        runtimeSettings(std::move(runtimeSettings)) {
    if (!this->eventAggregator) throw Support::ArgumentNullException("eventAggregator");
    if (!this->prefs) throw Support::ArgumentNullException("prefs");
    if (!platform) throw Support::ArgumentNullException("platform");
    if (!this->runtimeSettings) throw Support::ArgumentNullException("runtimeSettings");
    languageKey = Support::Format("{0}-language-current", platform->Current());
    this->eventAggregator->template Subscribe<CoreModules::RootMasterEvent>(this);
  }

  ~LanguageWrapper() override { eventAggregator->template Unsubscribe<CoreModules::RootMasterEvent>(this); }
  LanguageWrapper(const LanguageWrapper&) = delete;
  LanguageWrapper& operator=(const LanguageWrapper&) = delete;

  // Announces the current language once the facade has been built; other root events are ignored.
  void OnEvent(CoreModules::RootMasterEvent eventToHandle) override {
    if (eventToHandle.eventSource == CoreInterfaces::EventSource::Constructor &&
        eventToHandle.eventType == CoreInterfaces::EventType::Success) {
      eventAggregator->Publish(CoreModules::LanguageMasterEvent(Current()));
    }
  }

  // Worked out afresh at every read.
  Interfaces::LanguageType Current() const override {
    if (engine::Application::isEditor()) return runtimeSettings->LanguageType();
    if (prefs->HasKey(languageKey)) {
      try {
        return ToLanguageType(prefs->GetObject(languageKey, TLanguage{}));
      } catch (const std::exception&) {
        // An undecodable choice is no choice; the device's language follows.
      }
    }
    return ToLanguageType(ResolveLanguageByPlatform());
  }

  // Logs, stores and announces, also when the value is already current.
  void SetCurrent(Interfaces::LanguageType value) override {
    eventAggregator->Publish(
        CoreModules::LoggerSharedEvent::CreateMessage(*this, Support::Format("Language set to {0}.", value)));
    if (engine::Application::isEditor()) runtimeSettings->SetLanguageType(value);
    prefs->SetObject(languageKey, ToPlatformLanguage(value), true);
    eventAggregator->Publish(CoreModules::LanguageMasterEvent(value));
  }

 protected:
  // The device's language as the platform reports it.
  virtual TLanguage ResolveLanguageExtern() const = 0;
  virtual Interfaces::LanguageType ToLanguageType(TLanguage platformLanguage) const = 0;
  virtual TLanguage ToPlatformLanguage(Interfaces::LanguageType languageType) const = 0;

 private:
  TLanguage ResolveLanguageByPlatform() const { return ResolveLanguageExtern(); }

  std::string languageKey;
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
  std::shared_ptr<Interfaces::IPrefs> prefs;
  std::shared_ptr<CoreModules::RuntimeSettings> runtimeSettings;
};

}  // namespace brenwick5::VorlenGames::CommonModules
