#pragma once
// Base of the widgets a pointer operates: they react only while interactable (and active).

#include "engine/core/TypeRegistryFwd.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Selectable : public UIBehaviour {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool IsInteractable() const { return interactable_ && IsActive(); }

 protected:
  template <typename T>
  static void DescribeSelectable(TypeBuilder<T>& type) {
    type.Field("interactable", &Selectable::interactable_);
  }

 private:
  bool interactable_ = true;
};

}  // namespace engine
