#pragma once
// Reads the scene and template format into objects that are not yet live, and writes an object
// tree back into it (Instantiate copies through this format).
//
// {"objects": [{"id": 1, "name": "Player", "tag": "Player", "layer": 0, "active": true,
//               "parent": null, "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//               "components": [{"id": 2, "type": "PlayerHP", "enabled": true, "fields": {"maxHP": 100}}]}]}
//
// Only "id" is required. A failed load throws SceneLoadError and leaves nothing behind.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;

class SceneLoader {
 public:
  // Objects in file order; none of them has run a lifecycle step.
  static std::vector<std::unique_ptr<GameObject>> Load(const nlohmann::json& document, const std::string& file);
  static std::vector<std::unique_ptr<GameObject>> LoadFile(const std::filesystem::path& path, const std::string& label);
  static nlohmann::json Save(const GameObject& root);
  // Parses project data; text that is not JSON, or nests arrays and objects deeper than
  // JsonNesting::kMaxDepth, is a SceneLoadError naming `label`.
  static nlohmann::json ReadJsonFile(const std::filesystem::path& path, const std::string& label);
  static nlohmann::json ParseJson(std::string_view text, const std::string& label);

  // Keeps every walk up or down a loaded hierarchy (parenting, copying) off the stack's end; real
  // data stays far below it.
  static constexpr int kMaxHierarchyDepth = 512;
};

}  // namespace engine
