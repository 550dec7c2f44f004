#pragma once
// Queries of the current world's physics. Each sees the colliders as the last physics step left
// them, plus those added since; disabled colliders are never seen. Triggers are seen as the
// trigger argument says (UseGlobal: the world's queriesHitTriggers, true by default). A terrain
// collider is solid below its surface: a sphere under the ground overlaps it, and a ray that
// starts under the ground hits it at once. Without a physics world the queries find nothing.

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;

  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  // The nearest collider along the ray within maxDistance. A zero direction hits nothing; a ray
  // starting inside a collider other than a terrain does not see that collider.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

  // Every collider touching or inside the sphere, each once, in the order the search finds them.
  static std::vector<Collider*> OverlapSphere(
      Vector3 position, float radius, int layerMask = AllLayers,
      QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
  // Whether any collider touches or lies inside the sphere.
  static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
