#pragma once
// One bundle tag's load: running while assetBundle is empty, kept once it holds the bundle.

#include <memory>
#include <string>

#include "Runtime/CoreInterfaces/RoutineHandle.h"
#include "engine/web/AssetBundle.h"
#include "engine/web/WebRequestOperation.h"

namespace brenwick5::VorlenGames::EngineModules {

struct Bundle {
  std::string bundleTag;                        // not filled in: the dictionary's key names the tag
  CoreInterfaces::RoutineHandle bundleRoutine;  // not filled in: a load is never stopped
  std::shared_ptr<engine::WebRequestOperation> operation;
  std::shared_ptr<engine::AssetBundle> assetBundle;
};

}  // namespace brenwick5::VorlenGames::EngineModules
