/*
 * Gives a result as text, by its enumerator's name.
 */
#include "engine/web/WebRequestResult.h"

namespace engine {

std::string WebRequestResultName(WebRequestResult result) {
  // There is no default label, so compilers can warn about an enumerator without a case.
  switch (result) {
    case WebRequestResult::InProgress:
      return "InProgress";
    case WebRequestResult::Success:
      return "Success";
    case WebRequestResult::ConnectionError:
      return "ConnectionError";
    case WebRequestResult::ProtocolError:
      return "ProtocolError";
    case WebRequestResult::DataProcessingError:
      return "DataProcessingError";
  }
  // Reached by a value outside the cases, which is shown as its number.
  return std::to_string(static_cast<int>(result));
}

}  // namespace engine
