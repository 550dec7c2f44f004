// Every request reaches the provider of its part with its arguments and callbacks.
#include "Runtime/Modules/Common/Remote/RemoteFacade.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "Runtime/Support/Exceptions.h"

namespace {

namespace I = brenwick5::VorlenGames::Interfaces;
using brenwick5::VorlenGames::CommonModules::RemoteFacade;
using Callback = std::function<void()>;
using testing::ElementsAre;

// Serves every part, notes each request, and answers it through onError.
class RecordingRemote final : public I::IRemote {
 public:
  // The success callback is left unnamed because it is never called. The request is answered
  // through onError alone, which is enough to show that the callback travelled along.
  void ResolveBundle(const std::string& tag, const std::string& link,
                     std::function<void(std::shared_ptr<engine::AssetBundle>)>, Callback onError) override {
    Note("ResolveBundle " + tag + " " + link, onError);
  }
  void ReleaseBundle(const std::string& tag, bool unloadAllObjects) override {
    // The suffix records the flag, so a facade that dropped or inverted it would change the noted
    // text.
    Note("ReleaseBundle " + tag + (unloadAllObjects ? " all" : " kept"), nullptr);
  }
  // The typed request arrives here with its template argument turned into a type index. Noting
  // "int" or "other" shows whether the right type came through.
  void ResolveAddressableAsset(const std::string& path, std::type_index type, AssetCallback,
                               Callback onError) override {
    Note("ResolveAddressable " + path + (type == typeid(int) ? " int" : " other"), onError);
  }
  void ReleaseAddressable(const std::string& path) override { Note("ReleaseAddressable " + path, nullptr); }
  void ResolveStreamingAudioClip(const std::string& path, std::function<void(std::shared_ptr<engine::AudioClip>)>,
                                 Callback onError) override {
    Note("AudioClip " + path, onError);
  }
  void ResolveStreamingText(const std::string& path, std::function<void(std::vector<std::string>)>,
                            Callback onError) override {
    Note("Text " + path, onError);
  }
  void ResolveStreamingTexture2D(const std::string& path, std::function<void(std::shared_ptr<engine::Texture2D>)>,
                                 Callback onError) override {
    Note("Texture2D " + path, onError);
  }
  void ResolveStreamingSprite(const std::string& path, std::function<void(std::shared_ptr<engine::Sprite>)>,
                              Callback onError) override {
    Note("Sprite " + path, onError);
  }
  // The facade's typed JSON request arrives here as a request for text, so the part never sees the
  // requested type.
  void ResolveStreamingJSONText(const std::string& path, std::function<void(const std::string&)>,
                                Callback onError) override {
    Note("JSON " + path, onError);
  }

  std::vector<std::string> calls;

 private:
  // Notes the call before answering, and answers before returning, so a test can check the counts
  // without waiting. Releases pass a null callback, and calling an empty std::function would
  // throw, hence the check.
  void Note(std::string call, const Callback& onError) {
    calls.push_back(std::move(call));
    if (onError) onError();
  }
};

// Three separate recorders make a misrouted request visible as an extra entry in one list and a
// gap in another. The constructor takes bundles, streaming and addressables in that order, and
// since they share one type here, the compiler would not notice a swap.
TEST(RemoteFacade, ForwardsEachRequestToItsPart) {
  auto bundles = std::make_shared<RecordingRemote>();
  auto streaming = std::make_shared<RecordingRemote>();
  auto addressables = std::make_shared<RecordingRemote>();
  RemoteFacade remote(bundles, streaming, addressables);
  int errors = 0;
  // One counter serves the resolve requests, whichever part they reach.
  const Callback onError = [&] { ++errors; };

  // The success callbacks can be null throughout because the recorder drops them.
  remote.ResolveBundle("sounds", "https://cdn/sounds", nullptr, onError);
  remote.ReleaseBundle("sounds", true);
  remote.ResolveAddressable<int>("Audio/theme", nullptr, onError);
  remote.ReleaseAddressable("Audio/theme");
  remote.ResolveStreamingAudioClip("theme.ogg", nullptr, onError);
  remote.ResolveStreamingText("a.txt", nullptr, onError);
  remote.ResolveStreamingTexture2D("a.png", nullptr, onError);
  remote.ResolveStreamingSprite("b.png", nullptr, onError);
  remote.ResolveStreamingJSON<int>("a.json", nullptr, onError);

  // ElementsAre compares the order and the number of entries too, so a request forwarded twice
  // fails as well.
  EXPECT_THAT(bundles->calls, ElementsAre("ResolveBundle sounds https://cdn/sounds", "ReleaseBundle sounds all"));
  EXPECT_THAT(addressables->calls, ElementsAre("ResolveAddressable Audio/theme int", "ReleaseAddressable Audio/theme"));
  EXPECT_THAT(streaming->calls,
              ElementsAre("AudioClip theme.ogg", "Text a.txt", "Texture2D a.png", "Sprite b.png", "JSON a.json"));
  // One bundle, one addressable and five streaming requests give 7 errors. The two releases carry
  // no callback and add nothing.
  EXPECT_EQ(errors, 7);
}

// One argument is null at a time while the others are valid, so each throw can only come from the
// position under test.
TEST(RemoteFacade, NeedsEveryPart) {
  auto part = std::make_shared<RecordingRemote>();
  EXPECT_THROW(RemoteFacade(nullptr, part, part), brenwick5::VorlenGames::Support::ArgumentNullException);
  EXPECT_THROW(RemoteFacade(part, nullptr, part), brenwick5::VorlenGames::Support::ArgumentNullException);
  EXPECT_THROW(RemoteFacade(part, part, nullptr), brenwick5::VorlenGames::Support::ArgumentNullException);
}

}  // namespace
