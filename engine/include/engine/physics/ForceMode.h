#pragma once

namespace engine {

// How Rigidbody::AddForce and AddTorque read their vector: a force (or torque) applied over the
// next physics step, the same scaled by the mass (an acceleration), a change of momentum (an
// impulse), or a change of velocity. Everything added takes effect in the next physics step.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

}  // namespace engine
