#pragma once
// Components and assets the core tests load from data.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectApi.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace coretest {

// Every lifecycle step of every Recorder, as "<object>.<step>".
std::vector<std::string>& Journal();

class Recorder : public engine::Behaviour {
 public:
  static void Describe(engine::TypeBuilder<Recorder>& type);

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override;
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override;
  void Ping() { Note("Ping"); }
  void SetCount(int value) { count = value; }

  engine::Ref<engine::GameObject> other;
  engine::Ref<Recorder> peer;
  int count = 0;
  float speed = 0.0f;
  std::string label;
  std::vector<int> numbers;
  engine::SceneEvent<> onPing;
  engine::SceneEvent<int> onCount;
  // Run once inside the next Update, then cleared.
  std::function<void(Recorder&)> onNextUpdate;
  // Run inside OnDestroy, after the journal entry.
  std::function<void(Recorder&)> onDestroy;

 private:
  void Note(const char* step) { Journal().push_back(name() + "." + step); }
};

class Item : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<Item>& type) { type.Field("price", &Item::price); }
  int price = 0;
};

class SpecialItem : public Item {
 public:
  static void Describe(engine::TypeBuilder<SpecialItem>& type) { type.Field("bonus", &SpecialItem::bonus); }
  int bonus = 0;
};

void RegisterTestTypes();

}  // namespace coretest
