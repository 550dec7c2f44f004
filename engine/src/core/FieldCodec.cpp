/*
 * Converts between JSON values and typed fields, checking type and range on the way in. Readers
 * report bad input through LoadContext::Fail, which throws, so the lines after a check can rely on
 * it. References to other objects may be assigned later, once the whole file has been read.
 */
#include "engine/core/FieldCodec.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace detail {

double ReadNumber(const Json& j, LoadContext& ctx) {
  if (!j.is_number()) ctx.Fail("expected a number");
  const double d = j.get<double>();
  if (!std::isfinite(d)) ctx.Fail("expected a finite number");
  return d;
}

long long ReadInteger(const Json& j, long long min, long long max, LoadContext& ctx) {
  // The JSON library keeps non-negative literals as unsigned, so this is the usual path for them.
  // Just the upper bound is tested, which holds as long as min is not above zero.
  if (j.is_number_unsigned()) {
    const auto u = j.get<unsigned long long>();
    if (u > static_cast<unsigned long long>(max)) ctx.Fail("expected an integer in range");
    return static_cast<long long>(u);
  }
  if (j.is_number_integer()) {
    const auto n = j.get<long long>();
    if (n < min || n > max) ctx.Fail("expected an integer in range");
    return n;
  }
  // A number written with a fraction or exponent is accepted if it is whole: 3.0 reads as 3, while
  // 3.5 fails.
  const double d = ReadNumber(j, ctx);
  // max + 1 is a power of two, so the bound is exact even where max itself is not.
  if (d != std::floor(d) || d < static_cast<double>(min) || d >= static_cast<double>(max) + 1.0) {
    ctx.Fail("expected an integer in range");
  }
  return static_cast<long long>(d);
}

unsigned long long ReadUnsigned(const Json& j, unsigned long long max, LoadContext& ctx) {
  if (j.is_number_unsigned()) {
    const auto u = j.get<unsigned long long>();
    if (u > max) ctx.Fail("expected an integer in range");
    return u;
  }
  // Unsigned values have returned above, so what the parser leaves here is a negative integer.
  if (j.is_number_integer()) ctx.Fail("expected an integer in range");
  const double d = ReadNumber(j, ctx);
  if (d != std::floor(d) || d < 0.0 || d >= static_cast<double>(max) + 1.0) ctx.Fail("expected an integer in range");
  return static_cast<unsigned long long>(d);
}

float ReadFloat(const Json& j, LoadContext& ctx) {
  const double d = ReadNumber(j, ctx);
  // Checked before the cast, because converting a double beyond float's range is undefined.
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) ctx.Fail("out of range for a float");
  return static_cast<float>(d);
}

std::vector<float> ReadFloats(const Json& j, std::size_t count, LoadContext& ctx) {
  if (!j.is_array() || j.size() != count) ctx.Fail("expected an array of " + std::to_string(count) + " numbers");
  std::vector<float> out;
  out.reserve(count);
  for (const Json& v : j) out.push_back(ReadFloat(v, ctx));
  return out;
}

bool IsNull(const Json& j) { return j.is_null(); }

bool IsString(const Json& j) { return j.is_string(); }

std::string ReadString(const Json& j, LoadContext& ctx) {
  if (!j.is_string()) ctx.Fail("expected a string");
  return j.get<std::string>();
}

std::size_t ArraySize(const Json& j, LoadContext& ctx) {
  if (!j.is_array()) ctx.Fail("expected an array");
  return j.size();
}

// The index must be below ArraySize; the library does not check it on a const array.
const Json& Element(const Json& array, std::size_t index) { return array[index]; }

void ReadMembers(const Json& j, LoadContext& ctx, const std::function<void(const std::string&, const Json&)>& read) {
  if (!j.is_object()) ctx.Fail("expected an object");
  for (auto it = j.begin(); it != j.end(); ++it) read(it.key(), it.value());
}

std::shared_ptr<Asset> ReadAsset(const Json& j, LoadContext& ctx, bool (*fits)(const Asset&)) {
  if (j.is_null()) return nullptr;
  // The key is tested before it is read, since operator[] on a const object requires the key to
  // exist.
  if (!j.is_object() || !j.contains("asset") || !j["asset"].is_string()) ctx.Fail("expected {\"asset\": path}");
  const std::string path = j["asset"].get<std::string>();
  std::shared_ptr<Asset> asset = ctx.LoadAsset(path);
  // The cast to the field's asset type is left to the caller; fits tells whether the loaded asset
  // suits it.
  if (asset == nullptr || !fits(*asset)) ctx.Fail("asset '" + path + "' has the wrong type");
  return asset;
}

// Null is not an object and fails here, so a caller that allows empty references must test IsNull
// first.
void ReadObjectRef(const Json& j, LoadContext& ctx, std::function<void(Object&)> assign) {
  if (!j.is_object() || j.size() != 1) ctx.Fail("expected {\"ref\": id} or {\"template\": path}");
  if (j.contains("ref")) {
    if (!j["ref"].is_number_integer()) ctx.Fail("a reference id is an integer");
    // The target may come later in the file, so the assignment waits for
    // LoadContext::ResolveDeferred.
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
    // If the object is gone by now, assign is not called and the field keeps the value it had.
    if (Object* object = Object::Find({r[0].get<std::uint32_t>(), r[1].get<std::uint32_t>()})) assign(*object);
  } else {
    ctx.Fail("expected {\"ref\": id} or {\"template\": path}");
  }
}

void WriteObjectRef(Json& out, const Object* object, const SaveContext& ctx) {
  if (object == nullptr) {
    out = nullptr;
    return;
  }
  // A negative id means the object lies outside what is being saved. An object with local id 7 is
  // written as {"ref": 7}, others as index and generation, the form the runtime branch of
  // ReadObjectRef takes.
  const long long local = ctx.LocalId(*object);
  if (local >= 0) {
    out = Json{{"ref", local}};
    return;
  }
  out = Json{{"runtime", Json::array({object->id().index, object->id().generation})}};
}

void WriteAsset(Json& out, const Asset* asset) { out = asset != nullptr ? Json{{"asset", asset->path()}} : Json(nullptr); }

void WriteNull(Json& out) { out = nullptr; }
void WriteBool(Json& out, bool v) { out = v; }
void WriteInt(Json& out, long long v) { out = v; }
void WriteUnsigned(Json& out, unsigned long long v) { out = v; }
void WriteFloat(Json& out, double v) { out = v; }
void WriteString(Json& out, const std::string& v) { out = v; }

void WriteFloats(Json& out, std::initializer_list<float> values) {
  out = Json::array();
  for (float v : values) out.push_back(v);
}

void WriteArray(Json& out) { out = Json::array(); }
void WriteObject(Json& out) { out = Json::object(); }

// The reference is good until the next append, which may move the elements.
Json& Append(Json& array) {
  array.push_back(nullptr);
  return array.back();
}

// Adds the key with a null value if it is not there yet.
Json& Member(Json& object, const std::string& key) { return object[key]; }

}  // namespace detail

void FieldCodec<bool>::Read(const Json& j, bool& v, LoadContext& ctx) {
  if (!j.is_boolean()) ctx.Fail("expected true or false");
  v = j.get<bool>();
}

void FieldCodec<Quaternion>::Read(const Json& j, Quaternion& v, LoadContext& ctx) {
  // Three numbers are Euler angles, four are the quaternion itself, normalized so that rounded
  // input still gives a rotation. Any other length fails in the read of four below.
  if (j.is_array() && j.size() == 3) {
    auto f = detail::ReadFloats(j, 3, ctx);
    v = Quaternion::Euler(f[0], f[1], f[2]);
    return;
  }
  auto f = detail::ReadFloats(j, 4, ctx);
  v = Quaternion::Normalize({f[0], f[1], f[2], f[3]});
}

void FieldCodec<Color>::Read(const Json& j, Color& v, LoadContext& ctx) {
  if (j.is_array() && j.size() == 3) {
    auto f = detail::ReadFloats(j, 3, ctx);
    // Three numbers leave out alpha, which then is 1.
    v = {f[0], f[1], f[2], 1.0f};
    return;
  }
  auto f = detail::ReadFloats(j, 4, ctx);
  v = {f[0], f[1], f[2], f[3]};
}

}  // namespace engine
