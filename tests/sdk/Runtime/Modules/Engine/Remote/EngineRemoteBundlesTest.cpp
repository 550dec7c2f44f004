// Bundle tags through their states against a local HTTP server: loading, kept, released, and
// forgotten again after a failed load.
#include "Runtime/Modules/Engine/Remote/EngineRemoteBundles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Remote/RemoteTestWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "support/LocalHttpServer.h"
#include "support/TemporaryFolder.h"
#include "support/TestBundles.h"

namespace {

using brenwick5::VorlenGames::EngineModules::EngineRemoteBundles;
using engine::AssetBundle;
using Lines = std::vector<std::string>;

// What one request was answered with.
struct Answers {
  // A list and a counter rather than flags, so that a request answered twice would be noticed.
  std::vector<std::shared_ptr<AssetBundle>> successes;
  int errors = 0;
  bool answered() const { return !successes.empty() || errors > 0; }
};

// Gives each test its own world, server and bundle module, so tags and log lines do not carry
// over. The server offers one valid bundle and one successful response whose content is no bundle.
class EngineRemoteBundlesTest : public testing::Test {
 protected:
  void SetUp() override {
    server.Serve("/sounds", 200, web_test::TwoClipBundle());
    server.Serve("/not-a-bundle", 200, "hello");
  }

  void Resolve(const std::string& tag, const std::string& link, Answers& answers) {
    // Both callbacks keep a reference to the answers, which must therefore outlive the request.
    bundles.ResolveBundle(
        tag, link, [&answers](std::shared_ptr<AssetBundle> bundle) { answers.successes.push_back(std::move(bundle)); },
        [&answers] { ++answers.errors; });
  }

  // Resolves and runs frames until the request is answered.
  void Load(const std::string& tag, const std::string& link, Answers& answers) {
    Resolve(tag, link, answers);
    // A load finishes over several frames, so the world has to be stepped. Without this, only
    // answers given during the call itself would be seen.
    env.StepUntil([&] { return answers.answered(); });
  }

  remote_test::RemoteTestWorld env;
  web_test::LocalHttpServer server;
  // Built last because it uses the world's aggregator and dispatcher, and so destroyed first.
  EngineRemoteBundles bundles{env.aggregator, env.dispatcher};
};

TEST_F(EngineRemoteBundlesTest, ASecondRequestInTheSameFrameIsRefusedAndOnlyTheFirstIsAnswered) {
  Answers first, second;
  Resolve("sounds", server.Link("/sounds"), first);
  Resolve("sounds", server.Link("/sounds"), second);
  // All three lines are there before any frame has run: the tag is taken as soon as the first
  // request starts.
  EXPECT_EQ(env.Lines(), (Lines{"EngineRemoteBundles: Start resolving bundle sounds.",
                                "EngineRemoteBundles: Loading bundle sounds.",
                                "error EngineRemoteBundles: Bundle sounds is in progress of loading."}));
  env.StepUntil([&] { return first.answered(); });
  // One more frame gives a late second answer the chance to show up. The refused request gets
  // neither callback, so its caller learns of the refusal only from the log.
  env.world.Step(1.0 / 60.0);
  ASSERT_EQ(first.successes.size(), 1u);
  EXPECT_EQ(first.errors, 0);
  EXPECT_FALSE(second.answered());
}

TEST_F(EngineRemoteBundlesTest, ALoadedBundleIsKeptAndHandedOutFromTheBuffer) {
  Answers loaded;
  Load("sounds", server.Link("/sounds"), loaded);
  ASSERT_EQ(loaded.successes.size(), 1u);
  ASSERT_NE(loaded.successes[0], nullptr);
  EXPECT_TRUE(loaded.successes[0]->Contains("Hit"));
  EXPECT_EQ(loaded.errors, 0);
  EXPECT_EQ(env.log.records.back().message, "Bundle sounds loaded successfully.");

  env.log.records.clear();
  Answers again;
  // No frames are run after this call: a kept bundle is handed out before ResolveBundle returns,
  // as the same object and without a web request.
  Resolve("sounds", server.Link("/sounds"), again);
  EXPECT_EQ(env.Lines(), Lines{"EngineRemoteBundles: Return existing bundle sounds from buffer."});
  ASSERT_EQ(again.successes.size(), 1u);
  EXPECT_EQ(again.successes[0], loaded.successes[0]);
  EXPECT_EQ(env.web.activeCount(), 0u);
}

TEST_F(EngineRemoteBundlesTest, LoadsFromAFileLink) {
  test_support::TemporaryFolder folder;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // load starts.
  std::ofstream(folder.path() / "sounds.bundle", std::ios::binary) << web_test::TwoClipBundle();
  Answers loaded;
  // The upper-case scheme is deliberate input: schemes are matched without regard to case.
  Load("local", "FILE://" + (folder.path() / "sounds.bundle").string(), loaded);
  ASSERT_EQ(loaded.successes.size(), 1u);
  EXPECT_TRUE(loaded.successes[0]->Contains("Miss"));
}

// A link that starts with a slash is a path on the test server; others are used as they stand. The
// line is the kind of failure expected in the log.
struct FailedLoad {
  const char* name;
  std::string link;
  std::string line;
};

class EngineRemoteBundlesFails : public EngineRemoteBundlesTest, public testing::WithParamInterface<FailedLoad> {};

TEST_P(EngineRemoteBundlesFails, WithItsKindThenForgetsTheTag) {
  // The server belongs to the fixture and does not exist yet when the parameters are built, so
  // paths become full links only here.
  const std::string link = GetParam().link.starts_with("/") ? server.Link(GetParam().link) : GetParam().link;
  Answers failed;
  Load("tag", link, failed);
  EXPECT_EQ(env.Lines(), (Lines{"EngineRemoteBundles: Start resolving bundle tag.",
                                "EngineRemoteBundles: Loading bundle tag.",
                                "error EngineRemoteBundles: Bundle tag returned " + GetParam().line + "."}));
  EXPECT_EQ(failed.errors, 1);
  EXPECT_TRUE(failed.successes.empty());

  // The tag is free again: nothing to release, and a new request loads anew.
  env.log.records.clear();
  // Releasing a forgotten tag logs an error that there is no such bundle, which tells it apart
  // from one still loading.
  bundles.ReleaseBundle("tag", false);
  EXPECT_EQ(env.Lines(), (Lines{"EngineRemoteBundles: Unload bundle tag.",
                                "error EngineRemoteBundles: There is no bundle tag in buffer."}));
  Answers retried;
  Load("tag", server.Link("/sounds"), retried);
  EXPECT_EQ(retried.successes.size(), 1u);
}

// Each case fails at a different stage: no connection, a path the server does not offer, and a
// successful response whose content cannot be read as a bundle.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EngineRemoteBundlesFails,
    testing::Values(FailedLoad{"ConnectionRefused", web_test::LocalHttpServer::RefusedLink("/sounds"), "connection error"},
                    FailedLoad{"NotFound", "/missing", "protocol error"},
                    FailedLoad{"NotABundle", "/not-a-bundle", "data processing error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineRemoteBundlesTest, AFailureCanAskAgainFromItsErrorCallback) {
  Answers retried;
  // The tag must be free before the error callback runs. Otherwise the request made inside it
  // would be refused as still loading, and the wait below would never see an answer.
  bundles.ResolveBundle("tag", server.Link("/missing"), nullptr,
                        [&] { Resolve("tag", server.Link("/sounds"), retried); });
  env.StepUntil([&] { return retried.answered(); });
  EXPECT_EQ(retried.successes.size(), 1u);
}

struct RefusedLink {
  const char* name;
  std::string link;
};

class EngineRemoteBundlesRefuses : public EngineRemoteBundlesTest, public testing::WithParamInterface<RefusedLink> {};

// The error callback runs during the call, with no frame in between, and the usual start and
// loading lines are absent. This differs from a request refused because its tag is loading, which
// gets no callback.
TEST_P(EngineRemoteBundlesRefuses, ALinkOtherThanHttpHttpsOrFileWithoutARequest) {
  Answers refused;
  Resolve("tag", GetParam().link, refused);
  EXPECT_EQ(env.Lines(), Lines{"error EngineRemoteBundles: Bundle tag has a link that is not http, https or file; "
                               "it is not loaded."});
  EXPECT_EQ(refused.errors, 1);
  EXPECT_EQ(env.web.activeCount(), 0u);
  Answers later;
  // The same tag loads normally afterwards, so a refused link does not leave it marked as loading.
  Load("tag", server.Link("/sounds"), later);
  EXPECT_EQ(later.successes.size(), 1u);
}

// Links are passed on unchanged here, so the leading slash is tested as a plain path. The case
// without slashes shows that starting with http and a colon is not enough.
INSTANTIATE_TEST_SUITE_P(Cases, EngineRemoteBundlesRefuses,
                         testing::Values(RefusedLink{"Ftp", "ftp://127.0.0.1/sounds"},
                                         RefusedLink{"Data", "data:application/octet-stream,ABND"},
                                         RefusedLink{"PlainAbsolutePath", "/etc/hostname"},
                                         RefusedLink{"RelativePath", "bundles/sounds"},
                                         RefusedLink{"SchemeWithoutSlashes", "http:sounds"},
                                         RefusedLink{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineRemoteBundlesTest, ReleaseIsRefusedWhileLoadingAndTheLoadGoesOn) {
  Answers loading;
  Resolve("sounds", server.Link("/sounds"), loading);
  env.log.records.clear();
  // Even with true the release does not cancel the load; the request is still answered with its
  // bundle below.
  bundles.ReleaseBundle("sounds", true);
  EXPECT_EQ(env.Lines(), (Lines{"EngineRemoteBundles: Unload bundle sounds.",
                                "error EngineRemoteBundles: Bundle sounds is in progress of loading."}));
  env.StepUntil([&] { return loading.answered(); });
  EXPECT_EQ(loading.successes.size(), 1u);
}

class EngineRemoteBundlesRelease : public EngineRemoteBundlesTest, public testing::WithParamInterface<bool> {};

TEST_P(EngineRemoteBundlesRelease, UnloadsAKeptBundleAndTheNextRequestLoadsAgain) {
  const bool unloadAllObjects = GetParam();
  Answers loaded;
  Load("sounds", server.Link("/sounds"), loaded);
  ASSERT_EQ(loaded.successes.size(), 1u);
  // Holding the bundle lets its state be checked after the release. It also keeps the old object
  // alive, so the reloaded one cannot get the same address and the last comparison is meaningful.
  const std::shared_ptr<AssetBundle> bundle = loaded.successes[0];
  const engine::Ref<engine::AudioClip> hit = bundle->LoadAsset<engine::AudioClip>("Hit").get();
  env.log.records.clear();
  bundles.ReleaseBundle("sounds", unloadAllObjects);
  EXPECT_EQ(env.Lines(), Lines{"EngineRemoteBundles: Unload bundle sounds."});
  EXPECT_TRUE(bundle->isUnloaded());
  // The flag decides over assets already loaded: with true the clip reference becomes empty, with
  // false the clip outlives its bundle.
  EXPECT_EQ(static_cast<bool>(hit), !unloadAllObjects);

  Answers reloaded;
  Load("sounds", server.Link("/sounds"), reloaded);
  ASSERT_EQ(reloaded.successes.size(), 1u);
  EXPECT_NE(reloaded.successes[0], bundle);
}

INSTANTIATE_TEST_SUITE_P(Objects, EngineRemoteBundlesRelease, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "UnloadAllObjects" : "KeepObjects"); });

}  // namespace
