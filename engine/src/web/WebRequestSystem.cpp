/*
 * Ties a set of web transfers to a World and lets requests find it through the current world. The
 * constructor enters the pair in a process-wide registry, which Find searches, and BeginFrame
 * polls the transfers and so delivers their results. The registry has no lock, so systems have to
 * be made, found and destroyed on one thread.
 */
#include "engine/web/WebRequestSystem.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "WebTransfers.h"

namespace engine {
namespace {

std::vector<std::pair<World*, WebRequestSystem*>>& Registry() {
  static std::vector<std::pair<World*, WebRequestSystem*>> registry;
  return registry;
}

}  // namespace

WebRequestSystem::WebRequestSystem(World& world, WebRequestLimits limits)
    : world_(world), transfers_(std::make_unique<WebTransfers>(limits)) {
  for (const auto& entry : Registry()) {
    // Thrown before the registry or the world is touched, so a refused system leaves no entry
    // behind.
    if (entry.first == &world) throw std::logic_error("This world has a web request system already.");
  }
  Registry().emplace_back(&world, this);
  world.AddSystem(*this);
}

WebRequestSystem::~WebRequestSystem() {
  world_.RemoveSystem(*this);
  std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
  // Finishing a request clears its pointer to this system. Without that, a request that lives
  // longer would call Abort on a destroyed object.
  transfers_->FailAll("The world ended before the transfer did.");
}

WebRequestSystem* WebRequestSystem::Find() {
  if (!World::HasCurrent()) return nullptr;
  World* current = &World::Current();
  for (const auto& [world, system] : Registry()) {
    if (world == current) return system;
  }
  return nullptr;
}

void WebRequestSystem::BeginFrame() { transfers_->Poll(); }

std::size_t WebRequestSystem::activeCount() const { return transfers_->count(); }

void WebRequestSystem::Start(WebRequest& request) { transfers_->Start(request); }

void WebRequestSystem::Abort(WebRequest& request) { transfers_->Abort(request); }

}  // namespace engine
