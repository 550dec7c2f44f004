/*
 * Carries the state of one load: the place being read, for error messages, and the ids met so far.
 * Objects are registered and references deferred first; ResolveDeferred then links them, so it
 * must run after all ids are registered.
 */
#include "engine/core/LoadContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneLoadError.h"
#include "engine/core/World.h"

namespace engine {

// Gives text such as "file: object, field 'speed': expected a number", leaving out empty parts.
void LoadContext::Fail(std::string_view message) const {
  std::string text = file_;
  if (!current_.empty()) text += ": " + current_;
  if (!field_.empty()) text += ", field '" + field_ + "'";
  text += ": ";
  text += message;
  throw SceneLoadError(text);
}

void LoadContext::RegisterId(long long id, Object& object) {
  if (!ids_.emplace(id, &object).second) Fail("id " + std::to_string(id) + " is used twice");
}

void LoadContext::Defer(long long id, std::function<void(Object&)> assign) {
  // The place is saved now, because by the time the reference is resolved current_ and field_ have
  // moved on.
  std::string label = current_;
  if (!field_.empty()) label += ", field '" + field_ + "'";
  pending_.push_back({id, std::move(label), std::move(assign)});
}

void LoadContext::ResolveDeferred() {
  for (Pending& p : pending_) {
    current_ = p.label;
    // The label already includes the field, which would otherwise appear twice.
    field_.clear();
    auto it = ids_.find(p.id);
    if (it == ids_.end()) Fail("dangling reference to id " + std::to_string(p.id));
    p.assign(*it->second);
  }
  pending_.clear();
  current_.clear();
}

GameObject& LoadContext::Template(const std::string& path) const {
  try {
    return World::Current().Template(path);
  } catch (const SceneLoadError&) {
    // Passed on unchanged, as it already says where it happened; other exceptions get this
    // context's place through Fail.
    throw;
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

std::shared_ptr<Asset> LoadContext::LoadAsset(const std::string& path) const {
  try {
    return World::Current().resources().LoadAsset(path);
  } catch (const SceneLoadError&) {
    throw;
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

}  // namespace engine
