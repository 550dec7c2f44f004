/*
 * Drives web requests end to end, over HTTP against a local server thread and from files on disk,
 * and checks the result, response code, error text and decoded content they end with. A test makes
 * a request with Get; Finish sends it and steps the world until the request is done, since the
 * outcome arrives during those steps and not from the send. The request finds its system through
 * the world, so the system has to exist before the send. Groups of similar cases are parameter
 * tables run through one test body. The later tests leave the normal path: disposing, dropping,
 * losing the system, sending twice and awaiting in a coroutine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/AudioTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/web/AssetBundleWebRequest.h"
#include "engine/web/AudioClipWebRequest.h"
#include "engine/web/WebRequestSystem.h"
#include "support/LocalHttpServer.h"
#include "support/StepUntil.h"
#include "support/TestBundles.h"

using engine::AssetBundleWebRequest;
using engine::AudioClipWebRequest;
using engine::AudioType;
using engine::WebRequestResult;

namespace {

const std::string kDataDir = ARENA_TEST_DATA_DIR;

// A file that cannot be opened gives an empty string and no error, so a test that depends on the
// content has to check for that itself.
std::string ReadTestFile(const std::string& name) {
  std::ifstream in(kDataDir + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterAudioTypes();
    server.Serve("/sounds", 200, web_test::TwoClipBundle());
    server.Serve("/broken", 200, web_test::BundleWithBrokenEntry());
    server.Serve("/not-a-bundle", 200, "hello");
    server.Serve("/denied", 403, "no");
    server.Serve("/tone.ogg", 200, ReadTestFile("tone.ogg"));
  }

  // Reports no timeout of its own: StepUntil gives up after 5000 frames, and a request still
  // running then fails the caller's check of the result. At 1 ms or more of sleep per frame that
  // is at least 5 s of real time, so a stall limit set by a test has to stay well below it.
  void Finish(const std::shared_ptr<engine::WebRequest>& request) {
    request->SendWebRequest();
    web_test::StepUntil(world, [&] { return request->isDone(); });
  }

  // Fields left out of `limits` keep their defaults. Call it before sending, because the system
  // that goes away ends the requests it is still running.
  void Limit(engine::WebRequestLimits limits) {
    // Destroyed first on purpose: make_unique alone would build the new system while the old one
    // still served the same world.
    web.reset();
    web = std::make_unique<engine::WebRequestSystem>(world, limits);
  }

  // Members are destroyed in reverse order: the server stops its thread first, then the system
  // goes, and the world it was built on goes last.
  engine::World world{{.assetsDir = kDataDir}};
  std::unique_ptr<engine::WebRequestSystem> web = std::make_unique<engine::WebRequestSystem>(world);
  web_test::LocalHttpServer server;
};

TEST_F(WebRequestTest, LoadsABundleOverHttp) {
  auto request = AssetBundleWebRequest::Get(server.Link("/sounds"));
  Finish(request);
  ASSERT_EQ(request->result(), WebRequestResult::Success) << request->error();
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_TRUE(request->error().empty());
  ASSERT_NE(request->assetBundle(), nullptr);
  EXPECT_EQ(request->assetBundle()->name(), "sounds");
  EXPECT_TRUE(request->assetBundle()->Contains("Hit"));
  EXPECT_EQ(web->activeCount(), 0u);
}

struct FailedLoad {
  const char* what;
  std::string path;
  WebRequestResult result;
  long responseCode;
};

class WebRequestFails : public WebRequestTest, public ::testing::WithParamInterface<FailedLoad> {};

// A 404 or 403 is a ProtocolError, while a body that came with 200 but cannot be turned into a
// bundle is a DataProcessingError and keeps its 200. Either way there is an error text and no
// bundle.
TEST_P(WebRequestFails, WithTheKindOfFailure) {
  auto request = AssetBundleWebRequest::Get(server.Link(GetParam().path));
  Finish(request);
  EXPECT_EQ(request->result(), GetParam().result);
  EXPECT_EQ(request->responseCode(), GetParam().responseCode);
  EXPECT_FALSE(request->error().empty());
  EXPECT_EQ(request->assetBundle(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, WebRequestFails,
                         ::testing::Values(FailedLoad{"NotFound", "/missing", WebRequestResult::ProtocolError, 404},
                                           FailedLoad{"Forbidden", "/denied", WebRequestResult::ProtocolError, 403},
                                           FailedLoad{"BrokenEntry", "/broken", WebRequestResult::DataProcessingError, 200},
                                           FailedLoad{"NotABundle", "/not-a-bundle",
                                                      WebRequestResult::DataProcessingError, 200}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(WebRequestTest, AnUnreachableServerIsAConnectionError) {
  auto request = AssetBundleWebRequest::Get(web_test::LocalHttpServer::RefusedLink("/sounds"));
  Finish(request);
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  // No HTTP answer came, so there is no status to report.
  EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(WebRequestTest, AServerThatNeverAnswersEndsAsAConnectionError) {
  // The server would hold the connection until the client leaves, so this limit has to end the
  // request, well within the time Finish allows.
  Limit({.stallSeconds = 1});
  server.Hold("/silent");
  auto request = AssetBundleWebRequest::Get(server.Link("/silent"));
  Finish(request);
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(web->activeCount(), 0u);
}

// Keeps the body exactly as it was handed over.
class RawWebRequest final : public engine::WebRequest {
 public:
  static std::shared_ptr<RawWebRequest> Get(std::string url) {
    // make_shared cannot reach the private constructor, so the object is made with new here.
    return std::shared_ptr<RawWebRequest>(new RawWebRequest(std::move(url)));
  }
  std::string body;

 private:
  explicit RawWebRequest(std::string url) : WebRequest(std::move(url)) {}
  // `received` is only a view; the bytes are copied so that they outlive the call.
  void Decode(std::string_view received) override { body = received; }
};

// 1048576 bytes. A refusal's error text has to contain this number in digits.
constexpr std::size_t kSmallLimit = 1 << 20;

struct SizedBody {
  const char* what;
  std::size_t bytes;
  bool declareLength;
  WebRequestResult result;
};

class WebRequestBodyLimit : public WebRequestTest, public ::testing::WithParamInterface<SizedBody> {};

// A body of exactly the limit passes and one byte more is refused, with or without a declared
// length. With one, the head already tells the size; without one, the client has to count what
// arrives. The huge cases give the last check its weight: 1073741824 bytes are on offer, yet fewer
// than 33554432 may have left the server.
TEST_P(WebRequestBodyLimit, RefusesABodyOverItAsSoonAsItPassesIt) {
  Limit({.maxBodyBytes = kSmallLimit});
  server.ServeFiller("/filler", GetParam().bytes, GetParam().declareLength);
  auto request = RawWebRequest::Get(server.Link("/filler"));
  Finish(request);
  ASSERT_EQ(request->result(), GetParam().result) << request->error();
  if (GetParam().result == WebRequestResult::Success) {
    EXPECT_EQ(request->body.size(), GetParam().bytes);
  } else {
    EXPECT_NE(request->error().find(std::to_string(kSmallLimit)), std::string::npos) << request->error();
  }
  // The client stopped reading at the limit: the socket buffers take a few megabytes more, never
  // the rest of the body.
  EXPECT_LT(server.bodyBytesSent(), std::size_t{32} << 20);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestBodyLimit,
    ::testing::Values(SizedBody{"DeclaredAtTheLimit", kSmallLimit, true, WebRequestResult::Success},
                      SizedBody{"DeclaredOneByteOver", kSmallLimit + 1, true, WebRequestResult::DataProcessingError},
                      SizedBody{"DeclaredHuge", std::size_t{1} << 30, true, WebRequestResult::DataProcessingError},
                      SizedBody{"UndeclaredAtTheLimit", kSmallLimit, false, WebRequestResult::Success},
                      SizedBody{"UndeclaredOneByteOver", kSmallLimit + 1, false, WebRequestResult::DataProcessingError},
                      SizedBody{"UndeclaredHuge", std::size_t{1} << 30, false, WebRequestResult::DataProcessingError}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(WebRequestTest, ALocalFileOverTheLimitIsRefusedUnread) {
  // Read from the disk, so that the two limits sit one byte below the file's size and exactly on
  // it, even if the file is replaced.
  const std::size_t size = std::filesystem::file_size(kDataDir + "/tone.wav");
  Limit({.maxBodyBytes = size - 1});
  auto over = RawWebRequest::Get(kDataDir + "/tone.wav");
  Finish(over);
  EXPECT_EQ(over->result(), WebRequestResult::DataProcessingError);
  Limit({.maxBodyBytes = size});
  auto at = RawWebRequest::Get(kDataDir + "/tone.wav");
  Finish(at);
  EXPECT_EQ(at->result(), WebRequestResult::Success) << at->error();
  EXPECT_EQ(at->body.size(), size);
}

TEST_F(WebRequestTest, ACompressedBodyIsHandedOverAsItCame) {
  // A megabyte of zeros in a kilobyte: unpacked, it would pass the limit.
  const std::string packed = ReadTestFile("megabyte-of-zeros.gz");
  // A missing file would read as an empty string, and the comparisons below would then hold
  // without testing anything.
  ASSERT_FALSE(packed.empty());
  // 65536 bytes lie between the packed size and the unpacked megabyte, so success shows that the
  // limit was applied to the bytes as sent.
  Limit({.maxBodyBytes = 64 * 1024});
  server.Serve("/packed", 200, packed, {"Content-Encoding: gzip"});
  auto request = RawWebRequest::Get(server.Link("/packed"));
  Finish(request);
  ASSERT_EQ(request->result(), WebRequestResult::Success) << request->error();
  EXPECT_EQ(request->body.size(), packed.size());
  // Compared inside EXPECT_TRUE so that a failure does not print the binary bytes.
  EXPECT_TRUE(request->body == packed);
}

// Two hops, one for each form of Location: /moved-relative answers 301 with a bare path, /moved
// answers 302 with a full link, and /sounds delivers the bundle.
TEST_F(WebRequestTest, FollowsRedirectsThatStayOnHttp) {
  server.Serve("/moved", 302, "", {"Location: " + server.Link("/sounds")});
  server.Serve("/moved-relative", 301, "", {"Location: /moved"});
  auto request = AssetBundleWebRequest::Get(server.Link("/moved-relative"));
  Finish(request);
  ASSERT_EQ(request->result(), WebRequestResult::Success) << request->error();
  EXPECT_TRUE(request->assetBundle()->Contains("Hit"));
}

// The same bytes are asked for twice. The type given to Get decides how they are decoded, so
// asking for WAV fails after a complete download, although the link ends in .ogg.
TEST_F(WebRequestTest, DecodesAClipOverHttpOnlyAsItsOwnType) {
  auto ogg = AudioClipWebRequest::Get(server.Link("/tone.ogg"), AudioType::OggVorbis);
  auto asWav = AudioClipWebRequest::Get(server.Link("/tone.ogg"), AudioType::WAV);
  Finish(ogg);
  Finish(asWav);
  ASSERT_EQ(ogg->result(), WebRequestResult::Success) << ogg->error();
  EXPECT_EQ(ogg->audioClip()->name(), "tone.ogg");
  EXPECT_EQ(ogg->audioClip()->frequency(), 22050);
  EXPECT_EQ(asWav->result(), WebRequestResult::DataProcessingError);
  EXPECT_EQ(asWav->audioClip(), nullptr);
}

// Even a local file is delivered by a later step, so code that follows the send can count on the
// request still running. One step is enough for it.
TEST_F(WebRequestTest, TheResultNeverArrivesInsideTheSend) {
  auto request = AudioClipWebRequest::Get(kDataDir + "/tone.wav", AudioType::WAV);
  request->SendWebRequest();
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->result(), WebRequestResult::InProgress);
  world.Step(1.0 / 60.0);
  EXPECT_EQ(request->result(), WebRequestResult::Success);
}

struct LocalLink {
  const char* what;
  std::string link;
  WebRequestResult result;
};

class WebRequestLocalLink : public WebRequestTest, public ::testing::WithParamInterface<LocalLink> {};

TEST_P(WebRequestLocalLink, IsReadOrRefused) {
  auto request = AudioClipWebRequest::Get(GetParam().link, AudioType::WAV);
  Finish(request);
  EXPECT_EQ(request->result(), GetParam().result) << request->error();
}

// Has to stay below kDataDir: globals of one file are initialised in the order they are defined.
const std::string kTone = kDataDir + "/tone.wav";

INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestLocalLink,
    ::testing::Values(LocalLink{"PlainPath", kTone, WebRequestResult::Success},
                      LocalLink{"FileLink", "file://" + kTone, WebRequestResult::Success},
                      LocalLink{"FileLinkUpperCase", "FILE://" + kTone, WebRequestResult::Success},
                      LocalLink{"FileLinkLocalhost", "file://localhost" + kTone, WebRequestResult::Success},
                      LocalLink{"FileLinkOneSlash", "file:" + kTone, WebRequestResult::Success},
                      LocalLink{"FileLinkEscaped", "file://" + kDataDir + "/tone%2Ewav", WebRequestResult::Success},
                      LocalLink{"FileLinkWithQuery", "file://" + kTone + "?v=2", WebRequestResult::Success},
                      LocalLink{"FileLinkOtherHost", "file://elsewhere" + kTone, WebRequestResult::ConnectionError},
                      LocalLink{"FileLinkRelative", "file:tone.wav", WebRequestResult::ConnectionError},
                      LocalLink{"FileLinkBrokenEscape", "file://" + kDataDir + "/tone%2", WebRequestResult::ConnectionError},
                      LocalLink{"FileLinkEscapedNul", "file://" + kTone + "%00.x", WebRequestResult::ConnectionError},
                      LocalLink{"RelativePath", "tone.wav", WebRequestResult::ConnectionError},
                      LocalLink{"OtherScheme", "ftp://127.0.0.1/tone.wav", WebRequestResult::ConnectionError},
                      LocalLink{"MissingFile", kDataDir + "/none.wav", WebRequestResult::ConnectionError},
                      LocalLink{"Folder", kDataDir, WebRequestResult::ConnectionError},
                      LocalLink{"NotASound", kDataDir + "/not_a_sound.wav", WebRequestResult::DataProcessingError}),
    [](const auto& info) { return std::string(info.param.what); });

// Dispose settles the result at once, without a step. A second Dispose and a later step have to
// leave that result alone.
TEST_F(WebRequestTest, DisposingARunningRequestEndsIt) {
  auto request = AssetBundleWebRequest::Get(server.Link("/sounds"));
  request->SendWebRequest();
  request->Dispose();
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(web->activeCount(), 0u);
  request->Dispose();
  world.Step(1.0 / 60.0);
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
}

// The system must not keep a request alive: letting go of the last reference has to remove its
// transfer. The step at the end checks that nothing still reaches for the destroyed request.
TEST_F(WebRequestTest, DroppingARunningRequestTakesItsTransferAway) {
  auto request = AssetBundleWebRequest::Get(server.Link("/sounds"));
  request->SendWebRequest();
  EXPECT_EQ(web->activeCount(), 1u);
  request.reset();
  EXPECT_EQ(web->activeCount(), 0u);
  world.Step(1.0 / 60.0);
}

// The caller still holds the request, so it needs a final result although no step can deliver one
// any more.
TEST_F(WebRequestTest, RequestsStillRunningWhenTheSystemGoesEndAsConnectionErrors) {
  auto request = AssetBundleWebRequest::Get(server.Link("/sounds"));
  request->SendWebRequest();
  web.reset();
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
}

// A second send is a logic_error, not a restart. Once the system is gone nothing could finish a
// request, so the send throws instead of leaving the caller to wait.
TEST_F(WebRequestTest, IsSentOnceAndOnlyWhereTheWorldHasTheSystem) {
  auto request = AssetBundleWebRequest::Get(server.Link("/sounds"));
  request->SendWebRequest();
  EXPECT_THROW(request->SendWebRequest(), std::logic_error);
  web.reset();
  EXPECT_THROW(AssetBundleWebRequest::Get(server.Link("/sounds"))->SendWebRequest(), std::logic_error);
}

class AwaitingBehaviour : public engine::Behaviour {
 public:
  // Takes the pointer by value: the copy lives in the coroutine frame and keeps the request alive
  // while the routine is suspended.
  engine::Routine Await(std::shared_ptr<engine::WebRequest> request) {
    co_await request->SendWebRequest();
    resumedWith = request->result();
  }
  // Empty until the routine resumes, which keeps "not resumed yet" apart from every result.
  std::optional<WebRequestResult> resumedWith;
};

TEST_F(WebRequestTest, ARoutineResumesOnceTheRequestIsDone) {
  auto& waiter = engine::GameObject::Create("waiter").AddComponent<AwaitingBehaviour>();
  auto request = AssetBundleWebRequest::Get(server.Link("/sounds"));
  waiter.StartCoroutine(waiter.Await(request));
  EXPECT_FALSE(waiter.resumedWith.has_value());
  web_test::StepUntil(world, [&] { return waiter.resumedWith.has_value(); });
  // If the steps run out, the optional is still empty and compares unequal to Success, so the test
  // fails here.
  EXPECT_EQ(waiter.resumedWith, WebRequestResult::Success);
}

}  // namespace
