#pragma once
// How each kind of field value reads from and writes to scene JSON. One specialisation per
// value type; containers and described structs compose from these.

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Asset.h"
#include "engine/scene/LoadContext.h"

namespace engine {

using Json = nlohmann::json;

template <typename T, typename = void>
struct FieldCodec;  // no codec: the field type cannot be described

template <typename Owner>
class FieldList;

namespace detail {
double ReadNumber(const Json& j, LoadContext& ctx);
std::vector<float> ReadFloats(const Json& j, std::size_t count, LoadContext& ctx);
Json WriteObjectRef(const Object* object, const SaveContext& ctx);
// Resolves {"ref"}, {"template"} or {"runtime"} and calls assign with the named object.
void ReadObjectRef(const Json& j, LoadContext& ctx, std::function<void(Object&)> assign);
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& v, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false");
    v = j.get<bool>();
  }
  static Json Write(bool v, const SaveContext&) { return v; }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const Json& j, T& v, LoadContext& ctx) {
    const double d = detail::ReadNumber(j, ctx);
    if (d != std::floor(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
        d > static_cast<double>(std::numeric_limits<T>::max())) {
      ctx.Fail("expected an integer in range");
    }
    v = static_cast<T>(d);
  }
  static Json Write(T v, const SaveContext&) { return v; }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const Json& j, T& v, LoadContext& ctx) { v = static_cast<T>(detail::ReadNumber(j, ctx)); }
  static Json Write(T v, const SaveContext&) { return v; }
};

// Enumerations read as their number, or by name where the type offers ParseEnumName.
template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Json& j, E& v, LoadContext& ctx) {
    if constexpr (requires(std::string_view s, E& out) {
                    { ParseEnumName(s, out) } -> std::convertible_to<bool>;
                  }) {
      if (j.is_string()) {
        if (!ParseEnumName(j.get<std::string>(), v)) ctx.Fail("unknown enumeration member '" + j.get<std::string>() + "'");
        return;
      }
    }
    std::underlying_type_t<E> n{};
    FieldCodec<std::underlying_type_t<E>>::Read(j, n, ctx);
    v = static_cast<E>(n);
  }
  static Json Write(E v, const SaveContext&) { return static_cast<std::underlying_type_t<E>>(v); }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& v, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string");
    v = j.get<std::string>();
  }
  static Json Write(const std::string& v, const SaveContext&) { return v; }
};

template <>
struct FieldCodec<Vector2> {
  static void Read(const Json& j, Vector2& v, LoadContext& ctx) {
    auto f = detail::ReadFloats(j, 2, ctx);
    v = {f[0], f[1]};
  }
  static Json Write(Vector2 v, const SaveContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vector3> {
  static void Read(const Json& j, Vector3& v, LoadContext& ctx) {
    auto f = detail::ReadFloats(j, 3, ctx);
    v = {f[0], f[1], f[2]};
  }
  static Json Write(Vector3 v, const SaveContext&) { return Json::array({v.x, v.y, v.z}); }
};

// Three numbers are Euler degrees; four are a quaternion x, y, z, w.
template <>
struct FieldCodec<Quaternion> {
  static void Read(const Json& j, Quaternion& v, LoadContext& ctx);
  static Json Write(Quaternion v, const SaveContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};

// Three or four numbers from 0 to 1; alpha defaults to 1.
template <>
struct FieldCodec<Color> {
  static void Read(const Json& j, Color& v, LoadContext& ctx);
  static Json Write(Color v, const SaveContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <>
struct FieldCodec<Rect> {
  static void Read(const Json& j, Rect& v, LoadContext& ctx) {
    auto f = detail::ReadFloats(j, 4, ctx);
    v = {f[0], f[1], f[2], f[3]};
  }
  static Json Write(Rect v, const SaveContext&) { return Json::array({v.x, v.y, v.width, v.height}); }
};

// A reference to an object or component of the same file ({"ref": id}), a template
// ({"template": "Prefabs/Monster"}), or null. A component reference given an object id takes
// that object's first component of the type.
template <typename T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
    v = nullptr;
    if (j.is_null()) return;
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
  static Json Write(const Ref<T>& v, const SaveContext& ctx) { return detail::WriteObjectRef(v.get(), ctx); }
};

// A loaded asset by path under the resources folder: {"asset": "VorlenSDK/RuntimeAssets"}.
template <typename T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
  static void Read(const Json& j, std::shared_ptr<T>& v, LoadContext& ctx) {
    v = nullptr;
    if (j.is_null()) return;
    if (!j.is_object() || !j.contains("asset") || !j["asset"].is_string()) ctx.Fail("expected {\"asset\": path}");
    auto asset = ctx.LoadAsset(j["asset"].get<std::string>());
    v = std::dynamic_pointer_cast<T>(asset);
    if (!v) ctx.Fail("asset '" + j["asset"].get<std::string>() + "' has the wrong type");
  }
  static Json Write(const std::shared_ptr<T>& v, const SaveContext&) {
    return v ? Json{{"asset", v->path()}} : Json(nullptr);
  }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected an array");
    // Sized once before reading, so deferred references can hold element addresses.
    v.clear();
    v.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], v[i], ctx);
  }
  static Json Write(const std::vector<T>& v, const SaveContext& ctx) {
    Json out = Json::array();
    for (const T& item : v) out.push_back(FieldCodec<T>::Write(item, ctx));
    return out;
  }
};

template <typename T>
struct FieldCodec<std::optional<T>> {
  static void Read(const Json& j, std::optional<T>& v, LoadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    v.emplace();
    FieldCodec<T>::Read(j, *v, ctx);
  }
  static Json Write(const std::optional<T>& v, const SaveContext& ctx) {
    return v ? FieldCodec<T>::Write(*v, ctx) : Json(nullptr);
  }
};

// Plain structs that describe their fields with `static void Fields(engine::FieldList<S>&)`.
template <typename S>
concept DescribedStruct = requires(FieldList<S>& list) { S::Fields(list); };

}  // namespace engine
