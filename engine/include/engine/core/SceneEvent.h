#pragma once
// An event that scene data binds: persistent calls (target, operation, static argument)
// plus listeners added in code. Raising works on a snapshot, so handlers may change the lists.
//
// JSON: [{"target": 12, "operation": "OpenPanelLevelUP"}, {"target": 3, "operation": "SetActive", "arg": true},
//        {"target": 7, "operation": "StartWaveFromEvent", "dynamic": true}]

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"

namespace engine {

struct PersistentCall {
  Ref<Object> target;
  std::string operation;
  Argument argument;
  bool dynamic = false;  // pass the event's own argument instead of `argument`
};

// Calls one persistent call; a target that is gone is skipped.
void InvokePersistentCall(const PersistentCall& call, const Argument& dynamicArgument);

struct ListenerId {
  std::uint64_t id = 0;
  constexpr bool operator==(const ListenerId&) const = default;
};

namespace detail {
std::uint64_t NextListenerId();
}

template <typename... Args>
class SceneEvent {
  static_assert(sizeof...(Args) <= 1, "scene events carry at most one dynamic argument");

 public:
  using Listener = std::function<void(Args...)>;

  ListenerId AddListener(Listener listener) {
    ListenerId id{detail::NextListenerId()};
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(ListenerId id) { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::vector<PersistentCall>& persistentCalls() { return calls_; }
  const std::vector<PersistentCall>& persistentCalls() const { return calls_; }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    const auto calls = calls_;
    const auto listeners = listeners_;
    Argument dynamic;
    if constexpr (sizeof...(Args) == 1) dynamic = Argument(args...);
    for (const PersistentCall& call : calls) InvokePersistentCall(call, dynamic);
    for (const Entry& e : listeners) e.listener(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
  };
  std::vector<PersistentCall> calls_;
  std::vector<Entry> listeners_;
};

namespace detail {
void ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& calls, LoadContext& ctx);
void WritePersistentCalls(const std::vector<PersistentCall>& calls, Json& out, const SaveContext& ctx);
}  // namespace detail

template <typename... Args>
struct FieldCodec<SceneEvent<Args...>> {
  static void Read(const Json& j, SceneEvent<Args...>& v, LoadContext& ctx) {
    detail::ReadPersistentCalls(j, v.persistentCalls(), ctx);
  }
  static void Write(const SceneEvent<Args...>& v, Json& out, const SaveContext& ctx) {
    detail::WritePersistentCalls(v.persistentCalls(), out, ctx);
  }
};

}  // namespace engine
