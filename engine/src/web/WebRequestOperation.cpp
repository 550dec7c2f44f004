/*
 * Answers whether a request is done by asking the request itself.
 */
#include "engine/web/WebRequestOperation.h"

#include "engine/web/WebRequest.h"

namespace engine {

bool WebRequestOperation::isDone() const { return request_->isDone(); }

}  // namespace engine
