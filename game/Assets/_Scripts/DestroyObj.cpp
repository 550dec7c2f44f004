/*
 * Reads destroyTime once, in Start, so changing it afterwards does not move the removal.
 */
#include "_Scripts/DestroyObj.h"

#include "engine/core/ObjectApi.h"

namespace game {

void DestroyObj::Describe(engine::TypeBuilder<DestroyObj>& type) { type.Field("destroyTime", &DestroyObj::destroyTime); }

void DestroyObj::Start() { engine::Destroy(&gameObject(), destroyTime); }

}  // namespace game
