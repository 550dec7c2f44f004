/*
 * Finds a graphic's canvas through its parents.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Looked up on every call; no pointer is kept here.
Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace engine
