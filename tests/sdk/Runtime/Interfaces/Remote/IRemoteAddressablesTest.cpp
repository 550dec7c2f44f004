/*
 * Checks the typed ResolveAddressable wrapper over a loader that deals in untyped assets. The
 * wrapper passes on the requested type and turns the untyped asset back into the caller's type
 * before calling back.
 */
#include "Runtime/Interfaces/Remote/IRemoteAddressables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>

namespace {

namespace I = brenwick5::VorlenGames::Interfaces;

struct Clip {
  std::string name;
};

// Answers at once with the asset it holds, and records which type was asked for.
class ImmediateLoader final : public I::IRemoteAddressables {
 public:
  void ReleaseAddressable(const std::string&) override {}
  // Calls at most one callback, chosen by whether an asset is set, and does so before returning,
  // so the tests need no waiting.
  void ResolveAddressableAsset(const std::string&, std::type_index assetType, AssetCallback onSuccess,
                               std::function<void()> onError) override {
    askedFor = assetType;
    if (asset && onSuccess) onSuccess(asset);
    if (!asset && onError) onError();
  }

  std::shared_ptr<void> asset;
  // std::type_index has no default constructor; void marks that nothing has been asked for yet.
  std::type_index askedFor = typeid(void);
};

TEST(ResolveAddressable, HandsTheAssetToTheTypedCallbackAndTellsTheLoaderTheType) {
  ImmediateLoader loader;
  const auto clip = std::make_shared<Clip>(Clip{"theme"});
  loader.asset = clip;
  std::shared_ptr<Clip> received;
  loader.ResolveAddressable<Clip>(
      "Audio/theme", [&](std::shared_ptr<Clip> asset) { received = asset; }, nullptr);
  EXPECT_EQ(received, clip);
  EXPECT_EQ(loader.askedFor, std::type_index(typeid(Clip)));
}

TEST(ResolveAddressable, PassesNoSuccessCallbackWhenTheCallerGaveNone) {
  ImmediateLoader loader;
  loader.asset = std::make_shared<Clip>();
  // An adapter wrapped around the empty callback would look callable to the loader and then throw
  // std::bad_function_call when run.
  EXPECT_NO_THROW(loader.ResolveAddressable<Clip>("Audio/theme", nullptr, nullptr));
  bool failed = false;
  loader.asset = nullptr;
  loader.ResolveAddressable<Clip>("Audio/missing", nullptr, [&] { failed = true; });
  EXPECT_TRUE(failed);
}

}  // namespace
