#pragma once
// One named save container: values by key, kept in memory and written to storage as a whole.
//
// A setter returns true exactly when the value changed and `important` is set, which is exactly
// when it wrote the container at once; a change without the flag waits for the next write.
// Getters answer defaultValue for an absent key.
//
// Objects are stored as their JSON text (an enumeration as its number, a record as an object of
// its fields). GetObject and SetObject convert through nlohmann::json, so TSerializable needs
// to_json/from_json and a caller includes <nlohmann/json.hpp>; the container itself only sees
// the text, through ReadObjectText and WriteObjectText.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

namespace brenwick5::VorlenGames::Interfaces {

class IPrefsContainer {
 public:
  // Called with the stored JSON text of a present key; a text that does not fit the type throws.
  using ObjectDecoder = std::function<void(const std::string& jsonText)>;

  virtual ~IPrefsContainer() = default;

  virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
  virtual bool SetBool(const std::string& key, bool writeValue, bool important) = 0;
  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual bool SetInt(const std::string& key, int writeValue, bool important) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue) = 0;
  virtual bool SetFloat(const std::string& key, float writeValue, bool important) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual bool SetString(const std::string& key, const std::string& writeValue, bool important) = 0;

  // Json is a parameter only so that the JSON library is compiled where these are called.
  template <typename TSerializable, typename Json = nlohmann::json>
  TSerializable GetObject(const std::string& key, TSerializable defaultValue) {
    std::optional<TSerializable> decoded;
    ReadObjectText(key, [&decoded](const std::string& jsonText) {
      decoded = Json::parse(jsonText).template get<TSerializable>();
    });
    return decoded ? std::move(*decoded) : std::move(defaultValue);
  }

  template <typename TSerializable, typename Json = nlohmann::json>
  bool SetObject(const std::string& key, const TSerializable& writeValue, bool important) {
    return WriteObjectText(key, Json(writeValue).dump(), important);
  }

  virtual void Save() = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;

  // The text side of GetObject: decode runs only when the key is present, and a container may
  // catch what it throws (and so leave the default in place).
  virtual void ReadObjectText(const std::string& key, const ObjectDecoder& decode) = 0;
  // The text side of SetObject, with the setters' result.
  virtual bool WriteObjectText(const std::string& key, const std::string& jsonText, bool important) = 0;
};

constexpr std::string_view FullTypeNameOf(std::type_identity<IPrefsContainer>) {
  return "brenwick5.VorlenGames.Interfaces.IPrefsContainer";
}

}  // namespace brenwick5::VorlenGames::Interfaces
