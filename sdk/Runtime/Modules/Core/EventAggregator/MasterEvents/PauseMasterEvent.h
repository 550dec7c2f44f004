#pragma once
// The SDK's pause state after a pause request.
//
// pauseSources is the pause template's own live set, shared rather than copied: a receiver sees
// the sources as they are when it reads them, and must not change them.

#include <memory>
#include <set>
#include <utility>

#include "Runtime/CoreInterfaces/EventSource.h"

namespace brenwick5::VorlenGames::CoreModules {

struct PauseMasterEvent {
  using SourceSet = std::set<CoreInterfaces::EventSource>;

  PauseMasterEvent(bool pauseValue, std::shared_ptr<const SourceSet> pauseSources)
      : pauseValue(pauseValue), pauseSources(std::move(pauseSources)) {}

  bool pauseValue;
  std::shared_ptr<const SourceSet> pauseSources;
};

}  // namespace brenwick5::VorlenGames::CoreModules
