#pragma once
// How each kind of field value reads from and writes to scene JSON. One specialisation per
// value type; containers and described structs compose from these.
//
// Only the JSON library's forward declarations are seen here: codecs reach values through the
// helpers of `detail`, and a Write fills the value it is handed (`out`) instead of returning one,
// so that a component describing its fields never compiles the JSON library.

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

using Json = nlohmann::json;

template <typename T, typename = void>
struct FieldCodec;  // no codec: the field type cannot be described

template <typename Owner>
class FieldList;

namespace detail {
double ReadNumber(const Json& j, LoadContext& ctx);
// A whole number from min to max, or a failure; exact for every 64-bit value.
long long ReadInteger(const Json& j, long long min, long long max, LoadContext& ctx);
unsigned long long ReadUnsigned(const Json& j, unsigned long long max, LoadContext& ctx);
// A number within the float range, or a failure: a float field never becomes infinite.
float ReadFloat(const Json& j, LoadContext& ctx);
std::vector<float> ReadFloats(const Json& j, std::size_t count, LoadContext& ctx);
bool IsNull(const Json& j);
bool IsString(const Json& j);
// The string, or a failure naming what was expected.
std::string ReadString(const Json& j, LoadContext& ctx);
// The element count of an array, or a failure.
std::size_t ArraySize(const Json& j, LoadContext& ctx);
const Json& Element(const Json& array, std::size_t index);
// Calls `read` with each key and value of an object, or fails.
void ReadMembers(const Json& j, LoadContext& ctx, const std::function<void(const std::string&, const Json&)>& read);
// Resolves {"ref"}, {"template"} or {"runtime"} and calls assign with the named object.
void ReadObjectRef(const Json& j, LoadContext& ctx, std::function<void(Object&)> assign);
// The asset of {"asset": path}, null for null; fails unless `fits` accepts it.
std::shared_ptr<Asset> ReadAsset(const Json& j, LoadContext& ctx, bool (*fits)(const Asset&));

void WriteNull(Json& out);
void WriteBool(Json& out, bool v);
void WriteInt(Json& out, long long v);
void WriteUnsigned(Json& out, unsigned long long v);
void WriteFloat(Json& out, double v);
void WriteString(Json& out, const std::string& v);
void WriteFloats(Json& out, std::initializer_list<float> values);
void WriteObjectRef(Json& out, const Object* object, const SaveContext& ctx);
void WriteAsset(Json& out, const Asset* asset);
// Makes `out` an empty array or object; Append and Member add to it and return the new value.
void WriteArray(Json& out);
void WriteObject(Json& out);
Json& Append(Json& array);
Json& Member(Json& object, const std::string& key);
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& v, LoadContext& ctx);
  static void Write(bool v, Json& out, const SaveContext&) { detail::WriteBool(out, v); }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const Json& j, T& v, LoadContext& ctx) {
    if constexpr (std::is_signed_v<T>) {
      v = static_cast<T>(detail::ReadInteger(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), ctx));
    } else {
      v = static_cast<T>(detail::ReadUnsigned(j, std::numeric_limits<T>::max(), ctx));
    }
  }
  static void Write(T v, Json& out, const SaveContext&) {
    if constexpr (std::is_signed_v<T>) {
      detail::WriteInt(out, v);
    } else {
      detail::WriteUnsigned(out, v);
    }
  }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const Json& j, T& v, LoadContext& ctx) {
    if constexpr (std::is_same_v<T, float>) {
      v = detail::ReadFloat(j, ctx);
    } else {
      v = static_cast<T>(detail::ReadNumber(j, ctx));
    }
  }
  static void Write(T v, Json& out, const SaveContext&) { detail::WriteFloat(out, v); }
};

// Enumerations read as their number, or by name where the type offers ParseEnumName.
template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Json& j, E& v, LoadContext& ctx) {
    if constexpr (requires(std::string_view s, E& out) {
                    { ParseEnumName(s, out) } -> std::convertible_to<bool>;
                  }) {
      if (detail::IsString(j)) {
        const std::string name = detail::ReadString(j, ctx);
        if (!ParseEnumName(name, v)) ctx.Fail("unknown enumeration member '" + name + "'");
        return;
      }
    }
    std::underlying_type_t<E> n{};
    FieldCodec<std::underlying_type_t<E>>::Read(j, n, ctx);
    v = static_cast<E>(n);
  }
  static void Write(E v, Json& out, const SaveContext& ctx) {
    FieldCodec<std::underlying_type_t<E>>::Write(static_cast<std::underlying_type_t<E>>(v), out, ctx);
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& v, LoadContext& ctx) { v = detail::ReadString(j, ctx); }
  static void Write(const std::string& v, Json& out, const SaveContext&) { detail::WriteString(out, v); }
};

template <>
struct FieldCodec<Vector2> {
  static void Read(const Json& j, Vector2& v, LoadContext& ctx) {
    auto f = detail::ReadFloats(j, 2, ctx);
    v = {f[0], f[1]};
  }
  static void Write(Vector2 v, Json& out, const SaveContext&) { detail::WriteFloats(out, {v.x, v.y}); }
};

template <>
struct FieldCodec<Vector3> {
  static void Read(const Json& j, Vector3& v, LoadContext& ctx) {
    auto f = detail::ReadFloats(j, 3, ctx);
    v = {f[0], f[1], f[2]};
  }
  static void Write(Vector3 v, Json& out, const SaveContext&) { detail::WriteFloats(out, {v.x, v.y, v.z}); }
};

// Three numbers are Euler degrees; four are a quaternion x, y, z, w.
template <>
struct FieldCodec<Quaternion> {
  static void Read(const Json& j, Quaternion& v, LoadContext& ctx);
  static void Write(Quaternion v, Json& out, const SaveContext&) { detail::WriteFloats(out, {v.x, v.y, v.z, v.w}); }
};

// Three or four numbers from 0 to 1; alpha defaults to 1.
template <>
struct FieldCodec<Color> {
  static void Read(const Json& j, Color& v, LoadContext& ctx);
  static void Write(Color v, Json& out, const SaveContext&) { detail::WriteFloats(out, {v.r, v.g, v.b, v.a}); }
};

template <>
struct FieldCodec<Rect> {
  static void Read(const Json& j, Rect& v, LoadContext& ctx) {
    auto f = detail::ReadFloats(j, 4, ctx);
    v = {f[0], f[1], f[2], f[3]};
  }
  static void Write(Rect v, Json& out, const SaveContext&) { detail::WriteFloats(out, {v.x, v.y, v.width, v.height}); }
};

// A reference to an object or component of the same file ({"ref": id}), a template
// ({"template": "Prefabs/Monster"}), or null. A component reference given an object id takes
// that object's first component of the type.
template <typename T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
    v = nullptr;
    if (detail::IsNull(j)) return;
    detail::ReadObjectRef(j, ctx, [&v, &ctx](Object& target) {
      if (auto* typed = dynamic_cast<T*>(&target)) {
        v = typed;
        return;
      }
      if constexpr (std::is_base_of_v<Component, T>) {
        GameObject* go = dynamic_cast<GameObject*>(&target);
        if (auto* c = dynamic_cast<Component*>(&target)) go = &c->gameObject();
        if (go != nullptr) {
          if (T* found = go->GetComponent<T>()) {
            v = found;
            return;
          }
        }
      } else if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(&target)) {
          v = &c->gameObject();
          return;
        }
      }
      ctx.Fail("reference names an object of the wrong type");
    });
  }
  static void Write(const Ref<T>& v, Json& out, const SaveContext& ctx) { detail::WriteObjectRef(out, v.get(), ctx); }
};

// A loaded asset by path under the resources folder: {"asset": "VorlenSDK/RuntimeAssets"}.
template <typename T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static void Read(const Json& j, std::shared_ptr<T>& v, LoadContext& ctx) {
    v = std::dynamic_pointer_cast<T>(
        detail::ReadAsset(j, ctx, [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }));
  }
  static void Write(const std::shared_ptr<T>& v, Json& out, const SaveContext&) { detail::WriteAsset(out, v.get()); }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
    const std::size_t size = detail::ArraySize(j, ctx);
    // Sized once before reading, so deferred references can hold element addresses.
    v.clear();
    v.resize(size);
    for (std::size_t i = 0; i < size; ++i) FieldCodec<T>::Read(detail::Element(j, i), v[i], ctx);
  }
  static void Write(const std::vector<T>& v, Json& out, const SaveContext& ctx) {
    detail::WriteArray(out);
    for (const T& item : v) FieldCodec<T>::Write(item, detail::Append(out), ctx);
  }
};

template <typename T>
struct FieldCodec<std::optional<T>> {
  static void Read(const Json& j, std::optional<T>& v, LoadContext& ctx) {
    if (detail::IsNull(j)) {
      v.reset();
      return;
    }
    v.emplace();
    FieldCodec<T>::Read(j, *v, ctx);
  }
  static void Write(const std::optional<T>& v, Json& out, const SaveContext& ctx) {
    if (v) {
      FieldCodec<T>::Write(*v, out, ctx);
    } else {
      detail::WriteNull(out);
    }
  }
};

// Plain structs that describe their fields with `static void Fields(engine::FieldList<S>&)`.
template <typename S>
concept DescribedStruct = requires(FieldList<S>& list) { S::Fields(list); };

}  // namespace engine
