#pragma once
// The web requests of one world. Create it after its World and destroy it first; requests still
// running then end as ConnectionError. At the start of every frame it moves every transfer on
// as far as it can without waiting, reads the local files asked for in the previous frame, and
// hands finished transfers their results, so a routine waiting on one resumes in that frame.

#include <cstddef>
#include <memory>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class WebRequest;
class WebTransfers;

// What a network transfer may cost before it ends. A server that accepts and then sends nothing
// would otherwise hold its request, and whoever waits on it, for ever (a ConnectionError); a slow
// transfer that keeps moving is never cut off. A body larger than the limit, from a server or a
// local file, ends as a DataProcessingError as soon as it is known to be too large, so a hostile
// server cannot make the game hold more than that.
struct WebRequestLimits {
  long connectSeconds = 30;
  // Under one byte a second for this long counts as stalled.
  long stallSeconds = 60;
  std::size_t maxBodyBytes = std::size_t{64} << 20;
};

class WebRequestSystem final : public WorldSystem {
 public:
  explicit WebRequestSystem(World& world, WebRequestLimits limits = {});
  ~WebRequestSystem() override;
  WebRequestSystem(const WebRequestSystem&) = delete;
  WebRequestSystem& operator=(const WebRequestSystem&) = delete;

  // The current world's web requests, or null.
  static WebRequestSystem* Find();

  void BeginFrame() override;
  // Transfers started and not yet finished or disposed.
  std::size_t activeCount() const;

 private:
  friend class WebRequest;
  void Start(WebRequest& request);
  void Abort(WebRequest& request);

  World& world_;
  std::unique_ptr<WebTransfers> transfers_;
};

}  // namespace engine
