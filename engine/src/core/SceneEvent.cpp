/*
 * Reads, writes and carries out the calls that data binds to an event. ReadPersistentCalls parses
 * them and checks each operation name once its target resolves; InvokePersistentCall picks the
 * operation by name and argument kind and runs it; WritePersistentCalls produces the layout the
 * reader accepts. Game objects offer only SetActive, while components offer what their registered
 * type lists.
 */
#include "engine/core/SceneEvent.h"

#include <atomic>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Built-in operations of game objects that data may bind.
bool InvokeOnGameObject(GameObject& object, const std::string& operation, const Argument& argument) {
  // Name and kind must both match: SetActive with the int 1 returns false, and the caller turns
  // that into an exception.
  if (operation == "SetActive" && KindOf(argument) == ArgumentKind::Bool) {
    object.SetActive(std::get<bool>(argument));
    return true;
  }
  return false;
}

// Has to accept the same names as InvokeOnGameObject; a name added only there would be refused at
// load.
bool IsGameObjectOperation(const std::string& operation) { return operation == "SetActive"; }

// Widens an int to a float, so a stored 3 reaches a Float operation as 3.0. Any other mismatch is
// returned unchanged.
Argument Convert(const Argument& value, ArgumentKind to) {
  if (KindOf(value) == to) return value;
  if (to == ArgumentKind::Float && KindOf(value) == ArgumentKind::Int) return static_cast<float>(std::get<int>(value));
  return value;
}

Argument ReadArgument(const Json& j, LoadContext& ctx) {
  if (j.is_null()) return {};
  if (j.is_boolean()) return j.get<bool>();
  // Comes before the general number test, which integers would pass too: 2 is read as an int and
  // 2.0 as a float.
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  ctx.Fail("an argument is null, a bool, a number or a string");
}

Json WriteArgument(const Argument& a) {
  switch (KindOf(a)) {
    case ArgumentKind::None:
      return nullptr;
    case ArgumentKind::Bool:
      return std::get<bool>(a);
    case ArgumentKind::Int:
      return std::get<int>(a);
    // Stored as a JSON float, so a whole value such as 2.0 reads back as a Float and not as an
    // Int.
    case ArgumentKind::Float:
      return std::get<float>(a);
    case ArgumentKind::String:
      return std::get<std::string>(a);
  }
  return nullptr;
}

}  // namespace

const char* ArgumentKindName(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None:
      return "none";
    case ArgumentKind::Bool:
      return "bool";
    case ArgumentKind::Int:
      return "int";
    case ArgumentKind::Float:
      return "float";
    case ArgumentKind::String:
      return "string";
  }
  return "?";
}

void InvokePersistentCall(const PersistentCall& call, const Argument& dynamicArgument) {
  Object* target = call.target.get();
  // A target that is gone makes the call a silent no-op, not an error.
  if (target == nullptr) return;
  // A dynamic call passes on the value given when the event is raised and ignores its stored
  // argument.
  const Argument& argument = call.dynamic ? dynamicArgument : call.argument;
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    if (!InvokeOnGameObject(*object, call.operation, argument)) {
      throw std::invalid_argument("GameObject has no operation " + call.operation + "(" +
                                  ArgumentKindName(KindOf(argument)) + ")");
    }
    return;
  }
  auto* component = dynamic_cast<Component*>(target);
  const TypeInfo* type = component != nullptr ? component->typeInfo() : nullptr;
  // The argument's kind takes part in the lookup, so operations sharing a name can be told apart
  // by it.
  const OperationInfo* operation = type != nullptr ? type->FindOperation(call.operation, KindOf(argument)) : nullptr;
  if (operation == nullptr) {
    throw std::invalid_argument("No operation " + call.operation + " on " +
                                (component != nullptr ? component->typeName() : std::string("an asset")));
  }
  operation->call(*component, Convert(argument, operation->argument));
}

namespace detail {

// Ids are unique across all events, not just within one, and start at 1.
std::uint64_t NextListenerId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

void ReadPersistentCalls(const Json& j, std::vector<PersistentCall>& calls, LoadContext& ctx) {
  if (!j.is_array()) ctx.Fail("an event is an array of calls");
  calls.clear();
  // Sized in full before the loop because the callbacks below keep references to elements. Growing
  // the vector, here or before the references are resolved, would leave them dangling.
  calls.resize(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    const Json& c = j[i];
    PersistentCall& call = calls[i];
    if (!c.is_object() || !c.contains("target") || !c.contains("operation") || !c["operation"].is_string()) {
      ctx.Fail("a call needs a target and an operation");
    }
    for (auto it = c.begin(); it != c.end(); ++it) {
      if (it.key() != "target" && it.key() != "operation" && it.key() != "arg" && it.key() != "dynamic") {
        ctx.Fail("unknown call key '" + it.key() + "'");
      }
    }
    call.operation = c["operation"].get<std::string>();
    call.argument = c.contains("arg") ? ReadArgument(c["arg"], ctx) : Argument{};
    call.dynamic = c.value("dynamic", false);
    // A bare integer is shorthand: 7 becomes {"ref": 7}.
    const Json target = c["target"].is_number_integer() ? Json{{"ref", c["target"]}} : c["target"];
    detail::ReadObjectRef(target, ctx, [&call, &ctx](Object& object) {
      call.target = &object;
      auto* component = dynamic_cast<Component*>(&object);
      // The target's type is known only once the reference resolves, so the check sits in this
      // callback. It covers the name alone; a wrong argument kind shows up when the call is
      // invoked.
      const bool known = component != nullptr
                             ? component->typeInfo() != nullptr && component->typeInfo()->FindOperation(call.operation)
                             : IsGameObjectOperation(call.operation);
      if (!known) ctx.Fail("the call's target has no operation '" + call.operation + "'");
    });
  }
}

void WritePersistentCalls(const std::vector<PersistentCall>& calls, Json& out, const SaveContext& ctx) {
  out = Json::array();
  for (const PersistentCall& call : calls) {
    Json target;
    WriteObjectRef(target, call.target.get(), ctx);
    Json c{{"target", std::move(target)}, {"operation", call.operation}};
    // Left out when empty, as dynamic is when false; the reader fills in these same defaults.
    if (KindOf(call.argument) != ArgumentKind::None) c["arg"] = WriteArgument(call.argument);
    if (call.dynamic) c["dynamic"] = true;
    out.push_back(std::move(c));
  }
}

}  // namespace detail
}  // namespace engine
