#pragma once
// What a routine waits on for a sent web request: `co_await request->SendWebRequest();`.

#include <memory>

namespace engine {

class WebRequest;

class WebRequestOperation {
 public:
  explicit WebRequestOperation(std::shared_ptr<const WebRequest> request) : request_(std::move(request)) {}

  // True once the request has a result.
  bool isDone() const;

 private:
  std::shared_ptr<const WebRequest> request_;
};

}  // namespace engine
