/*
 * Turns scene JSON into game objects and a tree of game objects back into JSON. Load works in
 * passes: it creates every object and component while noting parent ids, then checks and links the
 * parents, and resolves references last. LoadFile, ReadJsonFile and ParseJson supply the document
 * from a path or text. Save gives a tree fresh ids and writes it in the layout Load accepts, so
 * the two together make a copy. A failure throws, and the objects built so far are freed with the
 * vector that owns them.
 */
#include "engine/core/SceneLoader.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/SceneLoadError.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

// Load refuses any key not listed here, so a new key written by Save must be added to these lists
// as well.
constexpr const char* kObjectKeys[] = {"id", "name", "tag", "layer", "active", "parent",
                                       "position", "rotation", "scale", "components"};
constexpr const char* kComponentKeys[] = {"id", "type", "enabled", "fields"};

template <std::size_t N>
void RefuseUnknownKeys(const Json& j, const char* const (&known)[N], LoadContext& ctx) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool found = false;
    for (const char* k : known) found = found || it.key() == k;
    if (!found) ctx.Fail("unknown key '" + it.key() + "'");
  }
}

// Names an object by what it says of itself; an id that is not an integer is never printed,
// since it may be any value at all.
std::string Label(const Json& object, std::size_t index) {
  // Gives "object 'Door' (id 7)" for a named entry, and "object 2 of "objects"" for a third entry
  // with neither name nor id, as the index counts from zero.
  std::string label = "object";
  if (object.contains("name") && object["name"].is_string()) {
    label += " '" + object["name"].get<std::string>() + "'";
  } else {
    label += " " + std::to_string(index) + " of \"objects\"";
  }
  if (object.contains("id") && object["id"].is_number_integer()) {
    label += " (id " + std::to_string(object["id"].get<long long>()) + ")";
  }
  return label;
}

long long RequireId(const Json& j, LoadContext& ctx) {
  if (!j.contains("id") || !j["id"].is_number_integer()) ctx.Fail("needs an integer \"id\"");
  return j["id"].get<long long>();
}

// An absent key leaves value untouched, so the caller's initial value is the default. The field
// name is set only around the read, so that an error inside it can name the key.
template <typename T>
void ReadOptional(const Json& j, const char* key, T& value, LoadContext& ctx) {
  if (!j.contains(key)) return;
  ctx.SetField(key);
  FieldCodec<T>::Read(j[key], value, ctx);
  ctx.SetField({});
}

// Checked on the ids before any transform is linked, since parenting itself walks the tree.
void RefuseDeepOrCyclicParents(const std::vector<std::unique_ptr<GameObject>>& objects,
                               const std::unordered_map<const GameObject*, GameObject*>& parentOf, LoadContext& ctx) {
  std::unordered_map<const GameObject*, int> depthOf;  // levels above the object
  std::unordered_set<const GameObject*> onPath;
  std::vector<const GameObject*> path;
  for (const auto& object : objects) {
    path.clear();
    onPath.clear();
    const GameObject* top = object.get();
    // Climbs until it passes a root or meets an object of known depth. Each object is therefore
    // walked only once overall, however many descendants it has.
    while (top != nullptr && !depthOf.contains(top)) {
      // A failed insert means the climb has come back to an object on its own path.
      if (!onPath.insert(top).second) {
        ctx.SetCurrent("object '" + top->name() + "'");
        ctx.Fail("parent links form a cycle");
      }
      path.push_back(top);
      auto up = parentOf.find(top);
      top = up == parentOf.end() ? nullptr : up->second;
    }
    // Starting at C in the chain A, B, C with A as root, the climb ends at null and depth starts
    // at -1; walking back gives A 0, B 1 and C 2. A later child of C stops at C, starts from 2 and
    // gets 3.
    int depth = top == nullptr ? -1 : depthOf[top];
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
      depthOf[*it] = ++depth;
      // Depth counts from 0, so a chain may hold exactly kMaxHierarchyDepth objects and the next
      // one fails.
      if (depth >= SceneLoader::kMaxHierarchyDepth) {
        ctx.SetCurrent("object '" + (*it)->name() + "'");
        ctx.Fail("parent links nest deeper than " + std::to_string(SceneLoader::kMaxHierarchyDepth) + " levels");
      }
    }
  }
}

}  // namespace

std::vector<std::unique_ptr<GameObject>> SceneLoader::Load(const Json& document, const std::string& file) {
  LoadContext ctx(file);
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
    ctx.Fail("expected an object with an \"objects\" array");
  }
  for (auto it = document.begin(); it != document.end(); ++it) {
    if (it.key() != "objects") ctx.Fail("unknown key '" + it.key() + "'");
  }
  std::vector<std::unique_ptr<GameObject>> objects;
  // Parents are kept as ids for now, since an object may name a parent that comes later in the
  // file.
  std::vector<std::pair<GameObject*, long long>> parents;
  std::unordered_map<long long, GameObject*> byId;
  const Json& entries = document["objects"];
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const Json& j = entries[index];
    if (!j.is_object()) ctx.Fail("every entry of \"objects\" is an object");
    const std::string label = Label(j, index);
    ctx.SetCurrent(label);
    RefuseUnknownKeys(j, kObjectKeys, ctx);
    const long long id = RequireId(j, ctx);
    std::string name = "GameObject";
    ReadOptional(j, "name", name, ctx);
    auto object = std::unique_ptr<GameObject>(new GameObject(name));
    // Remains valid after the unique_ptr moves into the vector, because the object itself stays
    // where it is.
    GameObject& go = *object;
    objects.push_back(std::move(object));
    ctx.RegisterId(id, go);
    // Holds game objects only, so a parent id that belongs to a component is reported as dangling.
    byId[id] = &go;

    // Starts from the tag the new object already has, which makes that the default when the key is
    // absent.
    std::string tag = go.tag();
    ReadOptional(j, "tag", tag, ctx);
    go.SetTag(tag);
    int layer = 0;
    ReadOptional(j, "layer", layer, ctx);
    if (layer < 0 || layer > 31) ctx.Fail("a layer is between 0 and 31");
    go.SetLayer(layer);
    bool active = true;
    ReadOptional(j, "active", active, ctx);
    go.activeSelf_ = active;
    Vector3 position, scale = Vector3::one();
    Quaternion rotation;
    ReadOptional(j, "position", position, ctx);
    ReadOptional(j, "rotation", rotation, ctx);
    ReadOptional(j, "scale", scale, ctx);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalRotation(rotation);
    go.transform().SetLocalScale(scale);
    if (j.contains("parent") && !j["parent"].is_null()) {
      if (!j["parent"].is_number_integer()) ctx.Fail("\"parent\" is an object id");
      parents.emplace_back(&go, j["parent"].get<long long>());
    }

    // Skips nothing but the components, which are the last part of an entry to be handled.
    if (!j.contains("components")) continue;
    if (!j["components"].is_array()) ctx.Fail("\"components\" is an array");
    for (const Json& c : j["components"]) {
      if (!c.is_object()) ctx.Fail("every component is an object");
      RefuseUnknownKeys(c, kComponentKeys, ctx);
      if (!c.contains("type") || !c["type"].is_string()) ctx.Fail("a component needs a \"type\"");
      const std::string typeName = c["type"].get<std::string>();
      const TypeInfo* type = TypeRegistry::Global().Find(typeName);
      if (type == nullptr || type->kind() != TypeInfo::Kind::Component) ctx.Fail("unknown component type '" + typeName + "'");
      Component& component = go.AddComponent(*type);
      // Unlike an object, a component may go without an id; it needs one only if something refers
      // to it.
      if (c.contains("id")) ctx.RegisterId(RequireId(c, ctx), component);
      if (c.contains("enabled")) {
        bool enabled = true;
        ReadOptional(c, "enabled", enabled, ctx);
        // The value is read for any component, so a malformed one still fails, but it takes effect
        // only on a Behaviour.
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviour->SetEnabled(enabled);
      }
      if (c.contains("fields")) {
        // Errors in the fields name the component too; the label goes back to the object alone
        // afterwards.
        ctx.SetCurrent(label + ", component " + typeName);
        type->fields().ReadAll(component, c["fields"], ctx);
        ctx.SetCurrent(label);
      }
    }
  }
  std::unordered_map<const GameObject*, GameObject*> parentOf;
  for (auto [child, parentId] : parents) {
    ctx.SetCurrent("object '" + child->name() + "'");
    auto it = byId.find(parentId);
    // Runs after every entry has been created, so an id not found here does not exist anywhere in
    // the file.
    if (it == byId.end()) ctx.Fail("dangling parent id " + std::to_string(parentId));
    parentOf[child] = it->second;
  }
  RefuseDeepOrCyclicParents(objects, parentOf, ctx);
  for (const auto& entry : parents) entry.first->transform().SetParent(&parentOf[entry.first]->transform(), false);
  // Has to come last: by now all ids are registered, so a field may refer to an object or
  // component further down the file.
  ctx.ResolveDeferred();
  return objects;
}

std::vector<std::unique_ptr<GameObject>> SceneLoader::LoadFile(const std::filesystem::path& path,
                                                               const std::string& label) {
  return Load(ReadJsonFile(path, label), label);
}

Json SceneLoader::ReadJsonFile(const std::filesystem::path& path, const std::string& label) {
  // Binary mode keeps the bytes as stored, with no line ending translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SceneLoadError(label + ": cannot open " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  return ParseJson(text.str(), label);
}

Json SceneLoader::ParseJson(std::string_view text, const std::string& label) {
  // Checked on the raw text, so input nested too deeply never reaches the parser.
  if (JsonNesting::Exceeds(text)) {
    throw SceneLoadError(label + ": nested deeper than " + std::to_string(JsonNesting::kMaxDepth) + " levels");
  }
  // The final false makes the parser return a discarded value on bad input instead of throwing its
  // own exception, so the failure can be reported as a SceneLoadError with the label.
  Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) throw SceneLoadError(label + ": not valid JSON");
  return document;
}

namespace {

// The tree in depth-first order, without recursing: a hierarchy built in code has no depth limit.
void Collect(const GameObject& root, std::vector<const GameObject*>& out) {
  std::vector<const GameObject*> pending{&root};
  while (!pending.empty()) {
    const GameObject* object = pending.back();
    pending.pop_back();
    out.push_back(object);
    const auto& children = object->transform().children();
    // Pushed in reverse so that the first child is popped first: a root with children A and B
    // gives the root, A, everything below A, then B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(&(*it)->gameObject());
  }
}

}  // namespace

Json SceneLoader::Save(const GameObject& root) {
  std::vector<const GameObject*> tree;
  Collect(root, tree);
  SaveContext ctx;
  // Everything is numbered before anything is written, so a field can refer to an object later in
  // the tree. A root with two components takes 1, its components 2 and 3, and the next object 4.
  long long next = 1;
  for (const GameObject* object : tree) {
    ctx.AddLocal(*object, next++);
    for (const auto& c : object->components()) ctx.AddLocal(*c, next++);
  }
  Json objects = Json::array();
  for (const GameObject* object : tree) {
    const Transform& t = object->transform();
    Json o{{"id", ctx.LocalId(*object)},
           {"name", object->name()},
           {"tag", object->tag()},
           {"layer", object->layer()},
           {"active", object->activeSelf()}};
    FieldCodec<Vector3>::Write(t.localPosition(), o["position"], ctx);
    FieldCodec<Quaternion>::Write(t.localRotation(), o["rotation"], ctx);
    FieldCodec<Vector3>::Write(t.localScale(), o["scale"], ctx);
    // The root is written without a parent even if it has one, as that parent lies outside the
    // saved tree. Other parents are inside it and already have ids.
    if (object != &root) o["parent"] = ctx.LocalId(t.parent()->gameObject());
    Json components = Json::array();
    for (const auto& c : object->components()) {
      // The transform is already covered by the position, rotation and scale above, and a
      // component waiting to be destroyed is not carried into the copy.
      if (c.get() == &t || c->destroyPending()) continue;
      const TypeInfo* type = c->typeInfo();
      // Without a registered type there is no name to store and no field list to write, so the
      // save stops rather than dropping the component.
      if (type == nullptr) {
        throw std::logic_error("Instantiate: component " + c->typeName() + " on '" + object->name() +
                               "' is not registered and cannot be copied");
      }
      Json entry{{"id", ctx.LocalId(*c)}, {"type", type->name()}};
      type->fields().WriteAll(*c, entry["fields"], ctx);
      // Only behaviours have this flag; for other components the key is left out, which Load
      // accepts.
      if (auto* behaviour = dynamic_cast<const Behaviour*>(c.get())) entry["enabled"] = behaviour->enabled();
      components.push_back(std::move(entry));
    }
    o["components"] = std::move(components);
    objects.push_back(std::move(o));
  }
  return Json{{"objects", std::move(objects)}};
}

}  // namespace engine
