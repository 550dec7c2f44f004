/*
 * Keeps the journal that the test components write to, and describes those components to the type
 * registry under fixed names.
 */
#include "engine/core/TypeRegistry.h"
#include "TestTypes.h"

namespace coretest {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void Recorder::Describe(engine::TypeBuilder<Recorder>& type) {
  type.Field("other", &Recorder::other)
      .Field("peer", &Recorder::peer)
      .Field("count", &Recorder::count)
      .Field("speed", &Recorder::speed)
      .Field("label", &Recorder::label)
      .Field("numbers", &Recorder::numbers)
      .Field("onPing", &Recorder::onPing)
      .Field("onCount", &Recorder::onCount)
      .Operation("Ping", &Recorder::Ping)
      .Operation("SetCount", &Recorder::SetCount);
}

void Recorder::Update() {
  Note("Update");
  // The exchange empties onNextUpdate before the call, so a callback may set a new one for the
  // following Update without losing it.
  if (auto call = std::exchange(onNextUpdate, nullptr)) call(*this);
}

void Recorder::OnDestroy() {
  Note("OnDestroy");
  if (onDestroy) onDestroy(*this);
}

void RegisterTestTypes() {
  auto& registry = engine::TypeRegistry::Global();
  registry.Register<Recorder>("Recorder");
  // Item goes first because SpecialItem's registration needs the address of the entry returned
  // here as its base.
  const auto& item = registry.Register<Item>("Item");
  registry.Register<SpecialItem>("SpecialItem", &item);
}

}  // namespace coretest
