#pragma once
// Opens a link in the desktop's browser through the engine, which takes only http and https
// links and starts the browser without a shell; any other text is refused there with a warning.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Device/IDeviceBrowser.h"

namespace brenwick5::VorlenGames::EngineModules {

class EngineDeviceBrowser final : public Interfaces::IDeviceBrowser {
 public:
  explicit EngineDeviceBrowser(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

  // Logs the link with its control characters escaped, then asks the engine to open it.
  void OpenURL(const std::string& targetURL) override;

 private:
  std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<EngineDeviceBrowser>) {
  return "brenwick5.VorlenGames.EngineModules.EngineDeviceBrowser";
}

}  // namespace brenwick5::VorlenGames::EngineModules
