/*
 * Converts JSON into numbers, float arrays, object references, rotations and colours, and writes
 * references back. Each reader checks the shape first and reports a mismatch through the
 * LoadContext; the lines after a check rely on Fail not returning. A reference is an id, a
 * template path or a runtime handle.
 */
#include "engine/scene/FieldCodec.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace detail {

double ReadNumber(const Json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.Fail("expected a number");
  const double d = j.get<double>();
  // JSON text cannot spell NaN or infinity, but a value built in memory can hold them.
  if (!std::isfinite(d)) ctx.Fail("expected a finite number");
  return d;
}

std::vector<float> ReadFloats(const Json& j, std::size_t count, LoadContext& ctx) {
  if (!j.is_array() || j.size() != count) ctx.Fail("expected an array of " + std::to_string(count) + " numbers");
  std::vector<float> out;
  out.reserve(count);
  for (const Json& v : j) out.push_back(static_cast<float>(ReadNumber(v, ctx)));
  return out;
}

void FailUnlessObject(const Json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected an object");
}

void ReadObjectRef(const Json& j, LoadContext& ctx, std::function<void(Object&)> assign) {
  if (!j.is_object() || j.size() != 1) ctx.Fail("expected {\"ref\": id} or {\"template\": path}");
  if (j.contains("ref")) {
    if (!j["ref"].is_number_integer()) ctx.Fail("a reference id is an integer");
    // The setter is handed to the context together with the id, while the other two branches call
    // it here.
    ctx.Defer(j["ref"].get<long long>(), std::move(assign));
  } else if (j.contains("template")) {
    if (!j["template"].is_string()) ctx.Fail("a template path is a string");
    assign(ctx.Template(j["template"].get<std::string>()));
  } else if (j.contains("runtime")) {
    // Only Instantiate writes these: objects outside the copied tree, by handle.
    const Json& r = j["runtime"];
    if (!r.is_array() || r.size() != 2 || !r[0].is_number_unsigned() || !r[1].is_number_unsigned()) {
      ctx.Fail("bad runtime reference");
    }
    // A handle whose object is no longer found is skipped without an error, and the field keeps
    // its value.
    if (Object* object = Object::Find({r[0].get<std::uint32_t>(), r[1].get<std::uint32_t>()})) assign(*object);
  } else {
    ctx.Fail("expected {\"ref\": id} or {\"template\": path}");
  }
}

Json WriteObjectRef(const Object* object, const SaveContext& ctx) {
  if (object == nullptr) return nullptr;
  const long long local = ctx.LocalId(*object);
  // A negative id marks an object that has no local id in this save, so it is written by its
  // handle instead.
  if (local >= 0) return Json{{"ref", local}};
  return Json{{"runtime", Json::array({object->id().index, object->id().generation})}};
}

}  // namespace detail

void FieldCodec<Quaternion>::Read(const Json& j, Quaternion& v, LoadContext& ctx) {
  // Three numbers are Euler angles and four are quaternion components. Any other length falls
  // through to the four-number read and fails there.
  if (j.is_array() && j.size() == 3) {
    auto f = detail::ReadFloats(j, 3, ctx);
    v = Quaternion::Euler(f[0], f[1], f[2]);
    return;
  }
  auto f = detail::ReadFloats(j, 4, ctx);
  // Normalising lets rounded components still give a unit rotation.
  v = Quaternion::Normalize({f[0], f[1], f[2], f[3]});
}

void FieldCodec<Color>::Read(const Json& j, Color& v, LoadContext& ctx) {
  if (j.is_array() && j.size() == 3) {
    auto f = detail::ReadFloats(j, 3, ctx);
    // Alpha defaults to 1, so [1, 0, 0] reads as opaque red.
    v = {f[0], f[1], f[2], 1.0f};
    return;
  }
  auto f = detail::ReadFloats(j, 4, ctx);
  v = {f[0], f[1], f[2], f[3]};
}

}  // namespace engine
