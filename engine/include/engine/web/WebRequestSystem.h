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

// How long a network transfer may wait before it ends as a ConnectionError. A server that
// accepts and then sends nothing would otherwise hold its request, and whoever waits on it,
// for ever; a slow transfer that keeps moving is never cut off.
struct WebRequestTimeouts {
  long connectSeconds = 30;
  // Under one byte a second for this long counts as stalled.
  long stallSeconds = 60;
};

class WebRequestSystem final : public WorldSystem {
 public:
  explicit WebRequestSystem(World& world, WebRequestTimeouts timeouts = {});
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
