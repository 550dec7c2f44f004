/*
 * Builds and applies 4x4 transforms stored column by column, with the translation in m[12] to
 * m[14]. Vectors are columns, so in a product the right-hand matrix acts first. LookAtView and
 * Perspective share a left-handed view space that looks along +z.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

// The columns are the rotated axes times their scale, so a point is scaled, then rotated, then
// moved.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  const Vector3 right = rotation * Vector3::right() * scale.x;
  const Vector3 up = rotation * Vector3::up() * scale.y;
  const Vector3 forward = rotation * Vector3::forward() * scale.z;
  Matrix4x4 r;
  r.m[0] = right.x, r.m[1] = right.y, r.m[2] = right.z, r.m[3] = 0;
  r.m[4] = up.x, r.m[5] = up.y, r.m[6] = up.z, r.m[7] = 0;
  r.m[8] = forward.x, r.m[9] = forward.y, r.m[10] = forward.z, r.m[11] = 0;
  r.m[12] = position.x, r.m[13] = position.y, r.m[14] = position.z, r.m[15] = 1;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad / 2.0f);
  Matrix4x4 r;
  for (float& v : r.m) v = 0.0f;
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  // View space looks along +z (left-handed), so depth grows with +z.
  r.at(2, 2) = (zFar + zNear) / (zFar - zNear);
  // After the divide by w, depth runs from -1 at zNear to 1 at zFar. With near 1 and far 3 the two
  // entries are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, and z = 3 gives (6 - 3) / 3 = 1.
  r.at(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
  // Copies view-space z into w, so the later divide makes distant things smaller.
  r.at(3, 2) = 1.0f;
  return r;
}

// The inverse of a camera placed at eye and turned by rotation: the translation inverse * -eye
// takes eye itself to the origin.
Matrix4x4 Matrix4x4::LookAtView(Vector3 eye, Quaternion rotation) {
  const Quaternion inverse = Quaternion::Inverse(rotation);
  const Vector3 t = inverse * (-eye);
  Matrix4x4 r = TRS(Vector3::zero(), inverse, Vector3::one());
  r.m[12] = t.x, r.m[13] = t.y, r.m[14] = t.z;
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, c);
      r.at(row, c) = sum;
    }
  }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  const Vector3 v{at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
                  at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
                  at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
  // A w of 0 returns the undivided point instead of dividing by zero.
  return w != 0.0f && w != 1.0f ? v / w : v;
}

// Leaves out the fourth column, so translation does not affect directions.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

}  // namespace engine
