#pragma once
// An asset field holding a list of asset references in which every entry must be set: the
// engine's reader refuses a list with an empty entry and names its index, so that readers can
// walk the list without checking.
//
// JSON: [{"asset": "VorlenSDK/Profiles/Android"}, ...]

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace brenwick5::VorlenGames::CoreModules {

template <typename T>
struct RequiredAssetList {
  std::vector<std::shared_ptr<T>> items;
};

}  // namespace brenwick5::VorlenGames::CoreModules

template <typename T>
struct engine::FieldCodec<brenwick5::VorlenGames::CoreModules::RequiredAssetList<T>> {
  using List = brenwick5::VorlenGames::CoreModules::RequiredAssetList<T>;

  static void Read(const Json& j, List& v, LoadContext& ctx) {
    FieldCodec<std::vector<std::shared_ptr<T>>>::Read(j, v.items, ctx);
    for (std::size_t i = 0; i < v.items.size(); ++i) {
      if (!v.items[i]) ctx.Fail("entry " + std::to_string(i) + " is empty; every entry must name an asset");
    }
  }
  static void Write(const List& v, Json& out, const SaveContext& ctx) {
    FieldCodec<std::vector<std::shared_ptr<T>>>::Write(v.items, out, ctx);
  }
};
